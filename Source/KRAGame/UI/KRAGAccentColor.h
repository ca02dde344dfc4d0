#pragma once

#include "Math/LinearColor.h"

class UWidget;

namespace KRAGAccentColor
{
// The floor's light colour, which the game's controls take as their accent: there is one when the widget's world
// is run by the game's own game mode. False leaves the control with the colours of its style.
bool Find(const UWidget& Widget, FLinearColor& OutColor);
} // namespace KRAGAccentColor

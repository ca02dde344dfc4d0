#pragma once

#include "Styling/SlateColor.h"

// How a check box is drawn: the colour of its mark, or the style's own when none is specified.
struct FCheckBoxStyle
{
	FSlateColor ForegroundColor;
};

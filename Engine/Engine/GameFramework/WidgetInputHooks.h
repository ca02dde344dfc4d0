#pragma once

#include "CoreUObject.h"
#include "Input/InputCoreTypes.h"

class APlayerController;

// The widget layer sits above the engine: it sets these when it loads, so that input modes move its focus and the
// player's keys reach the focused widget before the game.
struct FWidgetInputHooks
{
	// The widget an input mode focuses, or none for the game's view.
	using FFocusWidget = TDelegate<void(APlayerController*, UObject*)>;
	// The focused widget, then its ancestors, hear the key; true when one of them handled it.
	using FRouteKey = TDelegate<bool(APlayerController*, const FKey&, EInputEvent)>;

	static FFocusWidget FocusWidget;
	static FRouteKey RouteKey;
};

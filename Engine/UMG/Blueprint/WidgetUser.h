#pragma once

#include "CoreUObject.h"

class UWidget;
struct FKey;

// The one local user as the widgets see them: where their focus is, and the keys and clicks they give. Tests and
// the autopilot give input here; the player's keys arrive through the controller.
class FWidgetUser
{
public:
	static FWidgetUser& Get();

	// A focused widget that can no longer hold the focus (off the screen, hidden, collapsed or disabled) loses it
	// for good when it is next asked for, and at the latest when the widgets next tick.
	UWidget* GetFocusedWidget();
	// A widget that cannot hold the focus leaves it where it is; false then.
	bool SetFocus(UWidget* Widget);
	// The focus goes back to the game's view.
	void ClearFocus() { FocusedWidget = nullptr; }

	// The focused widget hears the key first, then each widget that holds it; true when one of them handled it.
	bool KeyDown(const FKey& Key, bool bIsRepeat = false);
	bool KeyUp(const FKey& Key);
	// A click on the widget, when it is on a screen, drawn, enabled and open to clicks along its holders; true
	// when the widget handled it.
	bool Click(UWidget* Widget);
	// A drag of the widget's handle to a place along its length (0 its start, 1 its end), under the same
	// conditions as a click; true when the widget handled it.
	bool Drag(UWidget* Widget, float Position);

private:
	FWidgetUser();

	TWeakObjectPtr<UWidget> FocusedWidget;
};

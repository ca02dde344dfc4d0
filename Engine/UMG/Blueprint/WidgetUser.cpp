/*
 * Keeps the local user's focused widget and turns keys, clicks and drags into calls on the
 * widgets' handlers. The constructor binds the input hooks, so the first call of Get is what
 * connects them to the widgets. Keys start at the focused widget and climb through its holders
 * until one handles them; clicks and drags go to the given widget alone.
 */
#include "Blueprint/WidgetUser.h"

#include "Components/Widget.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WidgetInputHooks.h"
#include "Input/Events.h"

namespace
{
constexpr int32 LocalUserIndex = 0;

// Every widget from this one up to its top holder is drawn and enabled, and, for a click, lets hits through.
bool IsReachedThroughHolders(const UWidget* Widget, bool bForHits)
{
	for (const UWidget* Holder = Widget; Holder; Holder = Holder->GetHolder())
	{
		// A SelfHitTestInvisible holder passes both tests, since it refuses hits for itself but
		// not for what it holds; CanBeClicked still demands that the target itself is Visible.
		if (!Holder->IsVisible() || !Holder->GetIsEnabled() ||
		    (bForHits && Holder->GetVisibility() == ESlateVisibility::HitTestInvisible))
		{
			return false;
		}
	}
	return true;
}

bool CanHoldFocus(const UWidget* Widget)
{
	return IsValid(Widget) && Widget->IsFocusable() && Widget->IsOnScreen() && IsReachedThroughHolders(Widget, false);
}

bool CanBeClicked(const UWidget* Widget)
{
	return IsValid(Widget) && Widget->GetVisibility() == ESlateVisibility::Visible && Widget->IsOnScreen() &&
	       IsReachedThroughHolders(Widget, true);
}

bool RouteKey(const FKeyEvent& KeyEvent, bool bDown)
{
	// The next holder is looked up after the handler has returned, so the climb follows the tree
	// as that handler left it.
	for (UWidget* Widget = FWidgetUser::Get().GetFocusedWidget(); Widget; Widget = Widget->GetHolder())
	{
		const FReply Reply = bDown ? Widget->HandleKeyDown(KeyEvent) : Widget->HandleKeyUp(KeyEvent);
		if (Reply.IsEventHandled())
		{
			return true;
		}
	}
	return false;
}
} // namespace

FWidgetUser& FWidgetUser::Get()
{
	// Never destroyed: widgets freed at the very end of the process still find it.
	static FWidgetUser* const User = new FWidgetUser();
	return *User;
}

FWidgetUser::FWidgetUser()
{
	FWidgetInputHooks::FocusWidget.BindLambda(
	    [this](APlayerController*, UObject* Widget)
	    {
		    if (UWidget* Target = Cast<UWidget>(Widget))
		    {
			    // A widget that cannot take the focus leaves the old one in place, while a null or
			    // non-widget target clears it.
			    SetFocus(Target);
		    }
		    else
		    {
			    ClearFocus();
		    }
	    });
	FWidgetInputHooks::RouteKey.BindLambda(
	    [this](APlayerController*, const FKey& Key, EInputEvent Event)
	    {
		    if (Event == IE_Pressed || Event == IE_Repeat)
		    {
			    return KeyDown(Key, Event == IE_Repeat);
		    }
		    // Events other than a press, a repeat or a release reach no widget and count as not
		    // handled.
		    return Event == IE_Released && KeyUp(Key);
	    });
}

UWidget* FWidgetUser::GetFocusedWidget()
{
	UWidget* Widget = FocusedWidget.Get();
	// The weak pointer gives null once the widget is gone, and CanHoldFocus refuses that as well.
	if (!CanHoldFocus(Widget))
	{
		FocusedWidget = nullptr;
		return nullptr;
	}
	return Widget;
}

bool FWidgetUser::SetFocus(UWidget* Widget)
{
	if (!CanHoldFocus(Widget))
	{
		return false;
	}
	FocusedWidget = Widget;
	return true;
}

bool FWidgetUser::KeyDown(const FKey& Key, bool bIsRepeat)
{
	return RouteKey(FKeyEvent(Key, LocalUserIndex, bIsRepeat), true);
}

bool FWidgetUser::KeyUp(const FKey& Key)
{
	return RouteKey(FKeyEvent(Key, LocalUserIndex), false);
}

bool FWidgetUser::Click(UWidget* Widget)
{
	return CanBeClicked(Widget) && Widget->HandleClick().IsEventHandled();
}

bool FWidgetUser::Drag(UWidget* Widget, float Position)
{
	return CanBeClicked(Widget) && Widget->HandleDrag(Position).IsEventHandled();
}

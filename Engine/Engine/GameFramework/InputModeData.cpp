#include "GameFramework/InputModeData.h"

FWidgetInputHooks::FFocusWidget FWidgetInputHooks::FocusWidget;
FWidgetInputHooks::FRouteKey FWidgetInputHooks::RouteKey;

FInputModeState FInputModeGameOnly::GetState() const
{
	return FInputModeState{EInputMode::GameOnly, EMouseLockMode::LockOnCapture, true};
}

FInputModeUIOnly& FInputModeUIOnly::SetWidgetToFocus(UObject* InWidgetToFocus)
{
	WidgetToFocus = InWidgetToFocus;
	return *this;
}

FInputModeUIOnly& FInputModeUIOnly::SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
{
	MouseLockMode = InMouseLockMode;
	return *this;
}

FInputModeState FInputModeUIOnly::GetState() const
{
	// The interface alone has the mouse, so it is never hidden for a capture.
	return FInputModeState{EInputMode::UIOnly, MouseLockMode, false};
}

FInputModeGameAndUI& FInputModeGameAndUI::SetWidgetToFocus(UObject* InWidgetToFocus)
{
	WidgetToFocus = InWidgetToFocus;
	return *this;
}

FInputModeGameAndUI& FInputModeGameAndUI::SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
{
	MouseLockMode = InMouseLockMode;
	return *this;
}

FInputModeGameAndUI& FInputModeGameAndUI::SetHideCursorDuringCapture(bool bInHideCursorDuringCapture)
{
	bHideCursorDuringCapture = bInHideCursorDuringCapture;
	return *this;
}

FInputModeState FInputModeGameAndUI::GetState() const
{
	return FInputModeState{EInputMode::GameAndUI, MouseLockMode, bHideCursorDuringCapture};
}

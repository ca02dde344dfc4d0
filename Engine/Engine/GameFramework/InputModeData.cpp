#include "GameFramework/InputModeData.h"

FInputModeState FInputModeGameOnly::GetState() const
{
	return FInputModeState{EInputMode::GameOnly, EMouseLockMode::LockOnCapture, true};
}

FInputModeState FInputModeUIOnly::GetState() const
{
	// The interface alone has the mouse, so it is never hidden for a capture.
	return FInputModeState{EInputMode::UIOnly, MouseLockMode, false};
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

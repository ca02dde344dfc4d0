#include "Components/Button.h"

#include "Input/Events.h"

IMPLEMENT_CLASS(UButton, "/Script/UMG")

namespace
{
bool IsAcceptKey(const FKey& Key)
{
	return Key == EKeys::Enter || Key == EKeys::SpaceBar || Key == EKeys::Gamepad_FaceButton_Bottom;
}
} // namespace

FReply UButton::HandleKeyDown(const FKeyEvent& KeyEvent)
{
	if (!IsAcceptKey(KeyEvent.GetKey()))
	{
		return FReply::Unhandled();
	}
	bAcceptKeyPressed = true;
	return FReply::Handled();
}

FReply UButton::HandleKeyUp(const FKeyEvent& KeyEvent)
{
	if (!IsAcceptKey(KeyEvent.GetKey()) || !bAcceptKeyPressed)
	{
		return FReply::Unhandled();
	}
	bAcceptKeyPressed = false;
	return SlateHandleClicked();
}

FReply UButton::HandleClick()
{
	return SlateHandleClicked();
}

FReply UButton::SlateHandleClicked()
{
	OnClicked.Broadcast();
	return FReply::Handled();
}

#include "Components/Button.h"

#include "Input/Events.h"

IMPLEMENT_CLASS(UButton, "/Script/UMG")

namespace
{
bool IsAcceptKey(const FKey& Key)
{
	static const FKey AcceptKeys[] = {TEXT("Enter"), TEXT("SpaceBar"), TEXT("Virtual_Accept"),
	                                  TEXT("Gamepad_FaceButton_Bottom")};
	for (const FKey& AcceptKey : AcceptKeys)
	{
		if (Key == AcceptKey)
		{
			return true;
		}
	}
	return false;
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

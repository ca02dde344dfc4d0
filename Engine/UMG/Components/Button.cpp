/*
 * Turns clicks and accept keys into OnClicked. A key press is merely remembered and reported as
 * handled; the release that completes it and a direct click both end in SlateHandleClicked, so an
 * override there covers both.
 */
#include "Components/Button.h"

#include "Input/Events.h"

IMPLEMENT_CLASS(UButton, "/Script/UMG")

FReply UButton::HandleKeyDown(const FKeyEvent& KeyEvent)
{
	return AcceptKey.Press(KeyEvent.GetKey()) ? FReply::Handled() : FReply::Unhandled();
}

FReply UButton::HandleKeyUp(const FKeyEvent& KeyEvent)
{
	return AcceptKey.Release(KeyEvent.GetKey()) ? SlateHandleClicked() : FReply::Unhandled();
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

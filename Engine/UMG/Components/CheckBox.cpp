/*
 * Toggles the box on a click or on a completed accept key press, and copies its style over for
 * drawing. Both inputs end in ToggleByUser, which stores the new state before it broadcasts, so
 * listeners that query the box already read the new value.
 */
#include "Components/CheckBox.h"

#include "Input/Events.h"

IMPLEMENT_CLASS(UCheckBox, "/Script/UMG")

void UCheckBox::SetIsChecked(bool bInIsChecked)
{
	CheckedState = bInIsChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

void UCheckBox::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	DrawnStyle = WidgetStyle;
}

FReply UCheckBox::HandleKeyDown(const FKeyEvent& KeyEvent)
{
	return AcceptKey.Press(KeyEvent.GetKey()) ? FReply::Handled() : FReply::Unhandled();
}

FReply UCheckBox::HandleKeyUp(const FKeyEvent& KeyEvent)
{
	return AcceptKey.Release(KeyEvent.GetKey()) ? ToggleByUser() : FReply::Unhandled();
}

FReply UCheckBox::HandleClick()
{
	return ToggleByUser();
}

FReply UCheckBox::ToggleByUser()
{
	SetIsChecked(CheckedState != ECheckBoxState::Checked);
	OnCheckStateChanged.Broadcast(IsChecked());
	return FReply::Handled();
}

#pragma once

#include "Components/Widget.h"
#include "Input/AcceptKeyPress.h"
#include "Styling/SlateTypes.h"

UENUM(BlueprintType)
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCheckBoxComponentStateChanged, bool, bIsChecked);

// A box the user checks and unchecks by clicking it, or with an accept key while it has the focus. Only the user's
// toggles raise OnCheckStateChanged; a state set by code is kept without an event.
class UCheckBox : public UWidget
{
	DECLARE_CLASS_BODY(UCheckBox, UWidget)

public:
	bool IsChecked() const { return CheckedState == ECheckBoxState::Checked; }
	ECheckBoxState GetCheckedState() const { return CheckedState; }
	void SetIsChecked(bool bInIsChecked);
	void SetCheckedState(ECheckBoxState InCheckedState) { CheckedState = InCheckedState; }
	bool IsFocusable() const override { return bIsFocusable; }

	// The style as it was last handed over to be drawn; WidgetStyle changes show from the next synchronisation.
	const FCheckBoxStyle& GetDrawnStyle() const { return DrawnStyle; }
	void SynchronizeProperties() override;

	FReply HandleKeyDown(const FKeyEvent& KeyEvent) override;
	FReply HandleKeyUp(const FKeyEvent& KeyEvent) override;
	FReply HandleClick() override;

	FOnCheckBoxComponentStateChanged OnCheckStateChanged;
	FCheckBoxStyle WidgetStyle;
	bool bIsFocusable = true;

private:
	// The user's toggle: an undetermined box becomes checked.
	FReply ToggleByUser();

	ECheckBoxState CheckedState = ECheckBoxState::Unchecked;
	FCheckBoxStyle DrawnStyle;
	FAcceptKeyPress AcceptKey;
};

#pragma once

#include "Components/Widget.h"
#include "Input/AcceptKeyPress.h"
#include "Math/LinearColor.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);

// A widget the user clicks, or activates with an accept key while it has the focus: the key pressed and then
// released clicks it.
class UButton : public UWidget
{
	DECLARE_CLASS_BODY(UButton, UWidget)

public:
	const FLinearColor& GetBackgroundColor() const { return BackgroundColor; }
	void SetBackgroundColor(FLinearColor InColor) { BackgroundColor = InColor; }
	bool IsFocusable() const override { return bIsFocusable; }

	FReply HandleKeyDown(const FKeyEvent& KeyEvent) override;
	FReply HandleKeyUp(const FKeyEvent& KeyEvent) override;
	FReply HandleClick() override;

	FOnButtonClickedEvent OnClicked;
	bool bIsFocusable = true;

protected:
	// What a click does: raise OnClicked and report the click as handled.
	virtual FReply SlateHandleClicked();

private:
	FLinearColor BackgroundColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	FAcceptKeyPress AcceptKey;
};

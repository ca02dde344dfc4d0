#pragma once

#include "Blueprint/UserWidget.h"

// The base of the game's widgets. A widget that names a focus target takes part in one stack shared by all of
// them: the first to open hands the player's input to the interface and shows the cursor, each one opening on top
// takes the focus, a closing one gives the focus back to the top, and the last to close hands the input back to
// the game. A widget that names none (anything that only shows something) never touches input or focus.
UCLASS(Abstract)
class UKRAGUserWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(UKRAGUserWidget, UUserWidget)

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;

	// The widget inside this one that takes the keyboard and gamepad focus while this one is on top; null keeps
	// it out of the stack. Asked when the widget is constructed, which decides whether it joins the stack, and
	// again each time it becomes the top. The target must live as long as this widget.
	UFUNCTION(BlueprintNativeEvent)
	UWidget* GetDesiredFocusTarget() const { return GetDesiredFocusTarget_Implementation(); }
	virtual UWidget* GetDesiredFocusTarget_Implementation() const { return nullptr; }

private:
	friend class FKRAGUserWidgetTestAccess;

	// How many widgets are in the stack.
	static int32 NumFocusWidgets();

	void PushFocus();
	void PopFocus();
};

#pragma once

#include "Internationalization/Text.h"
#include "UI/KRAGUserWidget.h"

class UKRAGButtonBase;
class UTextBlock;

// A button with a text label: the layout holds the button, bound as "Button", and the label, bound as "Label".
// Other widgets listen to the inner button's clicks.
UCLASS(Abstract)
class UKRAGTextButtonBase : public UKRAGUserWidget
{
	DECLARE_CLASS_BODY(UKRAGTextButtonBase, UKRAGUserWidget)

public:
	UFUNCTION(BlueprintPure)
	UKRAGButtonBase* GetButton() const { return Button.Get(); }
	void SetLabelText(const FText& Text);

	// The label shows LabelText and the inner button takes bSilentDisable; a layout without its label does
	// neither.
	void SynchronizeProperties() override;

protected:
	void DeclareBindings(FWidgetBindings& Bindings) override;

	UPROPERTY(EditAnywhere)
	FText LabelText;

	// The design-time value only: at run time callers silence the inner button itself.
	UPROPERTY(EditAnywhere)
	bool bSilentDisable = false;

private:
	UPROPERTY()
	TObjectPtr<UKRAGButtonBase> Button;

	UPROPERTY()
	TObjectPtr<UTextBlock> Label;
};

#pragma once

#include "Components/Widget.h"
#include "Math/LinearColor.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFloatValueChangedEvent, float, Value);

// A handle the user moves along a bar between a minimum and a maximum: by dragging it, or a step at a time with
// the left and right keys while the slider has the focus. The user's moves stay within the range and raise
// OnValueChanged when they change the value; a value set by code is kept as given, without an event.
class USlider : public UWidget
{
	DECLARE_CLASS_BODY(USlider, UWidget)

public:
	float GetValue() const { return Value; }
	void SetValue(float InValue) { Value = InValue; }
	void SetMinValue(float InMinValue) { MinValue = InMinValue; }
	void SetMaxValue(float InMaxValue) { MaxValue = InMaxValue; }
	void SetStepSize(float InStepSize) { StepSize = InStepSize; }
	const FLinearColor& GetSliderHandleColor() const { return SliderHandleColor; }
	void SetSliderHandleColor(FLinearColor InColor) { SliderHandleColor = InColor; }
	bool IsFocusable() const override { return bIsFocusable; }

	FReply HandleKeyDown(const FKeyEvent& KeyEvent) override;
	FReply HandleDrag(float Position) override;

	FOnFloatValueChangedEvent OnValueChanged;
	// A drag lands on the nearest step from the minimum instead of anywhere along the bar.
	bool MouseUsesStep = false;
	bool bIsFocusable = true;

private:
	FReply MoveByUser(float NewValue);

	float Value = 0.0f;
	float MinValue = 0.0f;
	float MaxValue = 1.0f;
	float StepSize = 0.01f;
	FLinearColor SliderHandleColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};

/*
 * Turns left and right keys and drags into a new value. Both paths end in MoveByUser, which clamps
 * to the range and broadcasts real changes.
 */
#include "Components/Slider.h"

#include "Input/Events.h"

IMPLEMENT_CLASS(USlider, "/Script/UMG")

FReply USlider::HandleKeyDown(const FKeyEvent& KeyEvent)
{
	const FKey& Key = KeyEvent.GetKey();
	if (Key != EKeys::Left && Key != EKeys::Right)
	{
		return FReply::Unhandled();
	}
	return MoveByUser(Value + (Key == EKeys::Right ? StepSize : -StepSize));
}

FReply USlider::HandleDrag(float Position)
{
	float NewValue = FMath::Lerp(MinValue, MaxValue, FMath::Clamp(Position, 0.0f, 1.0f));
	if (MouseUsesStep && StepSize > 0.0f)
	{
		// With a range of 0 to 1 and a step of 0.25, a drag to 0.6 is 2.4 steps, rounds to 2 and
		// lands on 0.5. A step rounded past the maximum is clamped in MoveByUser.
		NewValue = MinValue + FMath::RoundToFloat((NewValue - MinValue) / StepSize) * StepSize;
	}
	return MoveByUser(NewValue);
}

FReply USlider::MoveByUser(float NewValue)
{
	const float ClampedValue = FMath::Clamp(NewValue, MinValue, MaxValue);
	// A push against the end of the range raises no event but is still handled, so the key does
	// not climb to the holders.
	if (ClampedValue != Value)
	{
		Value = ClampedValue;
		OnValueChanged.Broadcast(Value);
	}
	return FReply::Handled();
}

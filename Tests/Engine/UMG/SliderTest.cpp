/*
 * Checks how a slider turns drags and keys into values, and when it raises its change event.
 * FWidgetUser plays the user, while the UControlsWidget that holds the slider collects the events
 * in ValueEvents. The table test shares one slider between its cases and resets it before each.
 * The last test covers values set by code, which may lie outside the range and raise no event.
 */
#include "Components/Slider.h"
#include "WidgetTestWorld.h"

namespace
{
// A slider from 10 to 20 in steps of 2, on the screen, at 14.
class FSliderTest : public FWidgetTest
{
protected:
	FSliderTest() : Controls(Create<UControlsWidget>(TEXT("Options")))
	{
		Controls->AddToPlayerScreen();
		USlider& Slider = *Controls->Slider;
		Slider.SetMinValue(10.0f);
		Slider.SetMaxValue(20.0f);
		Slider.SetStepSize(2.0f);
		Slider.SetValue(14.0f);
	}

	UControlsWidget* Controls;
};

struct FSliderInputCase
{
	const char* Name;
	// Affects drags: the key cases leave it false and still move by the step of 2.
	bool bMouseUsesStep;
	// What the last input answered: handled or not.
	TFunction<bool(USlider&)> Input;
	bool bHandled;
	float End;
	TArray<float> Events;
};

bool DragTo(USlider& Slider, float Position)
{
	// Position is a fraction of the bar: 0.25 gives 10 + 0.25 * 10 = 12.5. Fractions below 0 or
	// above 1 end at the minimum or maximum.
	return FWidgetUser::Get().Drag(&Slider, Position);
}

bool PressWhileFocused(USlider& Slider, const FKey& Key)
{
	Slider.SetKeyboardFocus();
	return FWidgetUser::Get().KeyDown(Key);
}

TEST_F(FSliderTest, TheUsersMovesStayInTheRangeAndRaiseTheEventWhenTheValueChanges)
{
	// With snapping, 0.35 gives 13.5, whose nearest step is 14. That is the starting value, so no
	// event is expected. 0.52 gives 15.2, which snaps to 16 and raises one.
	const FSliderInputCase Cases[] = {
	    {"drag anywhere along the bar",
	     false,
	     [](USlider& Slider) { return DragTo(Slider, 0.25f); },
	     true,
	     12.5f,
	     {12.5f}},
	    {"drag snapped to the nearest step",
	     true,
	     [](USlider& Slider) { return DragTo(Slider, 0.35f); },
	     true,
	     14.0f,
	     {}},
	    {"drag snapped up", true, [](USlider& Slider) { return DragTo(Slider, 0.52f); }, true, 16.0f, {16.0f}},
	    {"drag past the end", false, [](USlider& Slider) { return DragTo(Slider, 1.5f); }, true, 20.0f, {20.0f}},
	    {"drag before the start", false, [](USlider& Slider) { return DragTo(Slider, -1.0f); }, true, 10.0f, {10.0f}},
	    {"right key steps up",
	     false,
	     [](USlider& Slider) { return PressWhileFocused(Slider, EKeys::Right); },
	     true,
	     16.0f,
	     {16.0f}},
	    {"held left key steps down on each repeat",
	     false,
	     [](USlider& Slider)
	     {
		     // The first press goes from 14 to 12 and the repeat from 12 to 10. The answer to the
		     // repeat is the one returned.
		     PressWhileFocused(Slider, EKeys::Left);
		     return FWidgetUser::Get().KeyDown(EKeys::Left, true);
	     },
	     true,
	     10.0f,
	     {12.0f, 10.0f}},
	    {"left key at the minimum stays",
	     false,
	     [](USlider& Slider)
	     {
		     // Set by code, so this adds no event. The key press then counts as handled although
		     // the value cannot go lower.
		     Slider.SetValue(10.0f);
		     return PressWhileFocused(Slider, EKeys::Left);
	     },
	     true,
	     10.0f,
	     {}},
	    {"another key while focused",
	     false,
	     [](USlider& Slider) { return PressWhileFocused(Slider, EKeys::Up); },
	     false,
	     14.0f,
	     {}},
	    {"keys without the focus",
	     false,
	     [](USlider&) { return FWidgetUser::Get().KeyDown(EKeys::Right); },
	     false,
	     14.0f,
	     {}},
	    {"drag on a hidden slider",
	     false,
	     [](USlider& Slider)
	     {
		     Slider.SetVisibility(ESlateVisibility::Hidden);
		     return DragTo(Slider, 1.0f);
	     },
	     false,
	     14.0f,
	     {}},
	};
	for (const FSliderInputCase& Case : Cases)
	{
		USlider& Slider = *Controls->Slider;
		// Undoes what an earlier case may have left behind, such as a hidden slider or the
		// keyboard focus. "keys without the focus" would fail if the slider were still focused
		// from the case before it.
		Slider.SetVisibility(ESlateVisibility::Visible);
		Slider.SetValue(14.0f);
		Slider.MouseUsesStep = Case.bMouseUsesStep;
		Controls->ValueEvents.Empty();
		FWidgetUser::Get().ClearFocus();

		EXPECT_EQ(Case.Input(Slider), Case.bHandled) << Case.Name;
		EXPECT_FLOAT_EQ(Slider.GetValue(), Case.End) << Case.Name;
		EXPECT_EQ(Controls->ValueEvents, Case.Events) << Case.Name;
	}
}

TEST_F(FSliderTest, AValueSetByCodeIsKeptAsGivenWithoutAnEvent)
{
	USlider& Slider = *Controls->Slider;
	Slider.SetValue(25.0f);
	EXPECT_EQ(Slider.GetValue(), 25.0f);
	EXPECT_EQ(Controls->ValueEvents, TArray<float>());

	Slider.SetKeyboardFocus();
	// One step down from 25 is 23, still above the maximum, so the value lands on 20 and the event
	// carries 20.
	FWidgetUser::Get().KeyDown(EKeys::Left);
	EXPECT_EQ(Controls->ValueEvents, TArray<float>{20.0f}) << "the user's next move comes back into the range";
}
} // namespace

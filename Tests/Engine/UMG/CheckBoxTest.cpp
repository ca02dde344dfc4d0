/*
 * Drives a check box through simulated user input and through code, and checks its state, the
 * events it raises and the style it draws. The fixture puts a widget with the box on the player's
 * screen, and that widget collects the events in CheckStateEvents. User input goes through
 * FWidgetUser, whose answer tells whether the input was handled.
 */
#include "Components/CheckBox.h"
#include "WidgetTestWorld.h"

namespace
{
class FCheckBoxTest : public FWidgetTest
{
protected:
	FCheckBoxTest() : Controls(Create<UControlsWidget>(TEXT("Options"))) { Controls->AddToPlayerScreen(); }

	UControlsWidget* Controls;
};

struct FCheckBoxInputCase
{
	const char* Name;
	ECheckBoxState Start;
	// What the last input answered: handled or not.
	TFunction<bool(UCheckBox&)> Input;
	bool bHandled;
	ECheckBoxState End;
	TArray<bool> Events;
};

// Only the release's answer is returned, as the one that tells whether the box toggled.
bool PressAndRelease(const FKey& Key)
{
	FWidgetUser::Get().KeyDown(Key);
	return FWidgetUser::Get().KeyUp(Key);
}

TEST_F(FCheckBoxTest, TheUsersTogglesRaiseTheEventWithTheNewState)
{
	const FCheckBoxInputCase Cases[] = {
	    {"click checks",
	     ECheckBoxState::Unchecked,
	     [](UCheckBox& Box) { return FWidgetUser::Get().Click(&Box); },
	     true,
	     ECheckBoxState::Checked,
	     {true}},
	    {"click unchecks",
	     ECheckBoxState::Checked,
	     [](UCheckBox& Box) { return FWidgetUser::Get().Click(&Box); },
	     true,
	     ECheckBoxState::Unchecked,
	     {false}},
	    {"click on an undetermined box checks it",
	     ECheckBoxState::Undetermined,
	     [](UCheckBox& Box) { return FWidgetUser::Get().Click(&Box); },
	     true,
	     ECheckBoxState::Checked,
	     {true}},
	    {"enter pressed and released while focused",
	     ECheckBoxState::Unchecked,
	     [](UCheckBox& Box)
	     {
		     Box.SetKeyboardFocus();
		     return PressAndRelease(EKeys::Enter);
	     },
	     true,
	     ECheckBoxState::Checked,
	     {true}},
	    {"gamepad accept while focused",
	     ECheckBoxState::Checked,
	     [](UCheckBox& Box)
	     {
		     Box.SetKeyboardFocus();
		     return PressAndRelease(EKeys::Gamepad_FaceButton_Bottom);
	     },
	     true,
	     ECheckBoxState::Unchecked,
	     {false}},
	    {"a release whose press went elsewhere",
	     ECheckBoxState::Unchecked,
	     [](UCheckBox& Box)
	     {
		     // The press comes before the box has focus, so the box sees only the release and must
		     // not toggle.
		     FWidgetUser::Get().KeyDown(EKeys::SpaceBar);
		     Box.SetKeyboardFocus();
		     return FWidgetUser::Get().KeyUp(EKeys::SpaceBar);
	     },
	     false,
	     ECheckBoxState::Unchecked,
	     {}},
	    {"another key while focused",
	     ECheckBoxState::Unchecked,
	     [](UCheckBox& Box)
	     {
		     Box.SetKeyboardFocus();
		     return PressAndRelease(EKeys::A);
	     },
	     false,
	     ECheckBoxState::Unchecked,
	     {}},
	    {"click on a disabled box",
	     ECheckBoxState::Unchecked,
	     [](UCheckBox& Box)
	     {
		     Box.SetIsEnabled(false);
		     return FWidgetUser::Get().Click(&Box);
	     },
	     false,
	     ECheckBoxState::Unchecked,
	     {}},
	};
	for (const FCheckBoxInputCase& Case : Cases)
	{
		// All cases share this one box, so what the case before left behind is reset first: it may
		// be disabled, hold focus or have events recorded.
		UCheckBox& Box = *Controls->CheckBox;
		Box.SetIsEnabled(true);
		Box.SetCheckedState(Case.Start);
		Controls->CheckStateEvents.Empty();
		// With focus left over, the press that should go elsewhere would land on the box.
		FWidgetUser::Get().ClearFocus();

		EXPECT_EQ(Case.Input(Box), Case.bHandled) << Case.Name;
		EXPECT_EQ(Box.GetCheckedState(), Case.End) << Case.Name;
		EXPECT_EQ(Controls->CheckStateEvents, Case.Events) << Case.Name;
	}
}

TEST_F(FCheckBoxTest, AStateSetByCodeRaisesNoEvent)
{
	UCheckBox& Box = *Controls->CheckBox;
	Box.SetIsChecked(true);
	EXPECT_TRUE(Box.IsChecked());
	Box.SetCheckedState(ECheckBoxState::Undetermined);
	// Undetermined does not count as checked.
	EXPECT_FALSE(Box.IsChecked());
	EXPECT_EQ(Controls->CheckStateEvents, TArray<bool>());
}

TEST_F(FCheckBoxTest, TheStyleIsDrawnAsItWasAtTheLastBuild)
{
	UCheckBox& Box = *Controls->CheckBox;
	const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
	Box.WidgetStyle.ForegroundColor = FSlateColor(Red);
	// The box was built before the change, so it still draws the old style, whose colour is
	// unspecified.
	EXPECT_FALSE(Box.GetDrawnStyle().ForegroundColor.IsColorSpecified());

	// Leaving the screen and returning builds the widget again, which picks up the changed style.
	Controls->RemoveFromParent();
	Controls->AddToPlayerScreen();
	EXPECT_EQ(Box.GetDrawnStyle().ForegroundColor.GetSpecifiedColor(), Red);
}
} // namespace

/*
 * Checks a button's silent disable: while the flag is set, mouse, keyboard and gamepad input
 * counts as handled but causes no click and no sound. Each input is a table entry that returns
 * whether it was handled, and the single test sends it twice, with the flag set and then cleared.
 */
#include "AudioDevice.h"
#include "Input/Events.h"
#include "Sound/SoundWave.h"
#include "UITestWorld.h"

namespace
{
// A menu on the screen whose OK button counts its clicks and plays a click sound for each.
class FKRAGButtonBaseTest : public FUITest
{
protected:
	FKRAGButtonBaseTest() : Menu(Open(TEXT("Menu"))), Button(Menu->OkButton->GetButton())
	{
		Menu->ClickSound = NewObject<USoundWave>();
	}

	int32 NumSoundsPlayed() const { return FAudioDevice::Get(TestWorld.World)->GetPlayedSounds().Num(); }

	// Declared before Button on purpose: members are initialised in this order, and Button is read
	// from the opened menu.
	UFocusTestMenu* Menu;
	UKRAGButtonBase* Button;
};

struct FSilentClickCase
{
	const char* Name;
	// What the user's input answered: handled or not.
	TFunction<bool(UKRAGButtonBase&)> Input;
};

bool PressAndRelease(UKRAGButtonBase& Button, const FKey& Key)
{
	// Keys go to the focused widget, so focus comes first. Only the answer to the release is
	// returned.
	Button.SetKeyboardFocus();
	FWidgetUser::Get().KeyDown(Key);
	return FWidgetUser::Get().KeyUp(Key);
}

const FSilentClickCase SilentClickCases[] = {
    {"mouse click", [](UKRAGButtonBase& Button) { return FWidgetUser::Get().Click(&Button); }},
    {"enter while focused", [](UKRAGButtonBase& Button) { return PressAndRelease(Button, EKeys::Enter); }},
    {"gamepad accept while focused",
     [](UKRAGButtonBase& Button) { return PressAndRelease(Button, EKeys::Gamepad_FaceButton_Bottom); }},
};

TEST_F(FKRAGButtonBaseTest, ASilentlyDisabledButtonTakesTheInputWithoutReportingIt)
{
	for (const FSilentClickCase& Case : SilentClickCases)
	{
		Button->bSilentDisable = true;
		// Counts are compared as differences, because one menu and one audio device serve all the
		// cases.
		const int32 ClicksBefore = Menu->NumClicks;
		const int32 SoundsBefore = NumSoundsPlayed();

		EXPECT_TRUE(Case.Input(*Button)) << Case.Name << ": the input is handled";
		EXPECT_EQ(Menu->NumClicks, ClicksBefore) << Case.Name;
		EXPECT_EQ(NumSoundsPlayed(), SoundsBefore) << Case.Name;
		EXPECT_TRUE(Button->GetIsEnabled()) << Case.Name;
		EXPECT_TRUE(Button->HasKeyboardFocus()) << Case.Name << ": the button keeps the focus the menu gave it";

		// The same input must now click once, which shows that the flag alone caused the silence
		// before.
		Button->bSilentDisable = false;
		EXPECT_TRUE(Case.Input(*Button)) << Case.Name;
		EXPECT_EQ(Menu->NumClicks, ClicksBefore + 1) << Case.Name << ": cleared, the next input reaches the listeners";
		EXPECT_EQ(NumSoundsPlayed(), SoundsBefore + 1) << Case.Name;
	}
}
} // namespace

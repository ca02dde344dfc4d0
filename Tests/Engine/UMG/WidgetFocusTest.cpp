/*
 * Checks which widgets can take the keyboard focus, when they lose it, and how keys and clicks
 * travel from FWidgetUser to the widgets. The fixture puts Menu on the player's screen, with Inner
 * and Button inside it, and lets Menu handle P and Inner handle Escape. Tests set the focus on a
 * widget, send input through the shared FWidgetUser and read the result from the return value,
 * from GWidgetLog or from the menu's click count. Tables that need an unspoilt layout build a new
 * one for each case.
 */
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/TextBlock.h"
#include "WidgetTestWorld.h"

namespace
{
class FWidgetFocusTest : public FWidgetTest
{
protected:
	// Create needs Player, which the base class's constructor has already spawned by the time Menu
	// is initialised. The log is emptied last, so that what Menu writes while being built does not
	// mix with the key entries.
	FWidgetFocusTest() : Menu(Create<ULayoutWidget>(TEXT("Menu")))
	{
		Menu->AddToPlayerScreen();
		Menu->HandledKey = TEXT("P");
		Menu->Inner->HandledKey = TEXT("Escape");
		Menu->Inner->SetIsFocusable(true);
		GWidgetLog.Empty();
	}

	ULayoutWidget* Menu;
};

// Prepare puts a fresh layout into the case's condition and returns the widget that is then asked
// to take the focus.
struct FFocusCase
{
	const char* Name;
	TFunction<UWidget*(ULayoutWidget&)> Prepare;
	bool bTakesFocus;
};

TEST_F(FWidgetFocusTest, OnlyAFocusableWidgetOnTheScreenDrawnAndEnabledTakesTheFocus)
{
	const FFocusCase Cases[] = {
	    {"button", [](ULayoutWidget& Layout) { return Layout.Button.Get(); }, true},
	    {"focusable user widget", [](ULayoutWidget& Layout) { return Layout.Inner.Get(); }, true},
	    {"user widget left unfocusable",
	     [](ULayoutWidget& Layout)
	     {
		     Layout.Inner->SetIsFocusable(false);
		     return Layout.Inner.Get();
	     },
	     false},
	    {"button made unfocusable",
	     [](ULayoutWidget& Layout)
	     {
		     Layout.Button->bIsFocusable = false;
		     return Layout.Button.Get();
	     },
	     false},
	    {"text", [](ULayoutWidget& Layout) { return Layout.Label.Get(); }, false},
	    {"hidden button",
	     [](ULayoutWidget& Layout)
	     {
		     Layout.Button->SetVisibility(ESlateVisibility::Hidden);
		     return Layout.Button.Get();
	     },
	     false},
	    {"button in a collapsed panel",
	     [](ULayoutWidget& Layout)
	     {
		     // Conditions on the panel count for the button inside it: the button itself stays
		     // visible and enabled here, yet is refused the focus. The disabled panel below works
		     // the same way.
		     Layout.Root->SetVisibility(ESlateVisibility::Collapsed);
		     return Layout.Button.Get();
	     },
	     false},
	    {"button in a disabled panel",
	     [](ULayoutWidget& Layout)
	     {
		     Layout.Root->SetIsEnabled(false);
		     return Layout.Button.Get();
	     },
	     false},
	    {"button of a widget off the screen",
	     [](ULayoutWidget& Layout)
	     {
		     Layout.RemoveFromParent();
		     return Layout.Button.Get();
	     },
	     false},
	};
	for (const FFocusCase& Case : Cases)
	{
		ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Layout"));
		Layout->AddToViewport();
		// Done before Prepare, so that the case wanting an unfocusable user widget can take it
		// back.
		Layout->Inner->SetIsFocusable(true);
		UWidget* Target = Case.Prepare(*Layout);
		Target->SetKeyboardFocus();
		EXPECT_EQ(Target->HasKeyboardFocus(), Case.bTakesFocus) << Case.Name;
		EXPECT_EQ(Target->HasUserFocus(Player), Case.bTakesFocus) << Case.Name;
		// Taking the layout down also drops its focus, so the next case does not start with a
		// widget of this one focused.
		Layout->RemoveFromParent();
	}
}

TEST_F(FWidgetFocusTest, AWidgetThatCannotTakeTheFocusLeavesItWhereItIs)
{
	Menu->Button->SetUserFocus(Player);
	// Two different reasons for refusal: the text is not focusable, while Inner is, but is given
	// no player. Neither may clear the focus the button already has.
	Menu->Label->SetKeyboardFocus();
	Menu->Inner->SetUserFocus(nullptr);
	EXPECT_TRUE(Menu->Button->HasKeyboardFocus());
	EXPECT_FALSE(Menu->Inner->HasKeyboardFocus());
	// The button does have the focus, but asking on behalf of a null player still gives false.
	EXPECT_FALSE(Menu->Button->HasUserFocus(nullptr));
}

struct FFocusLossCase
{
	const char* Name;
	TFunction<void(ULayoutWidget&)> Change;
};

// Losing the focus is final: putting the widget back as it was does not return the focus to it.
TEST_F(FWidgetFocusTest, TheFocusIsLostForGoodWhenItsWidgetCanNoLongerHoldIt)
{
	const FFocusLossCase Cases[] = {
	    {"taken off the screen", [](ULayoutWidget& Layout) { Layout.RemoveFromParent(); }},
	    {"taken out of its panel", [](ULayoutWidget& Layout) { Layout.Button->RemoveFromParent(); }},
	    {"collapsed", [](ULayoutWidget& Layout) { Layout.Button->SetVisibility(ESlateVisibility::Collapsed); }},
	    {"disabled", [](ULayoutWidget& Layout) { Layout.Button->SetIsEnabled(false); }},
	};
	for (const FFocusLossCase& Case : Cases)
	{
		// These steps undo whatever the previous case changed. They cover all four changes,
		// because the same Menu is used throughout; a new case needs its own undoing both here and
		// after the frame.
		Menu->AddToPlayerScreen();
		Menu->Root->AddChild(Menu->Button);
		Menu->Button->SetVisibility(ESlateVisibility::Visible);
		Menu->Button->SetIsEnabled(true);
		Menu->Button->SetKeyboardFocus();
		ASSERT_TRUE(Menu->Button->HasKeyboardFocus()) << Case.Name;
		Case.Change(*Menu);
		// A frame passes while the button cannot hold the focus. After that everything is
		// restored, so a focus that was merely suspended would show up again in the checks below.
		TestWorld.StepFrames(1);
		Menu->AddToPlayerScreen();
		Menu->Root->AddChild(Menu->Button);
		Menu->Button->SetVisibility(ESlateVisibility::Visible);
		Menu->Button->SetIsEnabled(true);
		EXPECT_FALSE(Menu->Button->HasKeyboardFocus()) << Case.Name;
		EXPECT_EQ(FWidgetUser::Get().GetFocusedWidget(), nullptr) << Case.Name;
	}
}

// Log lists the widgets that were offered the key, in order, whether or not they handled it.
struct FKeyCase
{
	const char* Key;
	bool bHandled;
	TArray<FString> Log;
};

TEST_F(FWidgetFocusTest, KeysGoToTheFocusedWidgetFirstThenToTheWidgetsHoldingIt)
{
	// Inner has the focus and Menu holds Inner. Escape is handled by Inner, so Menu does not see
	// it; P is passed on and handled by Menu; X goes past both and is reported as unhandled.
	const FKeyCase Cases[] = {
	    {"Escape", true, {TEXT("Inner:Key Escape")}},
	    {"P", true, {TEXT("Inner:Key P"), TEXT("Menu:Key P")}},
	    {"X", false, {TEXT("Inner:Key X"), TEXT("Menu:Key X")}},
	};
	Menu->Inner->SetKeyboardFocus();
	for (const FKeyCase& Case : Cases)
	{
		GWidgetLog.Empty();
		EXPECT_EQ(FWidgetUser::Get().KeyDown(FKey(Case.Key)), Case.bHandled) << Case.Key;
		EXPECT_EQ(GWidgetLog, Case.Log) << Case.Key;
	}
}

TEST_F(FWidgetFocusTest, NoFocusNoKeys)
{
	EXPECT_FALSE(FWidgetUser::Get().KeyDown(FKey(TEXT("Escape"))));
	EXPECT_TRUE(GWidgetLog.IsEmpty());
}

TEST_F(FWidgetFocusTest, AFocusedButtonIsClickedByAnAcceptKeyPressedAndReleased)
{
	Menu->Button->SetKeyboardFocus();
	FWidgetUser& User = FWidgetUser::Get();
	// A release without a press before it is not taken and clicks nothing. The click comes with
	// the release that follows a press, so the count is still 0 after the key goes down.
	EXPECT_FALSE(User.KeyUp(FKey(TEXT("Enter"))));
	EXPECT_EQ(Menu->ButtonClickCount, 0);
	EXPECT_TRUE(User.KeyDown(FKey(TEXT("Enter"))));
	EXPECT_EQ(Menu->ButtonClickCount, 0);
	EXPECT_TRUE(User.KeyUp(FKey(TEXT("Enter"))));
	EXPECT_EQ(Menu->ButtonClickCount, 1);
	// Key names compare without regard to case, so the two spellings are one key and make a
	// complete press and release.
	EXPECT_TRUE(User.KeyDown(FKey(TEXT("spacebar"))));
	EXPECT_TRUE(User.KeyUp(FKey(TEXT("SpaceBar"))));
	EXPECT_EQ(Menu->ButtonClickCount, 2);
	// Other keys pass the button by, on to the widget that holds it.
	EXPECT_TRUE(User.KeyDown(FKey(TEXT("P"))));
	// The log has not been emptied since the fixture was built, so this single entry also shows
	// that the button kept Enter and the space bar to itself.
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Menu:Key P")}));
	EXPECT_EQ(Menu->ButtonClickCount, 2);
}

// A click needs both the button and its panel to let it through, so the visibility of each is
// given separately.
struct FClickCase
{
	const char* Name;
	ESlateVisibility ButtonVisibility;
	ESlateVisibility PanelVisibility;
	bool bButtonEnabled;
	bool bClicked;
};

TEST_F(FWidgetFocusTest, AClickReachesAButtonOnlyWhenItIsOpenToClicks)
{
	// The two kinds of hit-test invisibility differ in their reach. The self variant takes just
	// the widget itself out, so a button inside such a panel is still clicked; the other takes the
	// children out as well.
	const FClickCase Cases[] = {
	    {"visible", ESlateVisibility::Visible, ESlateVisibility::Visible, true, true},
	    {"inside a self-hit-test-invisible panel", ESlateVisibility::Visible, ESlateVisibility::SelfHitTestInvisible,
	     true, true},
	    {"disabled", ESlateVisibility::Visible, ESlateVisibility::Visible, false, false},
	    {"hidden", ESlateVisibility::Hidden, ESlateVisibility::Visible, true, false},
	    {"itself invisible to hits", ESlateVisibility::SelfHitTestInvisible, ESlateVisibility::Visible, true, false},
	    {"inside a hit-test-invisible panel", ESlateVisibility::Visible, ESlateVisibility::HitTestInvisible, true,
	     false},
	    {"inside a collapsed panel", ESlateVisibility::Visible, ESlateVisibility::Collapsed, true, false},
	};
	for (const FClickCase& Case : Cases)
	{
		ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Layout"));
		Layout->AddToViewport();
		Layout->Button->SetVisibility(Case.ButtonVisibility);
		Layout->Root->SetVisibility(Case.PanelVisibility);
		Layout->Button->SetIsEnabled(Case.bButtonEnabled);
		EXPECT_EQ(FWidgetUser::Get().Click(Layout->Button), Case.bClicked) << Case.Name;
		// Checked along with the return value, so that a click reported as delivered must also
		// have reached the layout's handler exactly once.
		EXPECT_EQ(Layout->ButtonClickCount, Case.bClicked ? 1 : 0) << Case.Name;
		Layout->RemoveFromParent();
	}
}

TEST_F(FWidgetFocusTest, AButtonOffTheScreenIsNotClicked)
{
	Menu->RemoveFromParent();
	EXPECT_FALSE(FWidgetUser::Get().Click(Menu->Button));
	EXPECT_FALSE(FWidgetUser::Get().Click(Menu->Label));
	EXPECT_EQ(Menu->ButtonClickCount, 0);
}
} // namespace

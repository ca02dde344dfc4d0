/*
 * Checks the stack of open widgets that name a focus target. The first to open with a player
 * switches the input to the UI and shows the cursor, later ones only take the focus, and a close
 * hands the focus to the widget then on top, or the input back to the game once the stack is
 * empty. The tests open and close small menus and compare input mode, cursor, focus and stack size
 * after the steps. The size is read through a static function, not per world, so the exact counts
 * need a stack that earlier tests have left empty.
 */
#include "UI/KRAGUserWidget.h"
#include "UITestWorld.h"

class FKRAGUserWidgetTestAccess
{
public:
	static int32 NumFocusWidgets() { return UKRAGUserWidget::NumFocusWidgets(); }
};

namespace
{
class FKRAGUserWidgetTest : public FUITest
{
protected:
	// The input mode and cursor as the player has them, and who holds the focus.
	void ExpectPlayerState(EInputMode Mode, bool bCursorShown, const UWidget* Focused, const char* Step) const
	{
		EXPECT_EQ(Player->GetInputMode().Mode, Mode) << Step;
		EXPECT_EQ(Player->bShowMouseCursor, bCursorShown) << Step;
		EXPECT_EQ(FWidgetUser::Get().GetFocusedWidget(), Focused) << Step;
	}
};

TEST_F(FKRAGUserWidgetTest, WidgetsOpeningOnTopTakeTheFocusAndGiveItBackAsTheyClose)
{
	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	ExpectPlayerState(EInputMode::UIOnly, true, Menu->GetTarget(), "menu open");
	EXPECT_EQ(Player->GetInputMode().MouseLockMode, EMouseLockMode::DoNotLock);

	UFocusTestMenu* Dialog = Open(TEXT("Dialog"));
	ExpectPlayerState(EInputMode::UIOnly, true, Dialog->GetTarget(), "dialog open on top");
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 2);

	Dialog->RemoveFromParent();
	ExpectPlayerState(EInputMode::UIOnly, true, Menu->GetTarget(), "dialog closed");

	Menu->RemoveFromParent();
	ExpectPlayerState(EInputMode::GameOnly, false, nullptr, "menu closed");
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 0);

	// Closing must leave nothing behind that keeps the same object from joining the stack again.
	Menu->AddToViewport();
	ExpectPlayerState(EInputMode::UIOnly, true, Menu->GetTarget(), "the same menu opened again");
}

TEST_F(FKRAGUserWidgetTest, AWidgetClosingBelowTheTopGivesTheFocusBackToTheTop)
{
	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	UFocusTestMenu* Dialog = Open(TEXT("Dialog"));
	// With the focus cleared, the dialog can hold it below only because closing the menu gave it
	// back, not because it never lost it.
	FWidgetUser::Get().ClearFocus();
	// Taken after the dialog has opened, so that the difference counts only what the close below
	// asks.
	const int32 DialogAsksBefore = Dialog->NumTargetAsks;

	Menu->RemoveFromParent();
	ExpectPlayerState(EInputMode::UIOnly, true, Dialog->GetTarget(), "menu below closed");
	EXPECT_EQ(Dialog->NumTargetAsks, DialogAsksBefore + 1) << "the top is asked for its target again";
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 1);

	Dialog->RemoveFromParent();
	ExpectPlayerState(EInputMode::GameOnly, false, nullptr, "last one closed");
}

TEST_F(FKRAGUserWidgetTest, AWidgetWithoutATargetLeavesStackInputAndFocusAlone)
{
	// Shown by hand while no menu is open: a hud that wrongly hid the cursor on closing would go
	// unnoticed if it were hidden already.
	Player->bShowMouseCursor = true;
	UFocusTestMenu* Hud = Open(TEXT("Hud"), false);
	Hud->RemoveFromParent();
	ExpectPlayerState(EInputMode::GameOnly, true, nullptr, "hud opened and closed alone");

	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	Hud->AddToViewport();
	ExpectPlayerState(EInputMode::UIOnly, true, Menu->GetTarget(), "hud opened over a menu");
	// Changing the answer between opening and closing tells a close that goes by the stack from
	// one that asks for the target again.
	Hud->bNamesTarget = true;
	Hud->RemoveFromParent();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 1)
	    << "a widget that named no target when it opened is never in the stack";
	ExpectPlayerState(EInputMode::UIOnly, true, Menu->GetTarget(), "hud closed over a menu");
}

TEST_F(FKRAGUserWidgetTest, AFirstWidgetWithoutAPlayerIsCountedButLeavesTheInputMode)
{
	// The null owner makes Create go through the world instead of a player controller.
	UFocusTestMenu* Splash = Create(TEXT("Splash"), nullptr);
	Splash->AddToViewport();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 1);
	ExpectPlayerState(EInputMode::GameOnly, false, nullptr, "first widget without a player");

	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	// The input mode changes only as the stack goes from 0 to 1. This menu takes it from 1 to 2,
	// so the mode stays GameOnly although the menu has a player.
	ExpectPlayerState(EInputMode::GameOnly, false, Menu->GetTarget(), "second widget only takes the focus");

	Menu->RemoveFromParent();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 1);
	Splash->RemoveFromParent();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 0);
}

TEST_F(FKRAGUserWidgetTest, AWidgetFreedWithoutLeavingDropsOutOfTheStack)
{
	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	// Its NativeDestruct is empty, so the removal below does not reach the base class and the
	// count stays at 2.
	UBaseSkippingFocusTestMenu* Careless = Open<UBaseSkippingFocusTestMenu>(TEXT("Careless"));
	Careless->RemoveFromParent();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 2);

	// Collecting the object is what drops its entry, from 2 to 1, and so lets the menu count as
	// the last one when it closes.
	Careless->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(FKRAGUserWidgetTestAccess::NumFocusWidgets(), 1);

	Menu->RemoveFromParent();
	ExpectPlayerState(EInputMode::GameOnly, false, nullptr, "the last live widget closed");
}
} // namespace

/*
 * Checks how a player's input mode, the focused widget and the keys pressed work together. The
 * fixture puts a focusable menu on the player's screen, and tests then set a mode through the
 * library calls or the FInputMode structs. Keys go in through FInputDevice, and their path is read
 * from three places: the reply of PressKey, the menu's entries in GWidgetLog, and IsInputKeyDown
 * on the player. A second menu, UMenuTestWidget, switches the mode by itself as it enters and
 * leaves the screen.
 */
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/Button.h"
#include "Components/TextBlock.h"
#include "Input/InputDevice.h"
#include "WidgetTestWorld.h"

namespace
{
class FInputModeTest : public FWidgetTest
{
protected:
	FInputModeTest() : Menu(Create<ULayoutWidget>(TEXT("Menu")))
	{
		Menu->AddToPlayerScreen();
		Menu->SetIsFocusable(true);
		// Escape is answered as handled and other keys as unhandled, but both are logged, so a
		// test can tell a key that was passed on from one that never arrived.
		Menu->HandledKey = TEXT("Escape");
		// Emptied last, so that the entries from creating and showing the menu do not count in the
		// tests.
		GWidgetLog.Empty();
	}

	ULayoutWidget* Menu;
};

TEST_F(FInputModeTest, InputModesSetTheModeAndMoveTheFocus)
{
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(Player, Menu, EMouseLockMode::DoNotLock);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_EQ(Player->GetInputMode().MouseLockMode, EMouseLockMode::DoNotLock);
	EXPECT_TRUE(Menu->HasUserFocus(Player));

	UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(Player, Menu->Button, EMouseLockMode::LockAlways, false);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::GameAndUI);
	EXPECT_EQ(Player->GetInputMode().MouseLockMode, EMouseLockMode::LockAlways);
	EXPECT_FALSE(Player->GetInputMode().bHideCursorDuringCapture);
	EXPECT_TRUE(Menu->Button->HasKeyboardFocus());

	UWidgetBlueprintLibrary::SetInputMode_GameOnly(Player);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::GameOnly);
	EXPECT_EQ(FWidgetUser::Get().GetFocusedWidget(), nullptr);

	// No lock mode is given here, so this checks the struct's own default, which differs from the
	// DoNotLock passed earlier.
	Player->SetInputMode(FInputModeUIOnly());
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_EQ(Player->GetInputMode().MouseLockMode, EMouseLockMode::LockInFullscreen);
}

TEST_F(FInputModeTest, AModeWhoseWidgetCannotTakeTheFocusLeavesItWhereItIs)
{
	// The button takes the focus first. Otherwise a refused move to the label could not be told
	// from having had no focus at all.
	Menu->Button->SetKeyboardFocus();
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(Player, Menu->Label);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_TRUE(Menu->Button->HasKeyboardFocus());
}

struct FRouteCase
{
	const char* Name;
	EInputMode Mode;
	bool bMenuFocused;
	const TCHAR* Key;
	bool bGameHearsIt;
	TArray<FString> Log;
};

TEST_F(FInputModeTest, ThePlayersKeysPassTheFocusedWidgetsBeforeTheGameAsTheModeAllows)
{
	const FRouteCase Cases[] = {
	    {"game only, nothing focused", EInputMode::GameOnly, false, TEXT("Escape"), true, {}},
	    {"game and interface, handled", EInputMode::GameAndUI, true, TEXT("Escape"), false, {TEXT("Menu:Key Escape")}},
	    {"game and interface, unhandled", EInputMode::GameAndUI, true, TEXT("W"), true, {TEXT("Menu:Key W")}},
	    {"interface only, unhandled", EInputMode::UIOnly, true, TEXT("W"), false, {TEXT("Menu:Key W")}},
	    {"interface only, nothing focused", EInputMode::UIOnly, false, TEXT("W"), false, {}},
	};
	FInputDevice Device(Player);
	for (const FRouteCase& Case : Cases)
	{
		// The last case follows one that focused the menu, so its empty log depends on a null
		// widget taking that focus away.
		UWidget* Focus = Case.bMenuFocused ? Menu : nullptr;
		switch (Case.Mode)
		{
		case EInputMode::GameOnly:
			Player->SetInputMode(FInputModeGameOnly());
			break;
		case EInputMode::UIOnly:
			Player->SetInputMode(FInputModeUIOnly().SetWidgetToFocus(Focus));
			break;
		case EInputMode::GameAndUI:
			Player->SetInputMode(FInputModeGameAndUI().SetWidgetToFocus(Focus));
			break;
		}
		GWidgetLog.Empty();
		Device.PressKey(FKey(Case.Key));
		EXPECT_EQ(Player->IsInputKeyDown(FKey(Case.Key)), Case.bGameHearsIt) << Case.Name;
		EXPECT_EQ(GWidgetLog, Case.Log) << Case.Name;
		// The key is never released, so without the flush it would stay down. The third case
		// leaves W down for the player, and the fourth expects W not to be down.
		Player->FlushPressedKeys();
		TestWorld.StepFrames(1);
	}
}

TEST_F(FInputModeTest, AMenuTakesTheInputWhileOnTheScreenAndGivesItBackWhenItCloses)
{
	FInputDevice Device(Player);
	UMenuTestWidget* PauseMenu = CreateWidget<UMenuTestWidget>(Player, UMenuTestWidget::StaticClass());
	// Showing the menu runs its NativeConstruct, which sets the mode, the focus and the cursor
	// checked below.
	PauseMenu->AddToPlayerScreen(1);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_TRUE(PauseMenu->HasUserFocus(Player));
	EXPECT_TRUE(Player->bShowMouseCursor);

	EXPECT_FALSE(Device.PressKey(EKeys::W));
	EXPECT_FALSE(Player->IsInputKeyDown(EKeys::W));
	EXPECT_TRUE(PauseMenu->IsInViewport());
	// The menu removes itself while handling Escape, and its NativeDestruct returns the player to
	// GameOnly. The key still must not reach the player, although the mode has changed by then.
	EXPECT_TRUE(Device.PressKey(EKeys::Escape));
	EXPECT_FALSE(Player->IsInputKeyDown(EKeys::Escape));
	EXPECT_FALSE(PauseMenu->IsInViewport());
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::GameOnly);
	EXPECT_EQ(FWidgetUser::Get().GetFocusedWidget(), nullptr);
	EXPECT_FALSE(Player->bShowMouseCursor);

	// The same key now goes to the game, and PressKey answers true for that as well.
	EXPECT_TRUE(Device.PressKey(EKeys::W));
	EXPECT_TRUE(Player->IsInputKeyDown(EKeys::W));
}

TEST_F(FInputModeTest, ReleasedKeysReachTheWidgetsToo)
{
	FInputDevice Device(Player);
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(Player, Menu->Button);
	EXPECT_TRUE(Device.PressKey(EKeys::Enter));
	EXPECT_TRUE(Device.ReleaseKey(EKeys::Enter));
	EXPECT_EQ(Menu->ButtonClickCount, 1);
}
} // namespace

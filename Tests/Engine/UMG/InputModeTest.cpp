#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/Button.h"
#include "Components/TextBlock.h"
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
		Menu->HandledKey = TEXT("Escape");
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

	Player->SetInputMode(FInputModeUIOnly());
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_EQ(Player->GetInputMode().MouseLockMode, EMouseLockMode::LockInFullscreen);
}

TEST_F(FInputModeTest, AModeWhoseWidgetCannotTakeTheFocusLeavesItWhereItIs)
{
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
	const char* Key;
	bool bGameHearsIt;
	TArray<FString> Log;
};

TEST_F(FInputModeTest, ThePlayersKeysPassTheFocusedWidgetsBeforeTheGameAsTheModeAllows)
{
	const FRouteCase Cases[] = {
	    {"game only, nothing focused", EInputMode::GameOnly, false, "Escape", true, {}},
	    {"game and interface, handled", EInputMode::GameAndUI, true, "Escape", false, {TEXT("Menu:Key Escape")}},
	    {"game and interface, unhandled", EInputMode::GameAndUI, true, "W", true, {TEXT("Menu:Key W")}},
	    {"interface only, unhandled", EInputMode::UIOnly, true, "W", false, {TEXT("Menu:Key W")}},
	    {"interface only, nothing focused", EInputMode::UIOnly, false, "W", false, {}},
	};
	for (const FRouteCase& Case : Cases)
	{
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
		EXPECT_EQ(Player->RouteKeyThroughWidgets(FKey(Case.Key), IE_Pressed), Case.bGameHearsIt) << Case.Name;
		EXPECT_EQ(GWidgetLog, Case.Log) << Case.Name;
	}
}

TEST_F(FInputModeTest, AMenuTakesTheInputWhileOnTheScreenAndGivesItBackWhenItCloses)
{
	UMenuTestWidget* PauseMenu = CreateWidget<UMenuTestWidget>(Player, UMenuTestWidget::StaticClass());
	PauseMenu->AddToPlayerScreen(1);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::UIOnly);
	EXPECT_TRUE(PauseMenu->HasUserFocus(Player));
	EXPECT_TRUE(Player->bShowMouseCursor);

	EXPECT_FALSE(Player->RouteKeyThroughWidgets(FKey(TEXT("W")), IE_Pressed));
	EXPECT_TRUE(PauseMenu->IsInViewport());
	EXPECT_FALSE(Player->RouteKeyThroughWidgets(FKey(TEXT("Escape")), IE_Pressed));
	EXPECT_FALSE(PauseMenu->IsInViewport());
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::GameOnly);
	EXPECT_EQ(FWidgetUser::Get().GetFocusedWidget(), nullptr);
	EXPECT_FALSE(Player->bShowMouseCursor);
	EXPECT_TRUE(Player->RouteKeyThroughWidgets(FKey(TEXT("Escape")), IE_Pressed));
}

TEST_F(FInputModeTest, ReleasedKeysReachTheWidgetsToo)
{
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(Player, Menu->Button);
	EXPECT_FALSE(Player->RouteKeyThroughWidgets(FKey(TEXT("Enter")), IE_Pressed));
	EXPECT_FALSE(Player->RouteKeyThroughWidgets(FKey(TEXT("Enter")), IE_Released));
	EXPECT_EQ(Menu->ButtonClickCount, 1);
}
} // namespace

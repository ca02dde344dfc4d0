/*
 * Checks that a button, a check box and a slider in one panel take the level's light colour when
 * the world's game mode supplies it, and keep their authored colours when the world has no game
 * mode or only the engine's plain one. Each case opens a new panel in its own world and reads the
 * colours back from the controls.
 */
#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/KRAGGameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "Support/GameEngineFixture.h"
#include "Support/TestWorld.h"
#include "UITestWidgets.h"

namespace
{
class FKRAGControlsAccentColorTest : public FGameEngineFixture
{
protected:
	UAccentTestPanel* OpenPanel(UWorld& World) const
	{
		UAccentTestPanel* Panel = CreateWidget<UAccentTestPanel>(&World);
		Panel->AddToViewport();
		return Panel;
	}

	static void ExpectAuthoredColours(const UAccentTestPanel& Panel, const char* World)
	{
		EXPECT_EQ(Panel.Button->GetBackgroundColor(), UAccentTestPanel::AuthoredButtonColor) << World;
		// The panel authors no colour for the check mark, so untouched here means a colour left
		// unspecified, not a given value.
		EXPECT_FALSE(Panel.CheckBox->GetDrawnStyle().ForegroundColor.IsColorSpecified()) << World;
		EXPECT_EQ(Panel.Slider->GetSliderHandleColor(), UAccentTestPanel::AuthoredHandleColor) << World;
	}
};

TEST_F(FKRAGControlsAccentColorTest, OnAFloorTheControlsTakeItsLightColour)
{
	ASSERT_TRUE(
	    StartEngine(UKRAGGameInstance::StaticClass(), ABP_KRAGGameMode::StaticClass(), TEXT("/Game/Levels/Floor")));
	const FLinearColor LightColor = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetLevelLightColor();
	// The comparison with the button below proves a change only if the level's colour differs from
	// the authored one.
	ASSERT_NE(LightColor, UAccentTestPanel::AuthoredButtonColor);

	UAccentTestPanel* Panel = OpenPanel(*GetWorld());
	EXPECT_EQ(Panel->Button->GetBackgroundColor(), LightColor);
	const FSlateColor& Mark = Panel->CheckBox->GetDrawnStyle().ForegroundColor;
	EXPECT_TRUE(Mark.IsColorSpecified());
	EXPECT_EQ(Mark.GetSpecifiedColor(), LightColor);
	EXPECT_EQ(Panel->Slider->GetSliderHandleColor(), LightColor);
}

TEST_F(FKRAGControlsAccentColorTest, ElsewhereTheControlsKeepTheirAuthoredColours)
{
	{
		// The scope tears this world down before the engine below starts its own.
		FTestWorld WorldWithoutGameMode(TEXT("/Game/Tests/NoGameModeWorld"));
		ExpectAuthoredColours(*OpenPanel(*WorldWithoutGameMode.World), "no game mode");
	}
	ASSERT_TRUE(
	    StartEngine(UKRAGGameInstance::StaticClass(), AGameModeBase::StaticClass(), TEXT("/Game/Levels/Floor")));
	// Same map and game instance class as on the floor above, so only the game mode class makes
	// the difference.
	ExpectAuthoredColours(*OpenPanel(*GetWorld()), "the engine's own game mode");
}
} // namespace

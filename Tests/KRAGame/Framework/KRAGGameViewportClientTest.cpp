/*
 * Drives the viewport's focus flag in a loaded level and checks whether losing focus pauses the
 * world and opens one pause menu. A table of cases each upsets a single condition, so a wrong
 * result points at that condition. The second test shows that focus coming back does not undo the
 * pause. StartLevel has to run first, since both tests work on the engine and world it sets up.
 */
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "Framework/KRAGWorldSettings.h"
#include "KRAGame.h"
#include "KRAGame/Player/CharacterTestWorld.h"
#include "Support/ScopedConsoleVariable.h"

namespace
{
struct FLostFocusCase
{
	const TCHAR* Name;
	// Runs after the map is loaded and focus is given, just before focus is taken away.
	TFunction<void(UGameEngine&)> Arrange;
	bool bPauses;
};

AKRAGWorldSettings* GetSettings(UGameEngine& Engine)
{
	return Cast<AKRAGWorldSettings>(Engine.GetWorld()->GetWorldSettings());
}
} // namespace

class KRAGGameViewportClientTest : public FCharacterTestWorld
{
};

TEST_F(KRAGGameViewportClientTest, LostFocusPausesOnlyAPausablePlayingGame)
{
	const FScopedConsoleVariable PauseGuard(KRAGame::CVarPauseFocusLostPIE.AsVariable());
	const FLostFocusCase Cases[] = {
	    {TEXT("playing"), [](UGameEngine&) {}, true},
	    {TEXT("level may not pause"), [](UGameEngine& Engine) { GetSettings(Engine)->bCanBePaused = false; }, false},
	    {TEXT("settings of the engine's class"),
	     [](UGameEngine& Engine)
	     {
		     UWorld* World = Engine.GetWorld();
		     World->SetWorldSettings(World->SpawnActor<AWorldSettings>(AWorldSettings::StaticClass()));
	     },
	     false},
	    {TEXT("already paused"), [](UGameEngine& Engine) { Engine.GetWorld()->GetFirstPlayerController()->SetPause(true); },
	     false},
	    {TEXT("input ignored"), [](UGameEngine& Engine) { Engine.GameViewport->SetIgnoreInput(true); }, false},
	    {TEXT("pawn not the player character"),
	     [](UGameEngine& Engine) { Engine.GetWorld()->GetFirstPlayerController()->UnPossess(); }, false},
	    {TEXT("editor, pausing off"),
	     [](UGameEngine& Engine)
	     {
		     KRAGame::CVarPauseFocusLostPIE->Set(TEXT("0"));
		     Engine.GetWorld()->WorldType = EWorldType::PIE;
	     },
	     false},
	    {TEXT("editor, pausing on"),
	     [](UGameEngine& Engine)
	     {
		     KRAGame::CVarPauseFocusLostPIE->Set(TEXT("1"));
		     Engine.GetWorld()->WorldType = EWorldType::PIE;
	     },
	     true},
	};
	StartLevel();
	for (const FLostFocusCase& Case : Cases)
	{
		ASSERT_TRUE(Engine->LoadMap(TEXT("/Game/Levels/PlayerTest")));
		// The viewport outlives the map load, so the flag set by the "input ignored" case has to
		// be cleared by hand.
		Engine->GameViewport->SetIgnoreInput(false);
		Engine->GameViewport->Viewport->SetFocus(true);
		Case.Arrange(*Engine);
		// For "already paused" this is true, so the world must still be paused afterwards, yet
		// with no menu on screen.
		const bool bPausedBefore = GetWorld()->IsPaused();
		Engine->GameViewport->Viewport->SetFocus(false);
		EXPECT_EQ(CountWidgets(UCharacterTestPauseMenu::StaticClass()), Case.bPauses ? 1 : 0) << Case.Name;
		EXPECT_EQ(GetWorld()->IsPaused(), Case.bPauses || bPausedBefore) << Case.Name;
	}
}

TEST_F(KRAGGameViewportClientTest, RegainingFocusLeavesTheGamePaused)
{
	StartLevel();
	Engine->GameViewport->Viewport->SetFocus(false);
	ASSERT_TRUE(GetWorld()->IsPaused());
	Engine->GameViewport->Viewport->SetFocus(true);
	RunFrames(2);
	EXPECT_TRUE(GetWorld()->IsPaused());
	EXPECT_EQ(CountWidgets(UCharacterTestPauseMenu::StaticClass()), 1);
}

/*
 * Checks which input modes let a key press reach the player's pawn. Each case sets a mode on the
 * controller, taps a key, runs a frame and compares the pawn's log with the viewport's ignore
 * flag.
 */
#include "Engine/Engine/Input/PlayerInputTestWorld.h"
#include "Engine/GameViewportClient.h"

namespace
{
class InputModeTest : public FPlayerInputTestWorld
{
};

struct FModeCase
{
	const char* Name;
	TFunction<void(APlayerController&)> Apply;
	bool bViewportIgnoresInput;
};

TEST_F(InputModeTest, OnlyTheInterfaceOnlyModeKeepsTheWindowsKeysFromThePlayer)
{
	const FModeCase Cases[] = {
	    {"interface only", [](APlayerController& Player) { Player.SetInputMode(FInputModeUIOnly()); }, true},
	    {"game and interface", [](APlayerController& Player) { Player.SetInputMode(FInputModeGameAndUI()); }, false},
	    {"game only", [](APlayerController& Player) { Player.SetInputMode(FInputModeGameOnly()); }, false},
	};
	for (const FModeCase& Case : Cases)
	{
		// The cases share one pawn, so entries from an earlier mode must go first.
		Pawn()->Log.Empty();
		Case.Apply(*Controller());
		EXPECT_EQ(Engine->GameViewport->IgnoreInput(), Case.bViewportIgnoresInput) << Case.Name;
		Device->TapKey(EKeys::SpaceBar);
		RunFrame();
		EXPECT_EQ(Pawn()->Log.IsEmpty(), Case.bViewportIgnoresInput) << Case.Name;
	}
}
} // namespace

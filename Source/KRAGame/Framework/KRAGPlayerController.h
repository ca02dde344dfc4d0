#pragma once

#include "GameFramework/PlayerController.h"
#include "Math/Matrix.h"

// The player's controller: it keeps the aim apart from the view offset (the character's lean) that it puts on top
// of it every frame, so that a view effect never moves the aim.
//
// Every look input that reaches it is scaled by the user's sensitivity and inversion. The cheat commands wait for
// the game's cheat manager.
UCLASS(Config = Game)
class AKRAGPlayerController : public APlayerController
{
	DECLARE_CLASS_BODY(AKRAGPlayerController, APlayerController)

public:
	void BeginPlay() override;
	void AddPitchInput(float Val) override;
	void AddYawInput(float Val) override;
	void UpdateRotation(float DeltaTime) override;
	// A turn made by other code (taking a pawn, a teleport) becomes the aim; the view rotation this controller
	// would set itself, as the character re-applies it, leaves the aim as it is.
	void SetControlRotation(const FRotator& NewRotation) override;

	// The aim as the player's input made it, without the view offset.
	FRotator UnbiasedControlRotation = FRotator::ZeroRotator;
	// Applied after the aim's rotation.
	FMatrix ViewOffsetMatrix = FMatrix::Identity;

private:
	FRotator GetOffsetViewRotation() const;
};

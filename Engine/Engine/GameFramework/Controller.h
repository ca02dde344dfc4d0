#pragma once

#include "GameFramework/Actor.h"

class APawn;

// Drives a pawn: possession and the control rotation that aims it.
class AController : public AActor
{
	DECLARE_CLASS_BODY(AController, AActor)

public:
	AController();
	explicit AController(const FObjectInitializer& Initializer);

	void Possess(APawn* InPawn);
	void UnPossess();
	APawn* GetPawn() const { return Pawn.Get(); }
	template <typename T> T* GetPawn() const { return Cast<T>(GetPawn()); }
	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }
	virtual bool IsLocalPlayerController() const { return false; }
	// Stops the move the controller is making its pawn do; a player's controller makes none.
	virtual void StopMovement() {}
	// The possessed pawn is being destroyed. A player's controller stays for the next pawn; an AI's goes with it.
	virtual void PawnPendingDestroy(APawn*) {}

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();

	FRotator ControlRotation = FRotator::ZeroRotator;

private:
	TObjectPtr<APawn> Pawn;
};

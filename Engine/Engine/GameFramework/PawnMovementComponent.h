#pragma once

#include "GameFramework/MovementComponent.h"

class APawn;

// Moves a pawn: the pawn that owns the updated component, and the movement input that pawn gathered.
class UPawnMovementComponent : public UMovementComponent
{
	DECLARE_CLASS_BODY(UPawnMovementComponent, UMovementComponent)

public:
	UPawnMovementComponent();
	explicit UPawnMovementComponent(const FObjectInitializer& Initializer);

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	APawn* GetPawnOwner() const { return PawnOwner.Get(); }

	// Takes the pawn's gathered input, which becomes its last input.
	FVector ConsumeInputVector();
	// Path following asks for a velocity: it becomes this frame's movement input, scaled so that the movement's
	// own acceleration, friction and speed limit reach it (the full speed when forced).
	virtual void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed);

protected:
	TObjectPtr<APawn> PawnOwner;
};

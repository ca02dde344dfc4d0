#pragma once

#include "Components/BoxComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "Support/TestWorld.h"

// Level geometry: a box that blocks everything.
class ATestBlock : public AActor
{
	DECLARE_CLASS_BODY(ATestBlock, AActor)

public:
	ATestBlock();

	UBoxComponent* Box = nullptr;
};

// Writes down the engine calls a subclass sees, in order, with what the component held at each.
class UTestCharacterMovement : public UCharacterMovementComponent
{
	DECLARE_CLASS_BODY(UTestCharacterMovement, UCharacterMovementComponent)

public:
	explicit UTestCharacterMovement(const FObjectInitializer& Initializer) : Super(Initializer) {}

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void Crouch(bool bClientSimulation) override;
	void UnCrouch(bool bClientSimulation) override;
	bool DoJump(bool bReplayingMoves) override;
	void HandleImpact(const FHitResult& Hit, float TimeSlice, const FVector& MoveDelta) override;

	using UCharacterMovementComponent::GetSimulationTimeStep;
	using UCharacterMovementComponent::StartNewPhysics;

	TArray<FString> Log;
	// What Crouch saw: the pawn's last input and the velocity.
	FVector InputSeenByCrouch = FVector::ZeroVector;
	FVector VelocitySeenByCrouch = FVector::ZeroVector;
	// The character's jump hold time while the mode's physics ran.
	float JumpKeyHoldTimeInPhysics = -1.0f;
	TArray<int32> SimulationIterations;
	TArray<float> SimulationSteps;
	// When set, an impact while falling switches to this custom mode.
	uint8 CustomModeOnImpact = 0;
	int32 NumImpacts = 0;
	FVector LocationAtImpact = FVector::ZeroVector;

protected:
	void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode) override;
	void PhysWalking(float DeltaTime, int32 Iterations) override;
	void PhysFalling(float DeltaTime, int32 Iterations) override;
	void PhysCustom(float DeltaTime, int32 Iterations) override;
	float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const override;

private:
	void RecordPhysics(const TCHAR* Name, int32 Iterations);
};

class ATestCharacter : public ACharacter
{
	DECLARE_CLASS_BODY(ATestCharacter, ACharacter)

public:
	explicit ATestCharacter(const FObjectInitializer& Initializer);

	UTestCharacterMovement* GetTestMovement() const
	{
		return static_cast<UTestCharacterMovement*>(GetCharacterMovement());
	}
	void Landed(const FHitResult& Hit) override;
	void OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) override;
	void OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) override;
};

// A begun world with a controlled test character standing on whatever the case built.
class FCharacterTestWorld : public FTestWorld
{
public:
	FCharacterTestWorld() : FTestWorld(TEXT("/Game/Tests/CharacterTest")) {}

	// A block given by its lowest and highest corners.
	ATestBlock* AddBlock(const FVector& Min, const FVector& Max);
	// The floor: the top of a large block at Z = 0.
	ATestBlock* AddFloor(float HalfSize = 5000.0f);
	// A controlled character whose capsule base rests at BaseLocation.
	ATestCharacter* SpawnCharacter(const FVector& BaseLocation, const FRotator& Rotation = FRotator::ZeroRotator);
	// A floor and a character standing on it at the origin.
	ATestCharacter* SpawnCharacterOnFloor();
	// Frames with the same movement input each frame.
	void Walk(ATestCharacter* Character, const FVector& Input, int32 Frames, float DeltaSeconds = FrameStep);
	static float BaseZ(const ACharacter* Character);
};

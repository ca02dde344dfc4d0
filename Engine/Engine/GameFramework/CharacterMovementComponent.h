#pragma once

#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"

class ACharacter;

enum EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_Falling,
	// A subclass's own movement, told apart by the custom mode and run by PhysCustom.
	MOVE_Custom,
	MOVE_MAX
};

// What an agent of this kind can ever do, and what its movement allows now.
struct FMovementProperties
{
	bool bCanCrouch = false;
	bool bCanJump = true;
};

// The floor under the capsule, from a downward sweep or, where the sweep met an edge, a line down from the centre.
struct FFindFloorResult
{
	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	void Clear() { *this = FFindFloorResult(); }
	// Measured from the capsule's base; negative when the capsule sinks into the floor.
	float GetDistanceToFloor() const { return bLineTrace ? LineDist : FloorDist; }
	void SetFromSweep(const FHitResult& InHit, float InSweepFloorDist, bool bIsWalkableFloor);
	void SetFromLineTrace(const FHitResult& InHit, float InSweepFloorDist, float InLineDist, bool bIsWalkableFloor);

	bool bBlockingHit = false;
	bool bWalkableFloor = false;
	bool bLineTrace = false;
	float FloorDist = 0.0f;
	float LineDist = 0.0f;
	FHitResult HitResult;
};

// What stepping up onto something found under the capsule, so that walking need not look again.
struct FStepDownResult
{
	bool bComputedFloor = false;
	FFindFloorResult FloorResult;
};

// Moves a character's capsule: walking on floors, falling, jumping, crouching and a subclass's custom modes.
//
// One tick, in this order: the input the pawn gathered becomes this frame's acceleration; pending impulses;
// the crouch follows bWantsToCrouch through Crouch and UnCrouch; a pending launch; the jump input; the
// physics of the current mode, cut into sub-steps of at most MaxSimulationTimeStep and at most
// MaxSimulationIterations of them; the jump input is cleared. A subclass's own step goes before the engine's.
class UCharacterMovementComponent : public UPawnMovementComponent
{
	DECLARE_CLASS_BODY(UCharacterMovementComponent, UPawnMovementComponent)

public:
	// Shorter steps than this are not simulated.
	static constexpr float MIN_TICK_TIME = 1.e-6f;
	// The capsule floats this far above a walkable floor, so that walking never scrapes it.
	static constexpr float MIN_FLOOR_DIST = 1.9f;
	static constexpr float MAX_FLOOR_DIST = 2.4f;
	// Braking stops a velocity below this speed.
	static constexpr float BRAKE_TO_STOP_VELOCITY = 10.0f;
	// A floor touched this close to the rim of the capsule is an edge, not a floor.
	static constexpr float SWEEP_EDGE_REJECT_DISTANCE = 0.15f;

	UCharacterMovementComponent();
	explicit UCharacterMovementComponent(const FObjectInitializer& Initializer);

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	// A character's movement starts walking once it is registered.
	void OnRegister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	ACharacter* GetCharacterOwner() const { return CharacterOwner.Get(); }

	// Modes. Setting a mode sets it first and then calls OnMovementModeChanged; setting the mode it is in does
	// nothing.
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking && UpdatedComponent; }
	bool IsFalling() const { return MovementMode == MOVE_Falling && UpdatedComponent; }
	bool IsCrouching() const;

	// Speeds.
	float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	virtual float GetMaxBrakingDeceleration() const;
	float GetGravityZ() const;
	FVector GetCurrentAcceleration() const { return Acceleration; }
	// Velocity for one step: friction turns it towards the acceleration, braking slows it when there is none or
	// when it is over the mode's speed, and the acceleration never takes it past that speed.
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	bool IsExceedingMaxSpeed(float MaxSpeed) const;

	// Jumping.
	bool IsJumpAllowed() const { return NavAgentProps.bCanJump && MovementState.bCanJump; }
	// Whether the movement lets a jump start or continue now; the character adds its jump counts.
	virtual bool CanAttemptJump() const;
	virtual bool DoJump(bool bReplayingMoves);

	// Crouching. The capsule shrinks to CrouchedHalfHeight keeping its base on the ground, and stands up only
	// where the full capsule fits.
	bool CanEverCrouch() const { return NavAgentProps.bCanCrouch; }
	bool CanCrouchInCurrentState() const;
	virtual void Crouch(bool bClientSimulation = false);
	virtual void UnCrouch(bool bClientSimulation = false);

	// Impulses and launches, applied at the start of the next tick.
	void AddImpulse(FVector Impulse, bool bVelocityChange = false);
	void Launch(const FVector& LaunchVelocity);
	const FVector& GetPendingImpulseToApply() const { return PendingImpulseToApply; }
	const FVector& GetPendingLaunchVelocity() const { return PendingLaunchVelocity; }

	// Moves, stepping out of what the capsule starts inside and trying again once.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
	                              ETeleportType Teleport = ETeleportType::None);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit,
	                              ETeleportType Teleport = ETeleportType::None)
	{
		return SafeMoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
	}
	FVector GetPenetrationAdjustment(const FHitResult& Hit) const;
	bool ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);
	// Moves the rest of a blocked move along the surface hit, and along a second surface once; returns the share
	// of Time applied.
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
	                                bool bHandleImpact = false);
	virtual FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
	                                   const FHitResult& Hit) const;
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const;
	// A move ran into something; subclasses react to it.
	virtual void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.0f,
	                          const FVector& MoveDelta = FVector::ZeroVector);

	// Floors.
	void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const;
	bool IsWalkable(const FHitResult& Hit) const;
	bool IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const;
	bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint,
	                           float CapsuleRadius) const;
	float GetWalkableFloorAngle() const { return WalkableFloorAngle; }
	bool CanWalkOffLedges() const;

	// Tuning.
	UPROPERTY(EditAnywhere)
	float GravityScale = 1.0f;
	UPROPERTY(EditAnywhere)
	float MaxStepHeight = 45.0f;
	UPROPERTY(EditAnywhere)
	float JumpZVelocity = 420.0f;
	UPROPERTY(EditAnywhere)
	float GroundFriction = 8.0f;
	UPROPERTY(EditAnywhere)
	float MaxWalkSpeed = 600.0f;
	UPROPERTY(EditAnywhere)
	float MaxWalkSpeedCrouched = 300.0f;
	UPROPERTY(EditAnywhere)
	float MaxCustomMovementSpeed = 600.0f;
	UPROPERTY(EditAnywhere)
	float MaxAcceleration = 2048.0f;
	UPROPERTY(EditAnywhere)
	float BrakingDecelerationWalking = 2048.0f;
	UPROPERTY(EditAnywhere)
	float BrakingDecelerationFalling = 0.0f;
	// Scales the friction used while braking.
	UPROPERTY(EditAnywhere)
	float BrakingFrictionFactor = 2.0f;
	UPROPERTY(EditAnywhere)
	float BrakingFriction = 0.0f;
	UPROPERTY(EditAnywhere)
	bool bUseSeparateBrakingFriction = false;
	// The share of the input acceleration that works in the air.
	UPROPERTY(EditAnywhere)
	float AirControl = 0.05f;
	UPROPERTY(EditAnywhere)
	float AirControlBoostMultiplier = 2.0f;
	UPROPERTY(EditAnywhere)
	float AirControlBoostVelocityThreshold = 25.0f;
	UPROPERTY(EditAnywhere)
	float FallingLateralFriction = 0.0f;
	UPROPERTY(EditAnywhere)
	float CrouchedHalfHeight = 40.0f;
	UPROPERTY(EditAnywhere)
	float Mass = 100.0f;
	UPROPERTY(EditAnywhere)
	bool bCanWalkOffLedges = true;
	UPROPERTY(EditAnywhere)
	bool bCanWalkOffLedgesWhenCrouching = false;
	UPROPERTY(EditAnywhere)
	float MaxSimulationTimeStep = 0.05f;
	UPROPERTY(EditAnywhere)
	int32 MaxSimulationIterations = 8;
	UPROPERTY(EditAnywhere)
	float MaxDepenetrationWithGeometry = 500.0f;
	UPROPERTY(EditAnywhere)
	float MaxDepenetrationWithPawn = 100.0f;
	// Whether a character without a controller still walks; falling never needs one.
	UPROPERTY(EditAnywhere)
	bool bRunPhysicsWithNoController = false;
	// What this kind of character can ever do (content turns crouching on).
	UPROPERTY(EditAnywhere)
	FMovementProperties NavAgentProps;
	// What its movement allows now.
	FMovementProperties MovementState;

	// State.
	EMovementMode MovementMode = MOVE_Walking;
	uint8 CustomMovementMode = 0;
	FFindFloorResult CurrentFloor;
	// This frame's input as an acceleration.
	FVector Acceleration = FVector::ZeroVector;
	bool bWantsToCrouch = false;
	// Set by moves that placed the capsule rather than moving it, so the velocity is not taken from the move.
	bool bJustTeleported = false;

protected:
	// Floors and steps are judged by the face a move met, so a box's edge reports the face there.
	bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                              ETeleportType Teleport) override;
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);
	// One tick's movement after the input was taken.
	virtual void PerformMovement(float DeltaTime);
	void UpdateCharacterStateBeforeMovement(float DeltaSeconds);
	void ApplyAccumulatedForces(float DeltaSeconds);
	bool HandlePendingLaunch();
	// The input direction limited to a length of 1 and scaled to the maximum acceleration; walking and falling
	// characters ignore its vertical part.
	FVector ScaleInputAcceleration(const FVector& InputAcceleration) const;
	float ComputeAnalogInputModifier() const;

	// Physics of the modes; each runs up to the iteration bound and hands what time is left to the next mode.
	void StartNewPhysics(float DeltaTime, int32 Iterations);
	virtual void PhysWalking(float DeltaTime, int32 Iterations);
	virtual void PhysFalling(float DeltaTime, int32 Iterations);
	// A subclass's custom mode; the engine itself does nothing there.
	virtual void PhysCustom(float DeltaTime, int32 Iterations);
	// The next sub-step of RemainingTime: halves until it is short enough, and all of it on the last iteration.
	virtual float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;
	// Whether walking may run: with a controller, or without one when allowed.
	bool CanRunControlledPhysics() const;

	// Walking.
	void MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds, FStepDownResult* OutStepDown);
	FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit, bool bHitFromLineTrace) const;
	bool CanStepUp(const FHitResult& Hit) const;
	bool StepUp(const FVector& Delta, const FHitResult& InHit, FStepDownResult* OutStepDown);
	void AdjustFloorHeight();
	void StartFalling(int32 Iterations, float RemainingTime, float TimeTick, const FVector& Delta,
	                  const FVector& SubLocation);

	// Falling.
	FVector GetFallingLateralAcceleration() const;
	float BoostAirControl(float TickAirControl) const;
	void ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations);

	float GetCapsuleRadius() const;
	float GetCapsuleHalfHeight() const;

	TObjectPtr<ACharacter> CharacterOwner;

private:
	bool HasValidData() const;
	void ComputeFloorDist(const FVector& CapsuleLocation, float SweepDistance, FFindFloorResult& OutFloorResult) const;
	bool EncroachesAt(const FVector& Location, const FCollisionShape& Shape) const;
	FCollisionQueryParams MakeCapsuleQueryParams() const;

	UPROPERTY(EditAnywhere)
	float WalkableFloorAngle = 44.765f;
	// The cosine of WalkableFloorAngle, so that the floor tests compare normals without a cosine each.
	UPROPERTY(EditAnywhere)
	float WalkableFloorZ = 0.71f;
	FVector PendingImpulseToApply = FVector::ZeroVector;
	FVector PendingLaunchVelocity = FVector::ZeroVector;
};

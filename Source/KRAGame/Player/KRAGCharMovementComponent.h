#pragma once

#include "Curves/CurveFloat.h"
#include "Delegates/DelegateMacros.h"
#include "GameFramework/CharacterMovementComponent.h"

class UKRAGCharMovementComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FKRAGSlideStartedSignature, UKRAGCharMovementComponent*, MovementComponent);

// The player's movement: the engine's walking, falling and jumping, plus a slide entered by crouching on the ground
// and a wall run, a custom mode in which the airborne player sticks to a near-vertical wall without gravity and can
// jump off it.
UCLASS(Config = Engine)
class UKRAGCharMovementComponent : public UCharacterMovementComponent
{
	DECLARE_CLASS_BODY(UKRAGCharMovementComponent, UCharacterMovementComponent)

public:
	// The custom mode of the wall run; no other custom mode is used.
	static constexpr uint8 WallRunCustomMode = 1;

	UKRAGCharMovementComponent();
	explicit UKRAGCharMovementComponent(const FObjectInitializer& Initializer);
	~UKRAGCharMovementComponent() override;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	float GetMaxSpeed() const override;
	void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.0f,
	                  const FVector& MoveDelta = FVector::ZeroVector) override;
	bool DoJump(bool bReplayingMoves) override;
	bool CanAttemptJump() const override;
	void Crouch(bool bClientSimulation = false) override;
	void UnCrouch(bool bClientSimulation = false) override;

	virtual void PhysWallRun(float deltaTime, int32 Iterations);
	// The first wall within WallRunTraceDistance along Direction whose normal is near horizontal.
	bool SweepForWall(const FVector Direction, FVector& OutNormal, float& OutDistance) const;
	bool IsWallRunnable(const FHitResult& Hit) const;
	// Input near a direction along the wall is turned along it, and pulls into the wall.
	void ComputeWallRunAcceleration(const FVector NewWallNormal, FVector& InOutAcceleration, FVector& Suction) const;

	bool IsWallRunning() const
	{
		return MovementMode == MOVE_Custom && CustomMovementMode == WallRunCustomMode && UpdatedComponent;
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SlideSpeed = 250.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SlideDecayScalar = 0.5f;
	UPROPERTY(BlueprintAssignable)
	FKRAGSlideStartedSignature OnSlideStarted;
	// Also the speed the stick-time curve is read by.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WallRunSpeed = 1200.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WallRunJumpXYVelocity = 2000.0f;
	UPROPERTY(EditAnywhere)
	float WallRunAttachDuration = 2.0f;
	UPROPERTY(EditAnywhere)
	float WallRunMaxStartAngleVertical = 10.0f;
	UPROPERTY(EditAnywhere)
	float WallRunMaxStartAngleHorizontal = 50.0f;
	UPROPERTY(EditAnywhere)
	float WallRunMaxStartAngleHorizontalFOV = 50.0f;
	UPROPERTY(EditAnywhere)
	float WallRunTraceDistance = 25.0f;
	UPROPERTY(EditAnywhere)
	float WallRunStickyDecay = 10.0f;
	UPROPERTY(EditAnywhere)
	float WallRunStickyRecover = 10.0f;
	UPROPERTY(EditAnywhere)
	float WallRunStickyRecoverThresholdAngle = 10.0f;
	UPROPERTY(EditAnywhere)
	float WallRunStickyInitial = 1.0f;
	UPROPERTY(EditAnywhere)
	float WallRunNormalSmoothRate = 10.0f;
	UPROPERTY(EditAnywhere)
	float WallRunForwardSnapAngle = 60.0f;
	UPROPERTY(EditAnywhere)
	float WallRunReattachAngle = 30.0f;
	// Seconds a run can last, by speed over WallRunSpeed; empty, a run never times out.
	UPROPERTY(EditAnywhere)
	FRuntimeFloatCurve WallRunMaxStickTime;
	UPROPERTY(EditAnywhere)
	float WallRunSuction = 0.25f;

	bool bSliding = false;
	FVector SlideVelocity = FVector::ZeroVector;
	FVector WallNormal = FVector::ZeroVector;
	float WallRunStickiness = -1.0f;
	float WallRunStickTime = 1.0f;
	// 0 none, 1 airborne after a normal jump, 2 airborne after a wall jump.
	int32 WallRunState = 0;

protected:
	void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode) override;
	void PhysCustom(float deltaTime, int32 Iterations) override;

private:
	bool HasWallBehind() const;
	bool CanStartWallRun(const FVector& FlatNormal) const;
	void UpdateStickTime(float TimeStep);
	bool UpdateStickiness(const FVector& SweptNormal, float TimeStep);
};

#pragma once

#include "Collision/HitResult.h"
#include "Delegates/DelegateMacros.h"
#include "GameFramework/MovementComponent.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProjectileStopDelegate, const FHitResult&, ImpactResult);

// Flies its component along a velocity with one swept move per tick; a blocking hit stops it.
class UProjectileMovementComponent : public UMovementComponent
{
	DECLARE_CLASS_BODY(UProjectileMovementComponent, UMovementComponent)

public:
	UProjectileMovementComponent();
	explicit UProjectileMovementComponent(const FObjectInitializer& Initializer);

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	float GetMaxSpeed() const override { return MaxSpeed; }

	void SetVelocityInLocalSpace(const FVector& NewVelocity);
	void StopSimulating(const FHitResult& HitResult);
	bool IsSimulating() const { return bSimulationEnabled; }

	UPROPERTY(EditAnywhere)
	float InitialSpeed = 0.0f;
	// 0 means no limit.
	UPROPERTY(EditAnywhere)
	float MaxSpeed = 0.0f;
	UPROPERTY(EditAnywhere)
	float ProjectileGravityScale = 1.0f;
	UPROPERTY(EditAnywhere)
	bool bRotationFollowsVelocity = false;
	UPROPERTY(EditAnywhere)
	bool bInitialVelocityInLocalSpace = true;
	UPROPERTY(EditAnywhere)
	bool bSweepCollision = true;

private:
	// Beside the other fields a tick reads, ahead of the delegate.
	bool bSimulationEnabled = true;

public:
	UPROPERTY(BlueprintAssignable)
	FOnProjectileStopDelegate OnProjectileStop;

private:
	FVector LimitVelocity(const FVector& NewVelocity) const;
};

/*
 * Flies the updated component under gravity, one move per tick, until a blocking hit ends the
 * flight. InitializeComponent turns the configured Velocity into a world velocity, which
 * TickComponent then integrates, limits and applies. StopSimulating clears bSimulationEnabled, and
 * later ticks return early on it.
 */
#include "GameFramework/ProjectileMovementComponent.h"

#include "Components/SceneComponent.h"

IMPLEMENT_CLASS(UProjectileMovementComponent, "/Script/Engine")

namespace
{
constexpr float WorldGravityZ = -980.0f;
}

UProjectileMovementComponent::UProjectileMovementComponent()
    : UProjectileMovementComponent(*FObjectInitializer::GetCurrent())
{
}

UProjectileMovementComponent::UProjectileMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Along the component's forward axis unless content gives another direction.
	Velocity = FVector(1.0f, 0.0f, 0.0f);
}

void UProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// InitialSpeed replaces only the length: (0,3,4) with a speed of 500 becomes (0,300,400). At
	// 0, Velocity keeps its own length.
	if (Velocity.SizeSquared() > 0.0f && InitialSpeed > 0.0f)
	{
		Velocity = Velocity.GetSafeNormal() * InitialSpeed;
	}
	if (bInitialVelocityInLocalSpace)
	{
		// Must come before the rotation below, which would change the transform that the local
		// velocity is read through.
		SetVelocityInLocalSpace(Velocity);
	}
	if (bRotationFollowsVelocity && UpdatedComponent && !Velocity.IsNearlyZero())
	{
		UpdatedComponent->SetWorldRotation(Velocity.Rotation());
	}
	UpdateComponentVelocity();
}

void UProjectileMovementComponent::SetVelocityInLocalSpace(const FVector& NewVelocity)
{
	Velocity =
	    UpdatedComponent ? UpdatedComponent->GetComponentTransform().TransformVectorNoScale(NewVelocity) : NewVelocity;
}

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                 FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bSimulationEnabled || !UpdatedComponent || DeltaTime <= 0.0f)
	{
		return;
	}
	const FVector Gravity(0.0f, 0.0f, WorldGravityZ * ProjectileGravityScale);
	const FVector OldVelocity = Velocity;
	Velocity = LimitVelocity(OldVelocity + Gravity * DeltaTime);
	// Averaging the old and new velocity is exact under constant gravity. From rest, at gravity
	// scale 1 and 0.1 seconds, the speed becomes -98 and the move -4.9.
	const FVector MoveDelta = (OldVelocity + Velocity) * (0.5f * DeltaTime);
	const FQuat NewRotation = bRotationFollowsVelocity && !Velocity.IsNearlyZero()
	                              ? Velocity.Rotation().Quaternion()
	                              : UpdatedComponent->GetComponentQuat();
	FHitResult Hit(1.0f);
	MoveUpdatedComponent(MoveDelta, NewRotation, bSweepCollision, &Hit);
	// The move may run handlers that destroy or stop this component, so both are checked again.
	if (IsValid(this) && bSimulationEnabled && Hit.bBlockingHit)
	{
		StopSimulating(Hit);
		return;
	}
	UpdateComponentVelocity();
}

void UProjectileMovementComponent::StopSimulating(const FHitResult& HitResult)
{
	bSimulationEnabled = false;
	StopMovementImmediately();
	// Told last, so listeners find the simulation off and the velocity zero.
	OnProjectileStop.Broadcast(HitResult);
}

FVector UProjectileMovementComponent::LimitVelocity(const FVector& NewVelocity) const
{
	return MaxSpeed > 0.0f ? NewVelocity.GetClampedToMaxSize(MaxSpeed) : NewVelocity;
}

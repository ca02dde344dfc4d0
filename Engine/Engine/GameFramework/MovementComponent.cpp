/*
 * Holds one scene component as the target of movement and sends moves to it through
 * MoveUpdatedComponent, which tests for a target before the overridable MoveUpdatedComponentImpl
 * runs. The target is the owner's root, picked at registration unless one was set before. Velocity
 * is plain state here: this code never moves anything by it, it only hands it to the target.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "HAL/PlatformMisc.h"

IMPLEMENT_CLASS(UMovementComponent, "/Script/Engine")

UMovementComponent::UMovementComponent() : UMovementComponent(*FObjectInitializer::GetCurrent()) {}

UMovementComponent::UMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bTickBeforeOwner = true;
	bWantsInitializeComponent = true;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	const AActor* Owner = GetOwner();
	if (!UpdatedComponent && bAutoRegisterUpdatedComponent && Owner)
	{
		SetUpdatedComponent(Owner->GetRootComponent());
	}
}

void UMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	// A second chance for an owner that had no root yet at registration; a target set since then
	// is kept.
	if (!UpdatedComponent && bAutoRegisterUpdatedComponent && Owner)
	{
		SetUpdatedComponent(Owner->GetRootComponent());
	}
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
	// Noted now so that the first prefetch step need not read the object: a primitive tells its
	// own size, another scene component counts as its whole class size, and null as 0.
	UpdatedComponentFetchSize = Primitive             ? Primitive->GetMoveFetchSize()
	                            : NewUpdatedComponent ? NewUpdatedComponent->GetClass()->GetStructureSize()
	                                                  : 0;
}

void UMovementComponent::PrefetchTickData(ETickFetchStep Step) const
{
	if (Step == ETickFetchStep::First)
	{
		// Its class is not known before it comes in: how much of it a move reads was noted when it was set.
		UpdatedComponent.Prefetch(UpdatedComponentFetchSize);
	}
	else if (const UPrimitiveComponent* Primitive = GetUpdatedPrimitive())
	{
		Primitive->PrefetchMoveData();
	}
}

UPrimitiveComponent* UMovementComponent::GetUpdatedPrimitive() const
{
	return Cast<UPrimitiveComponent>(UpdatedComponent.Get());
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
	return UpdatedComponent && MoveUpdatedComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
}

bool UMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult* OutHit, ETeleportType Teleport)
{
	// The target is used unchecked, so calls have to come through MoveUpdatedComponent.
	return UpdatedComponent->MoveComponent(Delta, NewRotation, bSweep, OutHit, EMoveComponentFlags::None, Teleport);
}

void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent)
	{
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	// Without this the component would go on reporting its old velocity.
	UpdateComponentVelocity();
}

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
	if (!UpdatedComponent && bAutoRegisterUpdatedComponent && Owner)
	{
		SetUpdatedComponent(Owner->GetRootComponent());
	}
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

void UMovementComponent::PrefetchTickData(ETickFetchStep Step) const
{
	if (Step == ETickFetchStep::First)
	{
		// Its class is not known before it comes in; no moved component is larger than a primitive one by much.
		UpdatedComponent.Prefetch(sizeof(UPrimitiveComponent));
	}
	else if (const UPrimitiveComponent* Primitive = GetUpdatedPrimitive())
	{
		Primitive->PrefetchSceneEntry();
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
	UpdateComponentVelocity();
}

#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine")

UActorComponent::UActorComponent() : Owner(GetTypedOuter<AActor>()) {}

UActorComponent::UActorComponent(const FObjectInitializer& Initializer)
    : Super(Initializer), Owner(GetTypedOuter<AActor>())
{
}

UWorld* UActorComponent::GetWorld() const
{
	const AActor* Owner = GetOwner();
	// Sounds, effects and decals spawned into the world itself have no actor: they live in their outer's world.
	return Owner ? Owner->GetWorld() : Super::GetWorld();
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// A component made inside an actor belongs to it from the start, in creation order.
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered)
	{
		return;
	}
	bRegistered = true;
	if (bAutoActivate)
	{
		bIsActive = true;
	}
	OnRegister();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	Owner->AddOwnedComponent(this);
	// A component added to an actor that already plays catches up with it.
	if (Owner->HasActorBegunPlay() && !bHasBegunPlay)
	{
		if (bWantsInitializeComponent)
		{
			InitializeComponent();
		}
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	OnUnregister();
	bRegistered = false;
}

void UActorComponent::DestroyComponent()
{
	if (bIsBeingDestroyed)
	{
		return;
	}
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkPendingKill();
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
	PrimaryComponentTick.Start();
	// A ticking component added to an actor that plays may be the first thing of it that ticks.
	AActor* Owner = GetOwner();
	UWorld* World = Owner && PrimaryComponentTick.bCanEverTick && Owner->HasActorBegunPlay() ? GetWorld() : nullptr;
	if (World)
	{
		World->AddTicker(Owner);
	}
}

void UActorComponent::EndPlay(EEndPlayReason::Type)
{
	bHasBegunPlay = false;
	PrimaryComponentTick.SetTickFunctionEnable(false);
}

void UActorComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*) {}

void UActorComponent::PrefetchTickData(ETickFetchStep) const {}

void UActorComponent::Activate(bool)
{
	bIsActive = true;
}

void UActorComponent::Deactivate()
{
	bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::RunTick(float DeltaSeconds, ELevelTick TickType)
{
	float TickDelta = 0.0f;
	if (bRegistered && bHasBegunPlay && IsComponentTickEnabled() &&
	    PrimaryComponentTick.ConsumeFrame(DeltaSeconds, TickDelta))
	{
		TickComponent(TickDelta, TickType, &PrimaryComponentTick);
	}
}

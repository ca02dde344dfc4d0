/*
 * Holds a decal's material and removes the decal after a set time. SetFadeOut turns its delay and
 * duration into one timer in the world's timer manager; when that fires, HandleLifeSpanExpired
 * destroys the component and, if asked, its owner.
 */
#include "Components/DecalComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UDecalComponent, "/Script/Engine")

UDecalComponent::UDecalComponent() : UDecalComponent(*FObjectInitializer::GetCurrent()) {}

UDecalComponent::UDecalComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UDecalComponent::SetDecalMaterial(UMaterialInterface* NewDecalMaterial)
{
	DecalMaterial = NewDecalMaterial;
}

UMaterialInstanceDynamic* UDecalComponent::CreateDynamicMaterialInstance()
{
	if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(DecalMaterial.Get()))
	{
		return Existing;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(DecalMaterial.Get(), this);
	// Stored back so that the next call finds it in the cast above and returns the same instance.
	DecalMaterial = Instance;
	return Instance;
}

void UDecalComponent::SetFadeOut(float StartDelay, float Duration, bool DestroyOwnerAfterFade)
{
	FadeStartDelay = StartDelay;
	FadeDuration = Duration;
	bDestroyOwnerAfterFade = DestroyOwnerAfterFade;
	// A delay of 5 and a duration of 2 arm the timer for 7 seconds; a sum of 0 clears it.
	SetLifeSpan(FadeStartDelay + FadeDuration);
}

void UDecalComponent::SetFadeIn(float StartDelay, float Duration)
{
	FadeInStartDelay = StartDelay;
	FadeInDuration = Duration;
}

void UDecalComponent::SetLifeSpan(float LifeSpan)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (LifeSpan > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_DestroyDecalComponent, this,
		                                  &UDecalComponent::HandleLifeSpanExpired, LifeSpan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_DestroyDecalComponent);
	}
}

void UDecalComponent::OnUnregister()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(TimerHandle_DestroyDecalComponent);
	}
	Super::OnUnregister();
}

void UDecalComponent::HandleLifeSpanExpired()
{
	// The owner is fetched before the component is destroyed. A life span set without any fade-out
	// times spares the owner, even with the flag set.
	AActor* Owner = GetOwner();
	const bool bFadedOut = FadeDuration > 0.0f || FadeStartDelay > 0.0f;
	DestroyComponent();
	if (Owner && bDestroyOwnerAfterFade && bFadedOut)
	{
		Owner->Destroy();
	}
}

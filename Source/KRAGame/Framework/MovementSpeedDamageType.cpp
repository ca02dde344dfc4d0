/*
 * Scales the victim's MaxWalkSpeed on a hit and sets a one-shot timer that divides the same factor
 * out again. No original speed is stored: with 600, hits of 0.5 and 0.8 give 300 then 240, and
 * their timers bring back 480 then 600.
 */
#include "Framework/MovementSpeedDamageType.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "KRAGame.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UMovementSpeedDamageType, KRAGAME_PACKAGE)

void UMovementSpeedDamageType::OnApplied(TWeakObjectPtr<AActor> Victim) const
{
	Super::OnApplied(Victim);
	const AActor* Target = Victim.Get();
	UCharacterMovementComponent* Movement =
	    Target ? Target->FindComponentByClass<UCharacterMovementComponent>() : nullptr;
	UWorld* World = Target ? Target->GetWorld() : nullptr;
	// A slow that could not be undone (no timer, or no speed to divide back) would last for good: leave it out.
	if (!Movement || !World || MovementSpeedMultiplier == 0.0f || MovementSpeedDuration <= 0.0f)
	{
		return;
	}
	Movement->MaxWalkSpeed *= MovementSpeedMultiplier;
	FTimerHandle RestoreTimer;
	World->GetTimerManager().SetTimer(
	    RestoreTimer,
	    FTimerDelegate::CreateStatic(&UMovementSpeedDamageType::RestoreMovementSpeed, Victim, MovementSpeedMultiplier),
	    MovementSpeedDuration, false);
}

void UMovementSpeedDamageType::RestoreMovementSpeed(TWeakObjectPtr<AActor> Victim, float Multiplier)
{
	const AActor* Target = Victim.Get();
	UCharacterMovementComponent* Movement =
	    Target ? Target->FindComponentByClass<UCharacterMovementComponent>() : nullptr;
	if (!Movement)
	{
		return;
	}
	Movement->MaxWalkSpeed /= Multiplier;
}

/*
 * Attaches a damage type's particles to the actor it was applied to and picks the colour of the
 * damage number, fixed or random. Both read only the type's settings; a random colour also
 * advances the shared stream by three draws.
 */
#include "Framework/KRAGDamageType.h"

#include "Framework/RandomUtils.h"
#include "GameFramework/Actor.h"
#include "KRAGame.h"
#include "Niagara/NiagaraFunctionLibrary.h"
#include "Niagara/NiagaraSystem.h"

IMPLEMENT_CLASS(UKRAGDamageType, KRAGAME_PACKAGE)

void UKRAGDamageType::OnApplied(TWeakObjectPtr<AActor> Victim) const
{
	const AActor* Target = Victim.Get();
	if (!Target || !ParticleSystem)
	{
		return;
	}
	UNiagaraFunctionLibrary::SpawnSystemAttached(ParticleSystem.Get(), Target->GetRootComponent(), NAME_None,
	                                             FVector::ZeroVector, FRotator::ZeroRotator,
	                                             EAttachLocation::SnapToTarget, true, true, ENCPoolMethod::None, true);
}

void UKRAGDamageType::OnKill(TWeakObjectPtr<AActor>) const {}

FLinearColor UKRAGDamageType::GetDamageTextColor() const
{
	if (!bRandomizeDamageNumberColor)
	{
		return DamageNumberColor;
	}
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	const float F1 = Stream.GetFraction();
	const float F2 = Stream.GetFraction();
	const float F3 = Stream.GetFraction();
	// The stream never yields three zeros in a row, so the strongest channel is positive and becomes 1.
	const float Strongest = FMath::Max3(F1, F2, F3);
	// Dividing by the strongest channel gives full brightness: draws of 0.2, 0.4 and 0.8 become
	// red 1, green 0.5 and blue 0.25, as the third draw is red.
	return FLinearColor(F3 / Strongest, F2 / Strongest, F1 / Strongest, 1.0f);
}

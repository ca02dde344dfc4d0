#include "Framework/DOTDamageType.h"

#include "Framework/HealthComponent.h"
#include "GameFramework/Actor.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UDOTDamageType, KRAGAME_PACKAGE)

void UDOTDamageType::OnApplied(TWeakObjectPtr<AActor> Victim) const
{
	Super::OnApplied(Victim);
	const AActor* Target = Victim.Get();
	UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	if (!Health)
	{
		return;
	}
	// The fixed colour, even when the hit's own number is randomised, so the over-time numbers read as one effect.
	Health->AddDamageOverTime(DamagePerSecond, DamageDuration, DamageNumberColor);
}

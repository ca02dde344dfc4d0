#include "Framework/StunDamageType.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UStunDamageType, KRAGAME_PACKAGE)

void UStunDamageType::OnApplied(TWeakObjectPtr<AActor> Victim) const
{
	Super::OnApplied(Victim);
}

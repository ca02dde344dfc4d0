#pragma once

#include "Framework/KRAGDamageType.h"
#include "Templates/SubclassOf.h"

// A damage type that leaves an actor where its victim died.
UCLASS()
class USpawnActorOnKillDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(USpawnActorOnKillDamageType, UKRAGDamageType)

public:
	void OnKill(TWeakObjectPtr<AActor> Victim) const override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TSubclassOf<AActor> ActorClass;
};

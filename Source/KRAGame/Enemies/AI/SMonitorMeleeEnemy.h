#pragma once

#include "Enemies/AI/SMonitorBaseEnemy.h"

// The drill's states: it attacks once the player stands right ahead within its reach, and stands still and blind
// through a hit-stop.
UCLASS(Config = Game)
class USMonitorMeleeEnemy : public USMonitorBaseEnemy
{
	DECLARE_CLASS_BODY(USMonitorMeleeEnemy, USMonitorBaseEnemy)

public:
	void Seek(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void Damaged(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	FString GetStaticDescription() const override;
};

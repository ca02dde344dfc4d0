#pragma once

#include "Enemies/AI/SMonitorBaseEnemy.h"

// The speed enemy's states: it runs at the player with its facing on and stops to jump once within reach. It keeps
// no hit-stop of its own; its tree takes it out of one.
UCLASS()
class USMonitorSpeedEnemy : public USMonitorBaseEnemy
{
	DECLARE_CLASS_BODY(USMonitorSpeedEnemy, USMonitorBaseEnemy)

public:
	void Seek(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	FString GetStaticDescription() const override;
};

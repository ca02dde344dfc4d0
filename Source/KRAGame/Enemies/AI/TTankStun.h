#pragma once

#include "BehaviorTree/BTTaskNode.h"

// A stunned enemy spins on the spot in a random direction, its turret turning against its body, until the tree
// takes the task away.
UCLASS()
class UTTankStun : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTTankStun, UBTTaskNode)

public:
	UTTankStun();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	FString GetStaticDescription() const override;

	// Degrees per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SpinSpeed = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RandomDeviation = 0.0f;

private:
	struct FTankStunMemory
	{
		float SpinRate;
	};

	// Facing and turret aiming go off while the enemy spins and come back after.
	static void SetAiming(UBehaviorTreeComponent& OwnerComp, bool bEnabled);
};

#pragma once

#include "BehaviorTree/BTTaskNode.h"

class ASpeedEnemy;

// The runner leaps at the player's eyes and lands on whatever it is about to meet first once the delay has passed;
// only the player as that obstacle is hurt.
UCLASS()
class UTJumpAttack : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTJumpAttack, UBTTaskNode)

public:
	UTJumpAttack();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// Whether the runner meets something within two frames of its motion, damaging the player when it is that.
	bool CheckCollision(ASpeedEnemy* Enemy, float DeltaSeconds) const;

	// Seconds after the launch in which nothing ends the jump, so the floor it leaps from does not.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CollisionCheckDelay = 0.0f;

private:
	struct FJumpAttackMemory
	{
		float Elapsed;
	};
};

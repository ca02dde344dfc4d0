#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "Delegates/DelegateHandle.h"
#include "Engine/TimerHandle.h"
#include "Navigation/PathFollowingComponent.h"

// Drives a tracked enemy to the player on a timer of rolled intervals until a move ends.
UCLASS(Config = Game)
class UT_TankMove : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UT_TankMove, UBTTaskNode)

public:
	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	FString GetStaticDescription() const override;

	void MoveToPlayer(uint8* NodeMemory) const;
	void HandleMoveRequestFinished(FAIRequestID RequestID, const FPathFollowingResult& Result, uint8* NodeMemory) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DirectionChangeTimer = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RandomDeviation = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AcceptanceRadius = 0.0f;

private:
	struct FTimedTankMoveMemory
	{
		UBehaviorTreeComponent* OwnerComp;
		FTimerHandle TimerHandle;
		FDelegateHandle MoveFinishedHandle;
	};

	float RollMoveInterval() const;
	// The task's timer and move callback end with it, so nothing of it moves the tank or finishes it again.
	void StopTracking(FTimedTankMoveMemory& Memory) const;
};

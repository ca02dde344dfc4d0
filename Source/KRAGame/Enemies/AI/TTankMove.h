#pragma once

#include "AITypes.h"
#include "BehaviorTree/BTTaskNode.h"

class AAIController;
class APawn;

// Drives a tracked enemy towards the player, re-targeting at a rolled interval until a move ends, or once to a
// point in front of the player.
UCLASS(Config = Game)
class UTTankMove : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTTankMove, UBTTaskNode)

public:
	UTTankMove();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	FString GetStaticDescription() const override;

	void MoveTowardsPlayer(UBehaviorTreeComponent& OwnerComp) const;
	void MoveAwayFromPlayer(UBehaviorTreeComponent& OwnerComp) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DirectionChangeDuration = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RandomDeviation = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AcceptanceRadius = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAwayFromPlayer = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DistanceFromPlayer = 0.0f;

private:
	struct FTankMoveMemory
	{
		float TimeUntilMove;
	};

	// The controller that moves the tank, and the player it moves by; none without a player (the task waits on) or
	// without a controller (the task has failed).
	AAIController* GetMover(UBehaviorTreeComponent& OwnerComp, APawn*& OutPlayer) const;
	float RollMoveInterval() const;
	// The task now ends with the move just requested, whose id the request result names.
	void WaitForMove(UBehaviorTreeComponent& OwnerComp, FAIRequestID MoveId) const;
};

#pragma once

#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Enemies/EnemyState.h"

class APawn;

// The enemy's state machine on its blackboard. Each tick counts a stun down, turns a fresh hit into a hit-stop and
// then does the work of the state it found, so a change made on one tick is acted on at the next.
UCLASS(Abstract)
class USMonitorBaseEnemy : public UBTService
{
	DECLARE_CLASS_BODY(USMonitorBaseEnemy, UBTService)

public:
	USMonitorBaseEnemy();

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	uint16 GetInstanceMemorySize() const override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	virtual void Seek(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void Attack(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void Strafe(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void Retreat(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void Stunned(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	virtual void Damaged(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FBlackboardKeySelector EnemyStateKey;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FBlackboardKeySelector DamagedFlagKey;
	// Seconds of stun left.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FBlackboardKeySelector StunnedFlagKey;
	// Seconds the enemy stands still after a hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HitstopDuration = 0.0f;

protected:
	struct FMonitorMemory
	{
		// The last of Seek, Attack and Strafe that ran: where a stun returns to.
		uint8 LastState;
		float HitstopTime;
	};

	static FMonitorMemory& GetMonitorMemory(uint8* NodeMemory);
	void SetState(UBehaviorTreeComponent& OwnerComp, EEnemyState State) const;
	// Counts the hit-stop on; true once it has lasted HitstopDuration.
	bool AdvanceHitstop(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const;
	// The description the tree shows, with the state key's and the damaged key's names in Format.
	FString DescribeKeys(const TCHAR* Format) const;
	static APawn* GetPlayer(const UBehaviorTreeComponent& OwnerComp);

private:
	void Dispatch(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, uint8 State, float DeltaSeconds);
};

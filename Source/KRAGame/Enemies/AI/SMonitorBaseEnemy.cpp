/*
 * Runs an enemy's state machine as a behaviour tree service, with the current state, the damaged
 * flag and the stun time on the blackboard, and the last working state and the hit-stop clock in
 * node memory. Each tick reads the three keys first, then updates the stun or the hit, and finally
 * passes the state read at the start to one handler. The handlers here are empty; subclasses
 * override those they need and request a change through SetState.
 */
#include "Enemies/AI/SMonitorBaseEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_ABSTRACT_CLASS(USMonitorBaseEnemy, KRAGAME_PACKAGE)

namespace
{
// Gives the word invalid when the key resolved to another type, so a wrongly set key shows up in
// the node's description.
FString KeyNameOfType(const FBlackboardKeySelector& Key, EBlackboardKeyType Type)
{
	return Key.SelectedKeyType == Type ? Key.SelectedKeyName.ToString() : FString(TEXT("invalid"));
}
} // namespace

USMonitorBaseEnemy::USMonitorBaseEnemy() = default;

void USMonitorBaseEnemy::InitializeFromAsset(UBehaviorTree& Asset)
{
	if (const UBlackboardData* Blackboard = Asset.BlackboardAsset.Get())
	{
		// Resolving against the asset's blackboard fills in each selector's key type, which
		// DescribeKeys compares later.
		EnemyStateKey.ResolveSelectedKey(*Blackboard);
		DamagedFlagKey.ResolveSelectedKey(*Blackboard);
		StunnedFlagKey.ResolveSelectedKey(*Blackboard);
	}
}

uint16 USMonitorBaseEnemy::GetInstanceMemorySize() const
{
	// The tree reserves this many bytes for the node in each running tree, so every enemy has its
	// own LastState and hit-stop clock.
	return sizeof(FMonitorMemory);
}

void USMonitorBaseEnemy::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return;
	}
	FMonitorMemory& Memory = GetMonitorMemory(NodeMemory);
	const uint8 State = Blackboard->GetValueAsEnum(EnemyStateKey.SelectedKeyName);
	const float StunTime = Blackboard->GetValueAsFloat(StunnedFlagKey.SelectedKeyName);
	const bool bDamaged = Blackboard->GetValueAsBool(DamagedFlagKey.SelectedKeyName);
	if (StunTime > 0.0f)
	{
		Blackboard->SetValueAsFloat(StunnedFlagKey.SelectedKeyName, StunTime - DeltaSeconds);
		// With 0.05 seconds left and a tick of 0.1 the value drops to -0.05, is put back to 0 and
		// the state returns to LastState. With 0.3 left it becomes 0.2 and Stunned is written
		// again.
		if (!(Blackboard->GetValueAsFloat(StunnedFlagKey.SelectedKeyName) > 0.0f))
		{
			Blackboard->SetValueAsFloat(StunnedFlagKey.SelectedKeyName, 0.0f);
			Blackboard->SetValueAsEnum(EnemyStateKey.SelectedKeyName, Memory.LastState);
		}
		else
		{
			SetState(OwnerComp, EEnemyState::Stunned);
		}
	}
	else if (bDamaged)
	{
		// The damaged flag outlasts a stun, so a hit taken while stunned becomes a hit-stop once it is over.
		SetState(OwnerComp, EEnemyState::Damaged);
		// A new hit starts the count from zero, even when a hit-stop is already running.
		Memory.HitstopTime = 0.0f;
		// Clearing the flag makes a hit count once; left set, it would zero the clock at each tick
		// and the hit-stop could not build up.
		Blackboard->SetValueAsBool(DamagedFlagKey.SelectedKeyName, false);
	}
	Dispatch(OwnerComp, NodeMemory, State, DeltaSeconds);
}

void USMonitorBaseEnemy::Dispatch(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, uint8 State, float DeltaSeconds)
{
	FMonitorMemory& Memory = GetMonitorMemory(NodeMemory);
	switch (static_cast<EEnemyState>(State))
	{
	case EEnemyState::Seek:
		Seek(OwnerComp, NodeMemory, DeltaSeconds);
		break;
	case EEnemyState::Attack:
		Attack(OwnerComp, NodeMemory, DeltaSeconds);
		break;
	case EEnemyState::Strafe:
		Strafe(OwnerComp, NodeMemory, DeltaSeconds);
		break;
	// Stunned and Damaged return before LastState is written, so it keeps the state from before
	// the interruption: Seek, then Damaged, then Stunned still leaves Seek to go back to.
	case EEnemyState::Stunned:
		Stunned(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	case EEnemyState::Damaged:
		Damaged(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	default:
		return;
	}
	Memory.LastState = State;
}

void USMonitorBaseEnemy::Seek(UBehaviorTreeComponent&, uint8*, float) {}

void USMonitorBaseEnemy::Attack(UBehaviorTreeComponent&, uint8*, float) {}

void USMonitorBaseEnemy::Strafe(UBehaviorTreeComponent&, uint8*, float) {}

void USMonitorBaseEnemy::Retreat(UBehaviorTreeComponent&, uint8*, float) {}

void USMonitorBaseEnemy::Stunned(UBehaviorTreeComponent&, uint8*, float) {}

void USMonitorBaseEnemy::Damaged(UBehaviorTreeComponent&, uint8*, float) {}

USMonitorBaseEnemy::FMonitorMemory& USMonitorBaseEnemy::GetMonitorMemory(uint8* NodeMemory)
{
	return *CastInstanceNodeMemory<FMonitorMemory>(NodeMemory);
}

void USMonitorBaseEnemy::SetState(UBehaviorTreeComponent& OwnerComp, EEnemyState State) const
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsEnum(EnemyStateKey.SelectedKeyName, static_cast<uint8>(State));
	}
}

bool USMonitorBaseEnemy::AdvanceHitstop(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const
{
	FMonitorMemory& Memory = GetMonitorMemory(NodeMemory);
	// With a duration of 0.25 and ticks of 0.1 the clock reaches 0.1, 0.2 and 0.3, so the third
	// call returns true.
	Memory.HitstopTime += DeltaSeconds;
	if (AAIController* Controller = EnemyTreeContext::GetController(OwnerComp))
	{
		// Stopping on each call also cancels a move that began after the hit.
		Controller->StopMovement();
	}
	return Memory.HitstopTime >= HitstopDuration;
}

FString USMonitorBaseEnemy::DescribeKeys(const TCHAR* Format) const
{
	const FString StateKey = KeyNameOfType(EnemyStateKey, EBlackboardKeyType::Enum);
	const FString DamagedKey = KeyNameOfType(DamagedFlagKey, EBlackboardKeyType::Bool);
	// Format must take two strings and then a float, in that order.
	return FString::Printf(Format, *StateKey, *DamagedKey, HitstopDuration);
}

APawn* USMonitorBaseEnemy::GetPlayer(const UBehaviorTreeComponent& OwnerComp)
{
	return UGameplayStatics::GetPlayerPawn(&OwnerComp, 0);
}

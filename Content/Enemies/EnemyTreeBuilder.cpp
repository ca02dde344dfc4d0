/*
 * Assembles enemy behaviour trees in code from branches that are each tied to one enemy state.
 * Build hangs a sequence for each listed branch under a root selector, and the branch's filler
 * adds that sequence's tasks in running order. The state key links the parts: the decorators
 * compare it, ConfigureMonitor points the monitor at it, and ChangeState's task receives it.
 * BuildTurretTree shows the whole path: create the monitor, configure it, then pass it to Build
 * with five fillers.
 */
#include "Enemies/EnemyTreeBuilder.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Enemies/AI/SMonitorBaseEnemy.h"
#include "Enemies/AI/SMonitorRangedEnemy.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/AI/TRangedAttack.h"
#include "Enemies/AI/TTankMove.h"
#include "Enemies/AI/TTankStrafe.h"
#include "Enemies/AI/TTankStun.h"
#include "Enemies/BTT_StopMoving.h"

namespace
{
// Longer than any state lasts: the state decorator ends the wait.
constexpr float StateWaitTime = 1000.0f;
// Seconds between runs of the monitor service, so about ten a second.
constexpr float MonitorInterval = 0.1f;
constexpr float SeekPause = 0.25f;
constexpr float StrafeChangeDuration = 1.5f;
constexpr float StrafeDistance = 300.0f;
constexpr float StrafeRetryAmount = 100.0f;
constexpr float StrafeAcceptanceRadius = 30.0f;
constexpr float StunSpinSpeed = 360.0f;
constexpr float StunSpinDeviation = 90.0f;
// A selector tries its children from first to last, so this order is the priority of the states.
// Build skips a branch whose state is not listed here, so a new state needs an entry too.
const EEnemyState BranchOrder[] = {EEnemyState::Stunned, EEnemyState::Damaged, EEnemyState::Attack, EEnemyState::Strafe,
                                   EEnemyState::Seek};

UBTDecorator_Blackboard* MakeStateDecorator(UBehaviorTree& Tree, EEnemyState State)
{
	UBTDecorator_Blackboard* Decorator = NewObject<UBTDecorator_Blackboard>(&Tree);
	Decorator->BlackboardKey = FBlackboardKeySelector(EnemyTreeBuilder::EnemyStateKeyName);
	Decorator->ArithmeticOperation = EArithmeticKeyOperation::Equal;
	// The decorator compares the key as an integer, so the enum's number is stored rather than its
	// name.
	Decorator->IntValue = static_cast<int32>(State);
	// Both ends this branch when the state leaves it and interrupts lower branches when the state
	// enters it. A change from Seek to Stunned thus cuts the drive short and starts the stun
	// branch.
	Decorator->FlowAbortMode = EBTFlowAbortMode::Both;
	return Decorator;
}

// Fires an attack's bursts, then strafes.
void FireBursts(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	// A sequence moves on only after a child succeeds, so the state changes after the attack task
	// has finished. If that task fails, the state is left as it was.
	Branch.AddChild(NewObject<UTRangedAttack>(&Tree));
	EnemyTreeBuilder::ChangeState(Tree, Branch, EEnemyState::Strafe);
}

// Slides sideways to points in sight of the player until the state changes.
void StrafeInSight(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	UTTankStrafe* Strafe = NewObject<UTTankStrafe>(&Tree);
	Strafe->DirectionChangeDuration = StrafeChangeDuration;
	Strafe->AcceptanceRadius = StrafeAcceptanceRadius;
	Strafe->bRequiresLOS = true;
	Strafe->StrafeDistance = StrafeDistance;
	Strafe->StrafeRetryAmount = StrafeRetryAmount;
	Branch.AddChild(Strafe);
}

// Spins the turret on the spot, its gun off the player, until the stun wears off.
void SpinWhileStunned(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	UTTankStun* Stun = NewObject<UTTankStun>(&Tree);
	Stun->SpinSpeed = StunSpinSpeed;
	Stun->RandomDeviation = StunSpinDeviation;
	Branch.AddChild(Stun);
}
} // namespace

const FName EnemyTreeBuilder::EnemyStateKeyName(TEXT("EnemyState"));
const FName EnemyTreeBuilder::DamagedKeyName(TEXT("Damaged"));
const FName EnemyTreeBuilder::StunTimeKeyName(TEXT("StunTime"));

void EnemyTreeBuilder::ConfigureMonitor(USMonitorBaseEnemy& Monitor, float Interval, float HitstopDuration)
{
	Monitor.EnemyStateKey = FBlackboardKeySelector(EnemyStateKeyName);
	Monitor.DamagedFlagKey = FBlackboardKeySelector(DamagedKeyName);
	Monitor.StunnedFlagKey = FBlackboardKeySelector(StunTimeKeyName);
	Monitor.HitstopDuration = HitstopDuration;
	Monitor.Interval = Interval;
	// No deviation, so the interval is kept as given instead of varying around it.
	Monitor.RandomDeviation = 0.0f;
}

void EnemyTreeBuilder::Build(UBehaviorTree& Tree, USMonitorBaseEnemy& Monitor, const TArray<FBranch>& Branches)
{
	UBTComposite_Selector* Root = NewObject<UBTComposite_Selector>(&Tree);
	// On the root the service stays active whichever branch is running.
	Root->AddService(&Monitor);
	for (const EEnemyState State : BranchOrder)
	{
		// Two branches given for the same state are both added, in the order the caller listed
		// them.
		for (const FBranch& Filler : Branches)
		{
			if (Filler.State != State)
			{
				continue;
			}
			UBTComposite_Sequence* Branch = NewObject<UBTComposite_Sequence>(&Tree);
			// Fillers run here, while the tree is being built, and not each time the branch
			// starts.
			Filler.Fill(Tree, *Branch);
			Root->AddChild(Branch, {MakeStateDecorator(Tree, State)});
		}
	}
	Tree.RootNode = Root;
	// The key names above are looked up in this blackboard, so they must match the names of its
	// keys.
	Tree.BlackboardAsset = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/Enemies/BB_Enemy.BB_Enemy"));
}

void EnemyTreeBuilder::BuildTurretTree(UBehaviorTree& Tree, float HitstopDuration, const FSeekValues& Seek)
{
	USMonitorRangedEnemy* Monitor = NewObject<USMonitorRangedEnemy>(&Tree);
	ConfigureMonitor(*Monitor, MonitorInterval, HitstopDuration);
	Build(Tree, *Monitor,
	      {{EEnemyState::Stunned, SpinWhileStunned},
	       {EEnemyState::Damaged, WaitForStateChange},
	       {EEnemyState::Attack, FireBursts},
	       {EEnemyState::Strafe, StrafeInSight},
	       {EEnemyState::Seek, SeekPlayer(Seek)}});
}

void EnemyTreeBuilder::WaitForStateChange(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	// The stop has to come first, as the wait then holds the sequence for its whole duration.
	StopMoving(Tree, Branch);
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(&Tree);
	Wait->WaitTime = StateWaitTime;
	Branch.AddChild(Wait);
}

void EnemyTreeBuilder::StopMoving(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
{
	Branch.AddChild(NewObject<UBTT_StopMoving>(&Tree));
}

EnemyTreeBuilder::FBranchFiller EnemyTreeBuilder::SeekPlayer(const FSeekValues& Values)
{
	// Values is captured by copy because the filler runs later, from Build, when the caller's
	// reference may no longer be valid.
	return [Values](UBehaviorTree& Tree, UBTComposite_Sequence& Branch)
	{
		UTTankMove* Move = NewObject<UTTankMove>(&Tree);
		Move->DirectionChangeDuration = Values.DirectionChangeDuration;
		Move->RandomDeviation = Values.RandomDeviation;
		Move->AcceptanceRadius = Values.AcceptanceRadius;
		Branch.AddChild(Move);
		UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(&Tree);
		Wait->WaitTime = SeekPause;
		Branch.AddChild(Wait);
	};
}

void EnemyTreeBuilder::ChangeState(UBehaviorTree& Tree, UBTComposite_Sequence& Branch, EEnemyState State)
{
	UTChangeEnemyState* Change = NewObject<UTChangeEnemyState>(&Tree);
	Change->EnemyStateKey = FBlackboardKeySelector(EnemyStateKeyName);
	Change->NewState = State;
	Branch.AddChild(Change);
}

#pragma once

#include "Enemies/EnemyState.h"
#include "UObject/AssetRegistry.h"

class UBehaviorTree;
class UBTComposite_Sequence;
class USMonitorBaseEnemy;

// Builds the enemies' behaviour trees: a selector under the kind's monitor service, with one branch for each state
// the kind acts in, behind a decorator on the state key that aborts both ways. Branches run in the order stunned,
// damaged, attack, strafe, seek, so a kind's tree takes further branches in their place.
namespace EnemyTreeBuilder
{
// Fills the sequence that runs while the enemy is in its state.
using FBranchFiller = TFunction<void(UBehaviorTree& Tree, UBTComposite_Sequence& Branch)>;

struct FBranch
{
	EEnemyState State;
	FBranchFiller Fill;
};

// How a kind closes in on the player: how often it turns to where the player is now, and how near it drives.
struct FSeekValues
{
	float DirectionChangeDuration;
	float RandomDeviation;
	float AcceptanceRadius;
};

extern const FName EnemyStateKeyName;
extern const FName DamagedKeyName;
extern const FName StunTimeKeyName;

// The monitor's keys are the enemy blackboard's.
void ConfigureMonitor(USMonitorBaseEnemy& Monitor, float Interval, float HitstopDuration);
void Build(UBehaviorTree& Tree, USMonitorBaseEnemy& Monitor, const TArray<FBranch>& Branches);

// The turret enemies' tree under the ranged monitor.
void BuildTurretTree(UBehaviorTree& Tree, float HitstopDuration, const FSeekValues& Seek);

// A branch that stands still until the state changes.
void WaitForStateChange(UBehaviorTree& Tree, UBTComposite_Sequence& Branch);
// Stops the enemy where it stands.
void StopMoving(UBehaviorTree& Tree, UBTComposite_Sequence& Branch);
// Drives towards the player, turning to where the player has gone at the kind's interval, and stands a moment on
// arrival before driving on.
FBranchFiller SeekPlayer(const FSeekValues& Values);
// A task that puts the enemy into State.
void ChangeState(UBehaviorTree& Tree, UBTComposite_Sequence& Branch, EEnemyState State);
} // namespace EnemyTreeBuilder

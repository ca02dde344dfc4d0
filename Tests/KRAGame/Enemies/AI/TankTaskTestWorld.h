#pragma once

#include "../EnemyKindTestWorld.h"

class ABP_TankEnemy;
class UBTTaskNode;

// How the task under test ended, as its tree marked it.
enum class ETankTaskOutcome : uint8
{
	Running,
	Succeeded,
	Failed
};

// The enemy arena with navigation round the enemies' side of it, and trees that mark how their task ended on the
// enemy blackboard.
class TankTaskTestWorld : public EnemyKindTestWorld
{
protected:
	using EOutcome = ETankTaskOutcome;

	static constexpr float NavigationHalfSize = 1500.0f;

	void SetUp() override;
	// Builds the navigation again round walls placed since.
	void RebuildNavigation() const;

	// A tree that runs Task, marks its success or failure, then waits.
	static UBehaviorTree* MakeOutcomeTree(UBTTaskNode* Task);
	static EOutcome GetOutcome(const APawn& Enemy);
	ABP_TankEnemy* SpawnTank(const FVector& Location, UBehaviorTree* Tree) const;

	// Where the enemy's move under way ends; none while it stands.
	static bool GetMoveGoal(const APawn& Enemy, FVector& OutGoal);
	static uint32 GetMoveId(const APawn& Enemy);

private:
	class ANavMeshBoundsVolume* Bounds = nullptr;
};

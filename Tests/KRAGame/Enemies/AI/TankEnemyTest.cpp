/*
 * Checks the tank enemy as a whole: spawned with the game's tree, it is driven by its own
 * controller through crowd path following and closes in on the player. Spawned without a tree, it
 * gets no tree component and stays idle.
 */
#include "TankTaskTestWorld.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/BP_TankEnemy.h"
#include "Enemies/TankEnemyController.h"
#include "Navigation/CrowdFollowingComponent.h"

#include <gtest/gtest.h>

namespace
{
class TankEnemyTest : public TankTaskTestWorld
{
};

TEST_F(TankEnemyTest, ItsControllerRunsItsTreeThroughTheCrowd)
{
	MovePlayer(AwayFromPlayer + FVector(800.0f, 0.0f, 0.0f));
	ABP_TankEnemy* Tank =
	    SpawnTank(AwayFromPlayer, LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/Enemies/BT_TankEnemy.BT_TankEnemy")));
	const ATankEnemyController* Controller = Cast<ATankEnemyController>(Tank->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Cast<UCrowdFollowingComponent>(Controller->GetPathFollowingComponent()), nullptr);
	// A tank whose mesh shaped the navigation would cut a hole in the ground it has to drive on.
	EXPECT_FALSE(Tank->GetStaticMeshComponent()->CanEverAffectNavigation());
	// The approach checked below therefore cannot come from the actor's own tick.
	EXPECT_FALSE(Tank->PrimaryActorTick.bCanEverTick);
	const float StartDistance = FVector::Dist(Tank->GetActorLocation(), GetPlayer()->GetActorLocation());
	RunFrames(60);
	ASSERT_NE(GetTreeComponent(*Tank), nullptr);
	EXPECT_TRUE(GetTreeComponent(*Tank)->IsRunning());
	// Within 60 frames the tank must come more than 100 units nearer, so a small shift on spawning
	// does not pass as driving.
	EXPECT_LT(FVector::Dist(Tank->GetActorLocation(), GetPlayer()->GetActorLocation()), StartDistance - 100.0f);
}

TEST_F(TankEnemyTest, WithoutATreeItStandsIdle)
{
	ABP_TankEnemy* Tank = SpawnTank(AwayFromPlayer, nullptr);
	RunFrames(2);
	EXPECT_EQ(GetTreeComponent(*Tank), nullptr);
	EXPECT_EQ(Tank->GetSpawnAreaRadius(), 64.0f);
}
} // namespace

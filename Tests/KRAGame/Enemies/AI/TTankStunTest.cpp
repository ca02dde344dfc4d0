#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/AI/TTankStun.h"
#include "Enemies/BP_RangedEnemy.h"

#include <gtest/gtest.h>

namespace
{
class TTankStunTest : public EnemyKindTestWorld
{
};

TEST_F(TTankStunTest, SpinsTheBodyOneWayAndTheTurretTheOtherUntilAborted)
{
	UTTankStun* Stun = NewObject<UTTankStun>();
	Stun->SpinSpeed = 180.0f;
	ABP_RangedEnemy* Turret = SpawnKind<ABP_RangedEnemy>(AwayFromPlayer, MakeTree({Stun}));
	EXPECT_FALSE(Turret->IsFacingEnabled());
	EXPECT_FALSE(Turret->GetRangedAttackStats()->bAimAtPlayer);
	const float BodyYaw = Turret->GetActorRotation().Yaw;
	const float TurretYaw = Turret->GetTurretMeshComponent()->GetComponentRotation().Yaw;
	RunFrames(30);
	const float BodyTurn = FMath::FindDeltaAngleDegrees(BodyYaw, Turret->GetActorRotation().Yaw);
	const float TurretTurn =
	    FMath::FindDeltaAngleDegrees(TurretYaw, Turret->GetTurretMeshComponent()->GetComponentRotation().Yaw);
	EXPECT_NEAR(FMath::Abs(BodyTurn), 90.0f, 1.0f);
	EXPECT_NEAR(TurretTurn, -BodyTurn, 1.0f);

	GetTreeComponent(*Turret)->StopLogic(TEXT("Test"));
	EXPECT_TRUE(Turret->IsFacingEnabled());
	EXPECT_TRUE(Turret->GetRangedAttackStats()->bAimAtPlayer);
	EXPECT_EQ(Stun->GetStaticDescription(), FString(TEXT("Spin Speed: 180.00\nRandom Deviation: 0.00\n")));
}
} // namespace

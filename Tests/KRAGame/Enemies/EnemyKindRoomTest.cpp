#include "AI/TankTaskTestWorld.h"

#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/HealthComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/KRAGProjectileMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
struct FKindRoomCase
{
	const char* Name;
	UClass* (*Class)();
	// How far from the player each of the two enemies is spawned, facing it.
	float Distance;
	// Long enough for the kind's tree to see the player, close in and land its attack.
	int32 AttackFrames;
	// What one landed attack takes; the player's loss is a whole number of them. 0 where attacks differ.
	float AttackDamage;
};

const FKindRoomCase KindRoomCases[] = {
    // Winds up for 0.6 s, charges into the player and strikes with its tip.
    {"Melee", &ABP_MeleeEnemy::StaticClass, 140.0f, 120, 12.0f},
    // Sees the player in range and fires bursts of plain rounds.
    {"Ranged", &ABP_RangedEnemy::StaticClass, 600.0f, 240, 10.0f},
    // Fires wide bursts of plain and explosive rounds.
    {"Large", &ABP_LargeEnemy::StaticClass, 700.0f, 300, 0.0f},
    // Runs in and jumps at the player; the jump ends on it.
    {"Speed", &ABP_SpeedEnemy::StaticClass, 400.0f, 180, 15.0f},
};

// A kill-all room with two enemies of one kind spawned near the player on the navigation, both facing it, running the
// kind's own tree.
class EnemyKindRoomTest : public TankTaskTestWorld, public ::testing::WithParamInterface<FKindRoomCase>
{
protected:
	// On the navigation, so that the kinds can seek.
	void SetUp() override
	{
		TankTaskTestWorld::SetUp();
		MovePlayer(AwayFromPlayer);
	}

	AProcGenRoom* SpawnKillAllRoom()
	{
		const FTransform Transform(AwayFromPlayer);
		AProcGenRoom* Room = GetWorld()->SpawnActorDeferred<AProcGenRoom>(AProcGenRoom::StaticClass(), Transform);
		Room->PossibleObjectives = {EProcGenRoomObjective::KillAll};
		Room->FinishSpawning(Transform);
		return Room;
	}

	ABaseEnemy* SpawnFacingPlayer(const FVector& Offset)
	{
		const FTransform Transform((-Offset).Rotation(), GetPlayer()->GetActorLocation() + Offset);
		ABaseEnemy* Enemy = GetWorld()->SpawnActorDeferred<ABaseEnemy>(GetParam().Class(), Transform);
		Enemy->SpawnEffectDuration = 0.0f;
		Enemy->FinishSpawning(Transform);
		return Enemy;
	}

	// A plain round from just ahead of the player, straight at the target.
	void Shoot(const AActor& Target) const
	{
		const FVector From = GetPlayer()->GetActorLocation();
		const FVector Direction = (Target.GetActorLocation() - From).GetSafeNormal();
		const FTransform Transform(Direction.Rotation(), From + Direction * 60.0f);
		ABP_PlainBullet* Bullet =
		    GetWorld()->SpawnActorDeferred<ABP_PlainBullet>(ABP_PlainBullet::StaticClass(), Transform);
		Bullet->SetOwner(GetPlayer());
		Bullet->SetInstigator(GetPlayer());
		Bullet->GetProjectileMovementComponent()->InitialSpeed = 3000.0f;
		Bullet->FinishSpawning(Transform);
	}

	float GetPlayerHealth() const
	{
		return GetPlayer()->FindComponentByClass<UHealthComponent>()->BP_GetCurrentHealth();
	}
};

TEST_P(EnemyKindRoomTest, EnemiesAttackThePlayerThroughTheirTreeThenFallToItsRoundsAndTheRoomCompletes)
{
	const FKindRoomCase& Case = GetParam();
	AProcGenRoom* Room = SpawnKillAllRoom();
	const float Full = GetPlayerHealth();
	const TArray<TWeakObjectPtr<ABaseEnemy>> Enemies = {SpawnFacingPlayer(FVector(Case.Distance, 0.0f, 0.0f)),
	                                                    SpawnFacingPlayer(FVector(0.0f, -Case.Distance, 0.0f))};
	RunFrames(2);
	EXPECT_EQ(Room->RemainingObjectiveCount, 2);

	RunFrames(Case.AttackFrames);
	const float Hurt = GetPlayerHealth();
	EXPECT_LT(Hurt, Full);
	if (Case.AttackDamage > 0.0f)
	{
		EXPECT_LE(Hurt, Full - Case.AttackDamage);
		EXPECT_EQ(FMath::Fmod(Full - Hurt, Case.AttackDamage), 0.0f);
	}

	// A runner's burst may take the other with it.
	for (const TWeakObjectPtr<ABaseEnemy>& Enemy : Enemies)
	{
		for (int32 Shot = 0; Shot < 40 && Enemy.IsValid(); ++Shot)
		{
			Shoot(*Enemy);
			RunFrames(6);
		}
		EXPECT_FALSE(Enemy.IsValid());
	}
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EnemyKindRoomTest, EnemyKindRoomTest, ::testing::ValuesIn(KindRoomCases),
                         [](const ::testing::TestParamInfo<FKindRoomCase>& Info) { return Info.param.Name; });
} // namespace

/*
 * Plays out a whole fight in a kill-all room: two drills attack the player, then the player shoots
 * them down. The room is spawned first and counts the drills as its remaining objectives. After
 * 120 frames the lost health is checked, then rounds are fired at each drill in turn until it is
 * gone, which must bring the room's count to zero.
 */
#include "EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/HealthComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/KRAGProjectileMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
// A kill-all room with two drills spawned close to the player, both facing it, running their own tree.
class MeleeRoomTest : public EnemyKindTestWorld
{
protected:
	AProcGenRoom* SpawnKillAllRoom()
	{
		const FTransform Transform(AwayFromPlayer);
		AProcGenRoom* Room = GetWorld()->SpawnActorDeferred<AProcGenRoom>(AProcGenRoom::StaticClass(), Transform);
		// Set before FinishSpawning, so the objective is in place when the room begins play.
		Room->PossibleObjectives = {EProcGenRoomObjective::KillAll};
		Room->FinishSpawning(Transform);
		return Room;
	}

	ABP_MeleeEnemy* SpawnDrillFacingPlayer(const FVector& Offset)
	{
		const FVector PlayerLocation = GetPlayer()->GetActorLocation();
		ABP_MeleeEnemy* Drill = SpawnKind<ABP_MeleeEnemy>(
		    PlayerLocation + Offset,
		    LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/Enemies/BT_MeleeEnemy.BT_MeleeEnemy")));
		// The offset points from player to drill, so its negation faces the player: an offset of
		// (140, 0, 0) gives a yaw of 180.
		Drill->SetActorRotation((-Offset).Rotation());
		return Drill;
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
		// Must precede FinishSpawning, because the movement component turns InitialSpeed into
		// velocity when it initializes.
		Bullet->GetProjectileMovementComponent()->InitialSpeed = 3000.0f;
		Bullet->FinishSpawning(Transform);
	}

	float GetPlayerHealth() const
	{
		return GetPlayer()->FindComponentByClass<UHealthComponent>()->BP_GetCurrentHealth();
	}
};

TEST_F(MeleeRoomTest, DrillsChargeAndStrikeThePlayerThenFallToItsRoundsAndTheRoomCompletes)
{
	AProcGenRoom* Room = SpawnKillAllRoom();
	const float Full = GetPlayerHealth();
	const TArray<ABP_MeleeEnemy*> Drills = {SpawnDrillFacingPlayer(FVector(140.0f, 0.0f, 0.0f)),
	                                        SpawnDrillFacingPlayer(FVector(0.0f, -140.0f, 0.0f))};
	EXPECT_EQ(Room->RemainingObjectiveCount, 2);

	// The monitor sees the player ahead, the drill winds up for 0.6 s, charges into it and strikes.
	RunFrames(120);
	const float Hurt = GetPlayerHealth();
	EXPECT_LE(Hurt, Full - 12.0f);
	// Damage must come in whole strikes of 12: a loss of 24 passes, a loss of 18 fails.
	EXPECT_EQ(FMath::Fmod(Full - Hurt, 12.0f), 0.0f);

	for (ABP_MeleeEnemy* Drill : Drills)
	{
		const TWeakObjectPtr<ABP_MeleeEnemy> Alive(Drill);
		// The weak pointer is tested before each shot because Drill itself is not cleared when the
		// actor is destroyed. Twenty shots cap the loop if a drill never falls.
		for (int32 Shot = 0; Shot < 20 && Alive.IsValid(); ++Shot)
		{
			Shoot(*Drill);
			RunFrames(6);
		}
		EXPECT_FALSE(Alive.IsValid());
	}
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
}
} // namespace

/*
 * Checks how turrets point their parts at the player. Each test spawns a turret at a known yaw,
 * moves the player to a known offset from it, ticks it by hand with zero time and compares
 * component rotations with the direction to the player. As no time passes in those ticks, the
 * parts have to reach their aim at once instead of turning at a rate.
 */
#include "EnemyKindTestWorld.h"

#include "Components/StaticMeshComponent.h"
#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
class TurretAimTest : public EnemyKindTestWorld
{
protected:
	template <typename T> T* SpawnStillTurret(float Yaw)
	{
		T* Turret = SpawnKind<T>(AwayFromPlayer);
		Turret->SetActorRotation(FRotator(0.0f, Yaw, 0.0f));
		// Clears any speed left from spawning, so the turret counts as standing still.
		Turret->GetCharacterMovement()->Velocity = FVector::ZeroVector;
		return Turret;
	}
};

TEST_F(TurretAimTest, TheHeadTurnsAndTheGunPitchesTowardThePlayer)
{
	ABP_RangedEnemy* Turret = SpawnStillTurret<ABP_RangedEnemy>(30.0f);
	MovePlayer(Turret->GetActorLocation() + FVector(400.0f, 400.0f, 300.0f));
	Turret->Tick(0.0f);
	UStaticMeshComponent* Head = Turret->GetHeadMeshComponent();
	UStaticMeshComponent* Gun = Turret->GetTurretMeshComponent();
	const FVector Target = GetPlayer()->GetActorLocation();
	// The player is at a world yaw of 45 and the body already faces 30, so the head adds the
	// remaining 15.
	EXPECT_NEAR(Head->GetRelativeRotation().Yaw, 45.0f - 30.0f, 0.1f);
	EXPECT_NEAR(Head->GetComponentRotation().Yaw, (Target - Head->GetComponentLocation()).Rotation().Yaw, 0.1f);
	EXPECT_NEAR(Gun->GetComponentRotation().Pitch, (Target - Gun->GetComponentLocation()).Rotation().Pitch, 0.1f);
	// Guards against a flat aim, for which the pitch comparison above would also hold with an
	// unmoved gun.
	EXPECT_GT(Gun->GetComponentRotation().Pitch, 10.0f);
}

TEST_F(TurretAimTest, ATurretThatStoppedAimingKeepsItsParts)
{
	ABP_RangedEnemy* Turret = SpawnStillTurret<ABP_RangedEnemy>(0.0f);
	Turret->RangedAttackStats.bAimAtPlayer = false;
	const FRotator Before = Turret->GetHeadMeshComponent()->GetRelativeRotation();
	// This puts the player at a yaw of 90 from a turret facing 0, so a head that still aimed would
	// clearly turn.
	MovePlayer(Turret->GetActorLocation() + FVector(0.0f, 400.0f, 0.0f));
	Turret->Tick(0.0f);
	EXPECT_TRUE(Turret->GetHeadMeshComponent()->GetRelativeRotation().Equals(Before, 0.01f));
}

TEST_F(TurretAimTest, TheLargeTurretsBodyTurnsFlatWhileItsArmAndHeadPitch)
{
	ABP_LargeEnemy* Turret = SpawnStillTurret<ABP_LargeEnemy>(0.0f);
	MovePlayer(Turret->GetActorLocation() + FVector(0.0f, 500.0f, 300.0f));
	// The arm and head ride on the body, which turns after them: they are on target from the second frame on.
	Turret->Tick(0.0f);
	Turret->Tick(0.0f);
	// Measured from the body, and used for arm and head too, rather than from each part's own
	// position.
	const FRotator Aim =
	    (GetPlayer()->GetActorLocation() - Turret->BodyMeshComponent->GetComponentLocation()).Rotation();
	EXPECT_NEAR(Turret->BodyMeshComponent->GetComponentRotation().Yaw, Aim.Yaw, 0.1f);
	// The body takes just the yaw of the aim; the pitch, about 31 degrees for 300 up over 500
	// across, is left to the arm and head.
	EXPECT_NEAR(Turret->BodyMeshComponent->GetComponentRotation().Pitch, 0.0f, 0.1f);
	EXPECT_TRUE(Turret->ArmMeshComponent->GetComponentRotation().Equals(Aim, 0.1f));
	EXPECT_TRUE(Turret->HeadMeshComponent->GetComponentRotation().Equals(Aim, 0.1f));
	EXPECT_GT(Aim.Pitch, 10.0f);
}
} // namespace

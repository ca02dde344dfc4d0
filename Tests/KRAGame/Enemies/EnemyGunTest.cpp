/*
 * Checks how an enemy gun picks the point it fires from, first on bare implementers of the gun
 * interface and then on spawned turrets. The bare guns show that names come from the stats record,
 * in turn, with a fallback when the list is empty. The turret tests compare fire location, fire
 * rotation and muzzle flash with the sockets of the gun mesh. Firing uses the current point and
 * then moves on to the next, so the order of reads and shots matters throughout.
 */
#include "EnemyKindTestWorld.h"

#include "Components/StaticMeshComponent.h"
#include "Enemies/BP_LargeEnemy.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Guns/MuzzleFlashLightComponent.h"

#include <gtest/gtest.h>

namespace
{
// A gun that keeps its own stats, as the turret enemies do.
class FStatsGun : public IEnemyGun
{
public:
	// The interface's own naming and advancing work on whatever record this returns, so a list put
	// into Stats decides the names the test reads.
	FRangedAttackStats* GetRangedAttackStats() override { return &Stats; }

	FRangedAttackStats Stats;
};

struct FCyclingCase
{
	const char* Name;
	// May be empty, in which case the name falls back to FirePoint.
	TArray<FName> FirePoints;
	TArray<FName> ExpectedNames;
};

class EnemyGunCyclingTest : public ::testing::TestWithParam<FCyclingCase>
{
};

TEST_P(EnemyGunCyclingTest, BurstsTakeTheFirePointsInTurn)
{
	FStatsGun Gun;
	Gun.Stats.FirePoints = GetParam().FirePoints;
	TArray<FName> Names;
	for (int32 Burst = 0; Burst < GetParam().ExpectedNames.Num(); ++Burst)
	{
		// The name is read before advancing, so the first burst gets the first point. With Left
		// and Right the three reads give Left, Right and, after wrapping round, Left again.
		Names.Add(Gun.GetFirePointName());
		Gun.IncrementFirePoint();
	}
	EXPECT_EQ(Names, GetParam().ExpectedNames);
}

const FCyclingCase CyclingCases[] = {
    {"WithoutPointsEveryBurstUsesFirePoint", {}, {TEXT("FirePoint"), TEXT("FirePoint"), TEXT("FirePoint")}},
    {"OnePointIsUsedEveryTime", {TEXT("Left")}, {TEXT("Left"), TEXT("Left"), TEXT("Left")}},
    {"TwoPointsAlternate", {TEXT("Left"), TEXT("Right")}, {TEXT("Left"), TEXT("Right"), TEXT("Left")}},
};

INSTANTIATE_TEST_SUITE_P(EnemyGunTest, EnemyGunCyclingTest, ::testing::ValuesIn(CyclingCases),
                         [](const ::testing::TestParamInfo<FCyclingCase>& Info) { return Info.param.Name; });

TEST(EnemyGunTest, TheInterfaceOwnImplementationsAnswerFromItsOwnRecord)
{
	// Overrides nothing, so this compiles only while the interface has no pure virtual methods.
	class FBareGun : public IEnemyGun
	{
	};
	FBareGun Gun;
	EXPECT_EQ(Gun.GetFireLocation(), FVector::ZeroVector);
	EXPECT_EQ(Gun.GetFireRotation(), FRotator::ZeroRotator);
	EXPECT_EQ(Gun.GetFirePointName(), FName(TEXT("FirePoint")));
	// Stops the test here on null, since the next line dereferences the result.
	ASSERT_NE(Gun.GetRangedAttackStats(), nullptr);
	EXPECT_EQ(Gun.GetRangedAttackStats()->NumBursts, 2);
}

class EnemyGunWorldTest : public EnemyKindTestWorld
{
};

TEST_F(EnemyGunWorldTest, TheTurretFlashesAtTheFirePointInUseButAimsAlongItsOwnFirePoint)
{
	ABP_RangedEnemy* Turret = SpawnKind<ABP_RangedEnemy>(AwayFromPlayer);
	UStaticMeshComponent* Gun = Turret->GetTurretMeshComponent();
	EXPECT_EQ(Gun->GetAttachParent(), Turret->GetHeadMeshComponent());
	EXPECT_EQ(Gun->GetAttachSocketName(), FName(TEXT("GunAttachPoint")));

	const FVector Left = Gun->GetSocketLocation(TEXT("FirePointLeft"));
	const FVector Right = Gun->GetSocketLocation(TEXT("FirePointRight"));
	// If both sockets were in one place, the checks below would hold whichever point was in use.
	ASSERT_FALSE(Left.Equals(Right));
	EXPECT_TRUE(Turret->GetFireLocation().Equals(Left, 0.01f));
	EXPECT_TRUE(Turret->GetFireRotation().Equals(Gun->GetSocketRotation(TEXT("FirePoint")), 0.01f));
	// Shows that the two sockets really point different ways, so the match with FirePoint above
	// means something.
	EXPECT_FALSE(Turret->GetFireRotation().Equals(Gun->GetSocketRotation(TEXT("FirePointLeft")), 0.01f));

	UMuzzleFlashLightComponent* Light = Turret->GetMuzzleFlashLightComponent();
	// The shot flashes at Left and then advances, so afterwards the light is at Left while the
	// fire location is already Right. The second shot brings it back round to Left.
	Turret->OnFire();
	EXPECT_TRUE(Light->GetComponentLocation().Equals(Left, 0.01f));
	EXPECT_EQ(Light->GetFlashInfo().Color, FColor(118, 166, 255, 255));
	// No frame runs after the shot, so the full flash time is still left.
	EXPECT_FLOAT_EQ(Light->GetRemainingFlashTime(), 0.1f);
	EXPECT_TRUE(Turret->GetFireLocation().Equals(Right, 0.01f));
	Turret->OnFire();
	EXPECT_TRUE(Light->GetComponentLocation().Equals(Right, 0.01f));
	EXPECT_TRUE(Turret->GetFireLocation().Equals(Left, 0.01f));
}

TEST_F(EnemyGunWorldTest, TheLargeTurretAimsAlongTheFirePointInUse)
{
	ABP_LargeEnemy* Turret = SpawnKind<ABP_LargeEnemy>(AwayFromPlayer);
	// Set so that the rotation is expected from the socket and not from where the player stands.
	Turret->RangedAttackStats.bAimAtPlayer = false;
	// Index 1 is FirePointUpper. Starting away from index 0 tells a turret that follows the index
	// from one that stays with its first point.
	Turret->RangedAttackStats.FirePointIndex = 1;
	EXPECT_TRUE(
	    Turret->GetFireLocation().Equals(Turret->ArmMeshComponent->GetSocketLocation(TEXT("FirePointUpper")), 0.01f));
	EXPECT_TRUE(
	    Turret->GetFireRotation().Equals(Turret->ArmMeshComponent->GetSocketRotation(TEXT("FirePointUpper")), 0.01f));
	EXPECT_FALSE(
	    Turret->GetFireRotation().Equals(Turret->ArmMeshComponent->GetSocketRotation(TEXT("FirePoint")), 0.01f));
	Turret->OnFire();
	// One shot moves the index on by exactly one, from 1 to 2.
	EXPECT_EQ(Turret->RangedAttackStats.FirePointIndex, 2);
	EXPECT_FLOAT_EQ(Turret->MuzzleFlashLightComponent->GetRemainingFlashTime(), 0.15f);
}
} // namespace

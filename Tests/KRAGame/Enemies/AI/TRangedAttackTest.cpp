/*
 * Checks the ranged attack task: when its bursts come, how many bullets each sends, and how those
 * bullets are aimed and set up. A test turret runs the task in a small tree whose last node sets
 * Strafe once the attack succeeds. Each bullet adds itself to a static list as it begins play, and
 * the turret notes time, direction and bullet count at every burst. The tests let the world run
 * for 90 frames and then compare these records with the expected schedule.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/SceneComponent.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/AI/TRangedAttack.h"
#include "Enemies/BP_RangedEnemy.h"
#include "Engine/World.h"
#include "Guns/BulletBase.h"

#include <gtest/gtest.h>

namespace
{
// A bullet that stays where it was fired and remembers how it was sent.
class ARangedAttackTestBullet : public ABulletBase
{
	DECLARE_CLASS_BODY(ARangedAttackTestBullet, ABulletBase)

public:
	// The root carries the bullet's transform. Without it the bullet would have no rotation of its
	// own, and the cone test reads its forward vector.
	ARangedAttackTestBullet() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root"))); }

	void BeginPlay() override
	{
		Super::BeginPlay();
		Fired.Add(this);
	}

	// Shared by all tests of the process and holding plain pointers, so SetUp has to empty it
	// before a new world fires.
	static TArray<ARangedAttackTestBullet*> Fired;
};

TArray<ARangedAttackTestBullet*> ARangedAttackTestBullet::Fired;

// A turret that notes the world time of every burst and how many bullets had been fired by then.
class ARangedAttackTestTurret : public ABP_RangedEnemy
{
	DECLARE_CLASS_BODY(ARangedAttackTestTurret, ABP_RangedEnemy)

public:
	void OnFire() override
	{
		Super::OnFire();
		BurstTimes.Add(GetWorld()->GetTimeSeconds());
		// The tests expect this burst's bullets to be in the count already: with two per burst the
		// entries read 2, 4, 6.
		BulletsAtBurst.Add(ARangedAttackTestBullet::Fired.Num());
		// Kept for each burst because the turret may turn between bursts, and a bullet can only be
		// judged by the direction of its own.
		FireDirections.Add(GetFireRotation().Vector());
	}

	TArray<float> BurstTimes;
	TArray<FVector> FireDirections;
	TArray<int32> BulletsAtBurst;
};
} // namespace

IMPLEMENT_CLASS(ARangedAttackTestBullet, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ARangedAttackTestTurret, "/Script/KRAGameTests")

namespace
{
using enum EEnemyState;

struct FBurstCase
{
	const char* Name;
	int32 NumBursts;
	float BurstDuration;
	int32 NumProjectiles;
	bool bHasBulletTypes;
	// Seconds after the first burst.
	TArray<float> BurstOffsets;
	int32 BulletsPerBurst;
};

// The duration spans first to last burst: three bursts over 1.0 s leave gaps of 1.0 / 2 = 0.5 s.
// Bursts still happen on schedule when there are no projectiles or no bullet types to send.
const FBurstCase BurstCases[] = {
    {"ThreeBurstsOverASecond", 3, 1.0f, 2, true, {0.0f, 0.5f, 1.0f}, 2},
    {"OneBurstStillFiresTwiceADurationApart", 1, 0.6f, 1, true, {0.0f, 0.6f}, 1},
    {"NoProjectilesStillFireTheBursts", 2, 0.4f, 0, true, {0.0f, 0.4f}, 0},
    {"NoBulletTypesFireNothingButTheBursts", 2, 0.4f, 3, false, {0.0f, 0.4f}, 0},
};

class TRangedAttackTest : public EnemyKindTestWorld, public testing::WithParamInterface<FBurstCase>
{
protected:
	void SetUp() override
	{
		EnemyKindTestWorld::SetUp();
		ARangedAttackTestBullet::Fired.Reset();
	}

	ARangedAttackTestTurret* SpawnTurret(const FBurstCase& Case)
	{
		return SpawnKind<ARangedAttackTestTurret>(AwayFromPlayer,
		                                          MakeTree({NewObject<UTRangedAttack>(), MakeStateMarker(Strafe)}),
		                                          [&Case](ARangedAttackTestTurret& Turret)
		                                          {
			                                          FRangedAttackStats& Stats = Turret.RangedAttackStats;
			                                          Stats.BulletTypes.Reset();
			                                          if (Case.bHasBulletTypes)
			                                          {
				                                          Stats.BulletTypes.Add(ARangedAttackTestBullet::StaticClass());
			                                          }
			                                          Stats.NumBursts = Case.NumBursts;
			                                          // The deviations of bursts, duration and projectiles
			                                          // are zeroed so that counts and times can be
			                                          // compared exactly; only damage and direction still
			                                          // vary.
			                                          Stats.NumBurstsDeviation = 0;
			                                          Stats.BurstDuration = Case.BurstDuration;
			                                          Stats.BurstDurationDeviation = 0.0f;
			                                          Stats.NumProjectiles = Case.NumProjectiles;
			                                          Stats.NumProjectilesDeviation = 0;
			                                          Stats.BulletDamageMultiplier = 2.0f;
			                                          Stats.BulletDamageMultiplierDeviation = 0.5f;
			                                          Stats.AccuracyAngle = 5.0f;
		                                          });
	}
};

TEST_P(TRangedAttackTest, FiresItsBurstsOnTimeThenSucceeds)
{
	const FBurstCase& Case = GetParam();
	ARangedAttackTestTurret* Turret = SpawnTurret(Case);
	// Has to outlast the longest case, whose last burst comes 1.0 s after the first.
	RunFrames(90);
	// Stops here on a wrong count, since the loop below indexes the recorded bursts by the
	// expected ones.
	ASSERT_EQ(Turret->BurstTimes.Num(), Case.BurstOffsets.Num());
	for (int32 Index = 0; Index < Case.BurstOffsets.Num(); ++Index)
	{
		// Bursts can only happen on a frame, so their times are rounded to frame steps; one and a
		// half steps allow for that.
		EXPECT_NEAR(Turret->BurstTimes[Index] - Turret->BurstTimes[0], Case.BurstOffsets[Index], 1.5f * FrameStep)
		    << "burst " << Index;
		EXPECT_EQ(Turret->BulletsAtBurst[Index], (Index + 1) * Case.BulletsPerBurst) << "burst " << Index;
	}
	EXPECT_EQ(GetState(*Turret), static_cast<uint8>(Strafe));
}

INSTANTIATE_TEST_SUITE_P(Bursts, TRangedAttackTest, testing::ValuesIn(BurstCases),
                         [](const testing::TestParamInfo<FBurstCase>& Info) { return Info.param.Name; });

TEST_F(TRangedAttackTest, EnemyBulletsLeaveWithinTheConeAndSpareEnemies)
{
	// Takes the first case directly, because a test that is not parameterized has no GetParam
	// value.
	ARangedAttackTestTurret* Turret = SpawnTurret(BurstCases[0]);
	RunFrames(90);
	ASSERT_EQ(ARangedAttackTestBullet::Fired.Num(), 6);
	for (int32 Index = 0; Index < ARangedAttackTestBullet::Fired.Num(); ++Index)
	{
		const ARangedAttackTestBullet* Bullet = ARangedAttackTestBullet::Fired[Index];
		// With two bullets per burst, bullets 0 and 1 belong to burst 0, 2 and 3 to burst 1, 4 and
		// 5 to burst 2.
		const FVector FireDirection = Turret->FireDirections[Index / 2];
		EXPECT_EQ(Bullet->FiringActor.Get(), Turret);
		EXPECT_TRUE(Bullet->IsIgnoredType(ABP_RangedEnemy::StaticClass()));
		// A multiplier of 2.0 with a deviation of 0.5 gives the range from 1.5 up to 2.5.
		EXPECT_GE(Bullet->DamageMultiplier, 1.5f);
		EXPECT_LT(Bullet->DamageMultiplier, 2.5f);
		const float Angle =
		    FMath::RadiansToDegrees(FMath::Acos(FVector::DotProduct(Bullet->GetActorForwardVector(), FireDirection)));
		// The extra hundredth of a degree absorbs rounding in the dot product and arc cosine.
		EXPECT_LE(Angle, 5.0f + 0.01f);
	}
}
} // namespace

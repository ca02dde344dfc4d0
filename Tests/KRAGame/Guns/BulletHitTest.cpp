/*
 * Fires bullets at targets, walls and other bullets and checks who is hurt, whether the bullet
 * goes on, and what mark it leaves. BulletHitTableTest places a row of obstacles along +X, sends
 * one fast bullet through them and compares damage, order, survival and decals with the row. The
 * other tests cover repeated hits by a slow bullet, incomplete hit results, the details passed
 * with the damage, the decal's rotation, and the life span. Bullets are configured after spawning
 * but before the first frame is stepped, since all flight happens in the stepping.
 */
#include "GunTestWorld.h"

#include "Components/SphereComponent.h"
#include "Framework/HealthComponent.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/DamageType.h"
#include "Guns/BP_ImpactDecal.h"
#include "Math/RotationMatrix.h"
#include "Props/BP_SolidTarget.h"
#include "Props/BP_Target.h"
#include "Props/BP_Wall.h"

using BulletHitTest = GunTestWorld;

namespace
{
// Fast enough to cross everything below in its first move: from the origin to x = 300.
constexpr float OneMoveSpeed = 300.0f * 60.0f;

// X is the distance along the line of flight and must stay under 300 to lie within the first move.
// ExpectedDamage of 0 means the obstacle must not be hurt, whether the bullet passes it, stops at
// it or never gets there.
struct FObstacle
{
	UClass* Class;
	float X;
	float ExpectedDamage;
};

struct FHitCase
{
	const char* Name;
	const char* Description;
	TArray<FObstacle> Obstacles;
	TArray<TSubclassOf<AActor>> IgnoredTypes;
	bool bRespectIgnoredTypes;
	// Whether the bullet is still alive after the frames are stepped.
	bool bBulletSurvives;
	int32 ExpectedDecals;
};

// Sums every hit on a target, so being hurt twice would show as 20 and not pass for one hit of 10.
// An actor that is neither a target nor a tagged bullet, such as a wall, gives 0.
float DamageTakenBy(const AActor* Actor)
{
	if (const ABP_Target* Target = Cast<const ABP_Target>(Actor))
	{
		float Total = 0.0f;
		for (const FTargetHit& Hit : Target->GetHits())
		{
			Total += Hit.Amount;
		}
		return Total;
	}
	const AGunTestTaggedBullet* Bullet = Cast<const AGunTestTaggedBullet>(Actor);
	return Bullet ? Bullet->DamageTaken : 0.0f;
}

// HitCases copies these class pointers while statics are initialised from top to bottom, so they
// must stay above it.
UClass* const Target = ABP_Target::StaticClass();
UClass* const SolidTarget = ABP_SolidTarget::StaticClass();
UClass* const Wall = ABP_Wall::StaticClass();
UClass* const OtherBullet = AGunTestTaggedBullet::StaticClass();

// A plain Target lets the bullet through, while a SolidTarget or a Wall ends it and leaves one
// decal. In PhysicsHitEndsTheSweep the target at 220 lies within the same 300 cm move but stays
// unhurt, because the solid one at 100 ends the bullet first. IgnoredSubclass lists only Target,
// yet the solid kind is ignored as well.
const FHitCase HitCases[] = {
    {"QueryOnlyHitbox", "is hurt and passed through", {{Target, 150, 10}}, {}, true, true, 0},
    {"PhysicsHitbox", "is hurt and ends the bullet", {{SolidTarget, 150, 10}}, {}, true, false, 1},
    {"UntaggedWall", "ends the bullet unhurt", {{Wall, 150, 0}}, {}, true, false, 1},
    {"IgnoredClass", "passes unharmed", {{Target, 150, 0}}, {Target}, true, true, 0},
    {"IgnoredSubclass", "passes unharmed, solid as it is", {{SolidTarget, 150, 0}}, {Target}, true, true, 0},
    {"IgnoringOff", "hurts the ignored class", {{Target, 150, 10}}, {Target}, false, true, 0},
    {"OtherBullet", "passes unharmed, solid as it is", {{OtherBullet, 150, 0}}, {}, true, true, 0},
    {"OtherBulletIgnoringOff", "is hurt and ends the bullet", {{OtherBullet, 150, 10}}, {}, false, false, 1},
    {"TwoHitboxesInOneMove", "are both hurt, in order", {{Target, 100, 10}, {Target, 220, 10}}, {}, true, true, 0},
    {"PhysicsHitEndsTheSweep",
     "and nothing behind it is hurt",
     {{SolidTarget, 100, 10}, {Target, 220, 0}},
     {},
     true,
     false,
     1},
    {"WallEndsTheSweep", "and nothing behind it is hurt", {{Wall, 100, 0}, {Target, 220, 0}}, {}, true, false, 1},
    {"SecondWall", "leaves no second decal", {{Wall, 100, 0}, {Wall, 220, 0}}, {}, true, false, 1},
};

class BulletHitTableTest : public GunTestWorld, public ::testing::WithParamInterface<FHitCase>
{
};
} // namespace

TEST_P(BulletHitTableTest, SweptHitsFollowTagsCollisionAndIgnoredTypes)
{
	const FHitCase& Case = GetParam();
	SCOPED_TRACE(Case.Description);
	TArray<AActor*> Obstacles;
	for (const FObstacle& Obstacle : Case.Obstacles)
	{
		AActor* Actor = Spawn(Obstacle.Class, FVector(Obstacle.X, 0.0f, 0.0f));
		if (AGunTestTaggedBullet* Standing = Cast<AGunTestTaggedBullet>(Actor))
		{
			// A standing bullet is a projectile itself and would otherwise leave its place once
			// frames are stepped.
			Standing->GetProjectileMovementComponent()->StopMovementImmediately();
		}
		Obstacles.Add(Actor);
	}
	AGunTestRecordingBullet* Bullet =
	    SpawnBullet<AGunTestRecordingBullet>(FVector::ZeroVector, FRotator::ZeroRotator, OneMoveSpeed);
	Bullet->IgnoredTypes = Case.IgnoredTypes;
	Bullet->bRespectIgnoredTypes = Case.bRespectIgnoredTypes;
	const TWeakObjectPtr<AGunTestRecordingBullet> WeakBullet(Bullet);

	// The first frame's move already crosses every obstacle; the further frames would reveal a hit
	// that is dealt again later.
	StepFrames(3);

	// Filled in the order the obstacles stand, so the comparison with HurtActors checks the order
	// of the hits and not just who was hit.
	TArray<TWeakObjectPtr<AActor>> ExpectedHurt;
	for (int32 Index = 0; Index < Obstacles.Num(); ++Index)
	{
		EXPECT_FLOAT_EQ(DamageTakenBy(Obstacles[Index]), Case.Obstacles[Index].ExpectedDamage) << Index;
		if (Case.Obstacles[Index].ExpectedDamage > 0.0f)
		{
			ExpectedHurt.Add(Obstacles[Index]);
		}
	}
	EXPECT_EQ(WeakBullet.IsValid(), Case.bBulletSurvives);
	EXPECT_EQ(Bullet->HurtActors, ExpectedHurt);
	EXPECT_EQ(Bullet->bHasDealtDamage, !ExpectedHurt.IsEmpty());
	EXPECT_EQ(CountActorsOf(ABP_ImpactDecal::StaticClass()), Case.ExpectedDecals);
}

INSTANTIATE_TEST_SUITE_P(Guns, BulletHitTableTest, ::testing::ValuesIn(HitCases),
                         [](const ::testing::TestParamInfo<FHitCase>& Info) { return Info.param.Name; });

TEST_F(BulletHitTest, QueryOnlyHitboxIsHurtOnEveryMoveThatTouchesIt)
{
	// The 100 cm hitbox at x = 300 (with the bullet's 2 cm) spans x = 248 to 352; moves of 100/3 cm end at
	// 233, 267, 300, 333 and 367, so four of them touch it.
	ABP_Target* Hitbox = Spawn<ABP_Target>(FVector(300.0f, 0.0f, 0.0f));
	SpawnBullet<ABP_PlainBullet>(FVector::ZeroVector, FRotator::ZeroRotator, 2000.0f);

	StepFrames(20);

	EXPECT_EQ(Hitbox->GetHits().Num(), 4);
	// Four hits of 10 take 40 from a health of 100.
	EXPECT_FLOAT_EQ(Hitbox->GetHealthComponent()->BP_GetCurrentHealth(), 60.0f);
}

TEST_F(BulletHitTest, HitsWithoutComponentOrActorAreSkipped)
{
	ABP_SolidTarget* Solid = Spawn<ABP_SolidTarget>(FVector(500.0f, 0.0f, 0.0f));
	AGunTestRecordingBullet* Bullet =
	    SpawnBullet<AGunTestRecordingBullet>(FVector::ZeroVector, FRotator::ZeroRotator, 2000.0f);
	FHitResult NoComponent;
	NoComponent.Actor = Solid;
	FHitResult NoActor;
	NoActor.Component = Solid->GetHitbox();

	// The hits are broadcast by hand and no frame is stepped, so nothing but these two incomplete
	// results can hurt the target or end the bullet.
	for (const FHitResult& Hit : {NoComponent, NoActor})
	{
		Bullet->GetProjectileMovementComponent()->OnUpdatedComponentOverlap.Broadcast(Bullet->GetDamageCollider(), Hit);
	}

	EXPECT_TRUE(IsValid(Bullet));
	EXPECT_TRUE(Solid->GetHits().IsEmpty());
	EXPECT_TRUE(Bullet->HurtActors.IsEmpty());
	EXPECT_FALSE(Bullet->bHasDealtDamage);
	EXPECT_EQ(CountActorsOf(ABP_ImpactDecal::StaticClass()), 0);
}

TEST_F(BulletHitTest, DamageCarriesMultiplierTypeAndCauser)
{
	ABP_Target* Hitbox = Spawn<ABP_Target>(FVector(150.0f, 0.0f, 0.0f));
	ABP_PlainBullet* Bullet = SpawnBullet<ABP_PlainBullet>(FVector::ZeroVector, FRotator::ZeroRotator, OneMoveSpeed);
	Bullet->DamageMultiplier = 2.5f;
	Bullet->DamageTypeClass = UDamageType::StaticClass();

	StepFrames(1);

	ASSERT_EQ(Hitbox->GetHits().Num(), 1);
	// The bullet's 10 times the multiplier of 2.5.
	EXPECT_FLOAT_EQ(Hitbox->GetHits()[0].Amount, 25.0f);
	EXPECT_EQ(Hitbox->GetHits()[0].DamageTypeClass, UDamageType::StaticClass());
	EXPECT_EQ(Hitbox->GetHits()[0].DamageCauser.Get(), Bullet);
}

TEST_F(BulletHitTest, ImpactDecalFacesIntoTheSurfaceWithAQuarterTurnRoll)
{
	constexpr int32 NumBullets = 12;
	Spawn<ABP_Wall>(FVector(200.0f, 0.0f, 0.0f));
	// The decals draw their roll from the unnamed stream in the order they are made; a copy replays the draws.
	FRandomStream Replay = URandomUtils::GetNamedStream(NAME_None);
	for (int32 Index = 0; Index < NumBullets; ++Index)
	{
		// Headings run from -30 to 25 degrees, yet every decal must face straight along +X, so its
		// direction comes from the surface and not from the flight. The different heights tell the
		// decals apart. Even at -30 degrees the move covers about 260 cm in X, enough to reach the
		// wall.
		const FRotator Heading(0.0f, -30.0f + 5.0f * static_cast<float>(Index), 0.0f);
		SpawnBullet<ABP_PlainBullet>(FVector(0.0f, 0.0f, 10.0f * static_cast<float>(Index)), Heading, OneMoveSpeed);
	}

	StepFrames(1);

	const TArray<ABP_ImpactDecal*> Decals = GetActorsOf<ABP_ImpactDecal>();
	ASSERT_EQ(Decals.Num(), NumBullets);
	for (int32 Index = 0; Index < NumBullets; ++Index)
	{
		SCOPED_TRACE(Index);
		const ABP_ImpactDecal* Decal = Decals[Index];
		// The wall's face towards the guns is at x = 190 and looks back along -X.
		EXPECT_NEAR(Decal->GetActorLocation().X, 190.0f, 1.e-2f);
		EXPECT_NEAR(Decal->GetActorLocation().Z, 10.0f * static_cast<float>(Index), 1.e-2f);
		EXPECT_TRUE(Decal->GetActorForwardVector().Equals(FVector(1.0f, 0.0f, 0.0f), 1.e-4f));
		// One draw gives one of four rolls: a fraction of 0.6 gives 2.4, cut to 2, which is 180
		// degrees.
		const float Roll = 90.0f * static_cast<float>(FMath::TruncToInt(Replay.GetFraction() * 4.0f));
		FRotator Expected = FRotationMatrix::MakeFromXZ(FVector(1.0f, 0.0f, 0.0f), FVector::UpVector).Rotator();
		Expected.Roll = Roll;
		EXPECT_TRUE(Decal->GetActorQuat().Equals(Expected.Quaternion(), 1.e-4f)) << Roll;
	}
}

TEST_F(BulletHitTest, BulletEndsAtTheEndOfItsLifeSpan)
{
	const TWeakObjectPtr<ABP_PlainBullet> Bullet =
	    SpawnBullet<ABP_PlainBullet>(FVector::ZeroVector, FRotator::ZeroRotator, 2000.0f);

	// Nothing stands in the way, so only the life span can end the bullet, and it must do so
	// between 2.4 and 2.6 s.
	StepSeconds(2.4f);
	EXPECT_TRUE(Bullet.IsValid());
	StepSeconds(0.2f);
	EXPECT_FALSE(Bullet.IsValid());
}

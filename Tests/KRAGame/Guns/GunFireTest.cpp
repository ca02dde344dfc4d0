/*
 * Fires guns in a test world and checks when shots happen, which bullets they spawn, where those
 * start and point, and what a shot costs. The fixture spawns an ABP_HandSetGun and has its shots
 * recorded into Shots, so a test sets the gun's fields, presses fire and then reads the recording.
 * Tests that need a pawn first put its gun in the shared Gun pointer. Where randomness is
 * involved, the expected values come from replaying the same draws, so the number and order of
 * draws are part of what is checked.
 */
#include "GunTestWorld.h"

#include "Camera/PlayerCameraManager.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "Guns/BP_ExplosiveBullet.h"
#include "Guns/BP_GunFireShake.h"
#include "Guns/BP_HandSetGun.h"
#include "Guns/BP_StarterBullet.h"
#include "Guns/GunComponent.h"
#include "HAL/PlatformRand.h"

namespace
{
struct FCadenceCase
{
	const char* Name;
	bool bAutomatic;
	float FireRate;
	// Frames (counted from the first press) at which "Fire" goes down; each press lets go at once unless it is held.
	TArray<int32> PressFrames;
	// Holds the last press until this frame; none for a press and release.
	int32 ReleaseFrame;
	// Has to list every shot in order, since the whole array is compared and an extra shot fails
	// the case just as a missing one does.
	TArray<int32> ExpectedShotFrames;
};

// Both ends are included, so a step of 6 up to 60 gives 0, 6 and so on to 60, which is 11 frames.
// Step must be above zero or the loop never ends.
TArray<int32> EveryNthFrame(int32 Step, int32 Last)
{
	TArray<int32> Frames;
	for (int32 Frame = 0; Frame <= Last; Frame += Step)
	{
		Frames.Add(Frame);
	}
	return Frames;
}

// At 60 frames a second: 2 shots a second is one shot per 30 frames, 10 a second one per 6.
const FCadenceCase CadenceCases[] = {
    {"semi-automatic refuses a press inside its interval", false, 2.0f, {0, 29, 31}, INDEX_NONE, {0, 31}},
    {"semi-automatic without a rate fires on every press", false, 0.0f, {0, 1, 2}, INDEX_NONE, {0, 1, 2}},
    {"automatic without a rate fires every frame while held", true, 0.0f, {0}, 10, EveryNthFrame(1, 10)},
    {"automatic fires once per interval while held", true, 10.0f, {0}, 60, EveryNthFrame(6, 60)},
};
} // namespace

class GunFireTest : public GunTestWorld
{
protected:
	void SetUp() override
	{
		GunTestWorld::SetUp();
		Gun = Spawn<ABP_HandSetGun>()->GetGun();
		RecordShots(Gun);
	}

	// A bullet that is gone by now leaves a null in its place, so the list keeps one entry per
	// recorded bullet and the classes after it do not shift.
	TArray<UClass*> GetShotClasses(int32 ShotIndex) const
	{
		TArray<UClass*> Classes;
		for (const TWeakObjectPtr<ABulletBase>& Bullet : Shots[ShotIndex].Bullets)
		{
			Classes.Add(Bullet.IsValid() ? Bullet->GetClass() : nullptr);
		}
		return Classes;
	}

	// A pawn whose gun shakes a player's camera when it fires.
	APlayerController* SpawnPlayerWithGun()
	{
		AGunTestPawn* Pawn = Spawn<AGunTestPawn>();
		APlayerController* Controller = Spawn<APlayerController>();
		// The camera manager belongs to the controller, so the pawn has to be possessed before it
		// fires for the shake to reach a player.
		Controller->Possess(Pawn);
		// Replaces the fixture's gun for the rest of the test. RecordShots is not called for this
		// one, so its shots do not show up in Shots.
		Gun = Pawn->Gun.Get();
		Gun->LoadedAmmo = -1;
		Gun->NumProjectiles = 1;
		Gun->BulletTypes.Add(ABP_PlainBullet::StaticClass());
		Gun->CameraShakeClass = UBP_GunFireShake::StaticClass();
		return Controller;
	}

	UGunComponent* Gun = nullptr;
};

TEST_F(GunFireTest, CadenceFollowsTheTriggerAndTheFireRate)
{
	for (const FCadenceCase& Case : CadenceCases)
	{
		SCOPED_TRACE(Case.Name);
		Shots.Reset();
		Gun->bAutomatic = Case.bAutomatic;
		Gun->FireRate = Case.FireRate;
		Gun->LoadedAmmo = -1;
		const int32 Start = GetFrame();
		// INDEX_NONE is -1, so Max falls back to the last press when nothing is held. The 30 extra
		// frames would reveal a shot that came late: the first case runs to frame 31 + 30 = 61.
		const int32 LastFrame = FMath::Max(Case.PressFrames.Last(), Case.ReleaseFrame) + 30;
		for (int32 Frame = 0; Frame <= LastFrame; ++Frame)
		{
			if (Case.PressFrames.Contains(Frame))
			{
				HoldFire(Gun);
				if (Case.ReleaseFrame == INDEX_NONE)
				{
					ReleaseFire(Gun);
				}
			}
			if (Frame == Case.ReleaseFrame)
			{
				ReleaseFire(Gun);
			}
			StepFrames(1);
		}

		TArray<int32> ShotFrames;
		for (const FRecordedShot& Shot : Shots)
		{
			// The frame counter runs on from case to case, so Start is taken off to get back to
			// frames since the first press.
			ShotFrames.Add(Shot.Frame - Start);
		}
		EXPECT_EQ(ShotFrames, Case.ExpectedShotFrames);
		EXPECT_EQ(Gun->LoadedAmmo, -1) << "an endless clip is never counted down";
		// Waits out the interval of the last shot, at most half a second at 2 shots a second, so
		// that the next case's press on frame 0 is not refused.
		StepSeconds(1.0f);
	}
}

TEST_F(GunFireTest, BulletClassesCycleInOrderOrAreDrawnFromTheUnnamedStream)
{
	UClass* const A = ABP_PlainBullet::StaticClass();
	UClass* const B = ABP_ExplosiveBullet::StaticClass();
	UClass* const C = ABP_StarterBullet::StaticClass();
	Gun->LoadedAmmo = -1;
	Gun->NumProjectiles = 8;
	Gun->BulletTypes = {A, B, C};

	PressFire(Gun);
	Gun->bShuffleBulletTypes = true;
	// A copy, taken after the ordered shot and before the shuffled one, so it stands where the
	// gun's own draws will begin. With a reference, the loop below would read the draws that
	// follow the gun's instead of the same ones.
	FRandomStream Replay = URandomUtils::GetNamedStream(NAME_None);
	StepSeconds(1.0f);
	PressFire(Gun);

	ASSERT_EQ(Shots.Num(), 2);
	EXPECT_EQ(GetShotClasses(0), (TArray<UClass*>{A, B, C, A, B, C, A, B}));
	TArray<UClass*> Drawn;
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// One fraction for each bullet, scaled by the three classes and cut down: 0.5 gives 1.5
		// and so index 1, which is B.
		Drawn.Add(Gun->BulletTypes[FMath::TruncToInt(Replay.GetFraction() * 3.0f)].Get());
	}
	EXPECT_EQ(GetShotClasses(1), Drawn);
}

TEST_F(GunFireTest, UnsuitableBulletClassesSpawnNothingForTheirTurn)
{
	Gun->NumProjectiles = 4;
	Gun->BulletTypes = {ABP_PlainBullet::StaticClass(), AProjectileBulletBase::StaticClass()};
	// Four projectiles over three entries take turns 0, 1, 2 and 0 again, so the plain class comes
	// up twice. The two turns that yield nothing are not passed on to it, or there would be four
	// bullets.
	Gun->BulletTypes.Add(nullptr);

	PressFire(Gun);

	ASSERT_EQ(Shots.Num(), 1);
	EXPECT_EQ(GetShotClasses(0), (TArray<UClass*>{ABP_PlainBullet::StaticClass(), ABP_PlainBullet::StaticClass()}));
}

TEST_F(GunFireTest, ShotsWithoutBulletsStillSpendAmmunition)
{
	struct FCase
	{
		const char* Name;
		int32 NumProjectiles;
		bool bHasBulletTypes;
		int32 ExpectedShots;
	};
	// Both cases pay one round, 6 down to 5, though no bullet appears. The event differs: with
	// zero projectiles listeners hear of a shot with an empty list, with no classes they hear
	// nothing.
	const FCase Cases[] = {
	    {"no projectiles raise an empty shot", 0, true, 1},
	    {"no bullet classes raise no shot", 3, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Shots.Reset();
		Gun->LoadedAmmo = 6;
		Gun->NumProjectiles = Case.NumProjectiles;
		Gun->BulletTypes.Reset();
		if (Case.bHasBulletTypes)
		{
			Gun->BulletTypes.Add(ABP_PlainBullet::StaticClass());
		}

		PressFire(Gun);

		EXPECT_EQ(Shots.Num(), Case.ExpectedShots);
		if (!Shots.IsEmpty())
		{
			EXPECT_TRUE(Shots[0].Bullets.IsEmpty());
		}
		EXPECT_EQ(Gun->LoadedAmmo, 5);
		EXPECT_EQ(CountActorsOf(ABulletBase::StaticClass()), 0);
		StepSeconds(1.0f);
	}
}

TEST_F(GunFireTest, BulletsLeaveFromTheMuzzleAlongTheGunWithoutSpread)
{
	// The roll of 20 does not change Aim.Vector(), but it does swing the socket's height of 5
	// sideways, so the origin only matches if the gun's whole transform is applied.
	const FRotator Aim(10.0f, 30.0f, 20.0f);
	Gun->GetOwner()->SetActorRotation(Aim);
	Gun->GetOwner()->SetActorLocation(FVector(100.0f, -50.0f, 20.0f));
	Gun->NumProjectiles = 8;

	PressFire(Gun);

	// The muzzle socket sits at (30, 0, 5) and the fire point at (20, 0, 0): the bullets start on the socket's
	// forward line at the fire point's depth.
	const FVector ExpectedOrigin = Gun->GetComponentTransform().TransformPosition(FVector(20.0f, 0.0f, 5.0f));
	ASSERT_EQ(Shots.Num(), 1);
	ASSERT_EQ(Shots[0].Bullets.Num(), 8);
	for (const TWeakObjectPtr<ABulletBase>& Bullet : Shots[0].Bullets)
	{
		EXPECT_TRUE(Bullet->GetActorForwardVector().Equals(Aim.Vector(), 1.e-5f));
		EXPECT_TRUE(Bullet->GetVelocity().GetSafeNormal().Equals(Aim.Vector(), 1.e-5f));
		EXPECT_TRUE(Bullet->GetActorLocation().Equals(ExpectedOrigin, 1.e-3f));
		EXPECT_EQ(Bullet->FiringActor.Get(), Gun->GetOwner());
		EXPECT_FLOAT_EQ(Bullet->DamageMultiplier, Gun->DamageMultiplier);
		EXPECT_EQ(Bullet->DamageTypeClass, Gun->DamageTypeClass);
		EXPECT_TRUE(Bullet->HasActorBegunPlay());
	}
}

TEST_F(GunFireTest, SpreadTiltsAndTurnsEachBulletByItsDrawsOfThePlatformRand)
{
	// The 45 degree yaw keeps world and local directions apart, so a spread applied about the
	// world axes would not match.
	AGunTestPawn* Pawn = Spawn<AGunTestPawn>(FVector(0.0f, 0.0f, 50.0f), FRotator(0.0f, 45.0f, 0.0f));
	Gun = Pawn->Gun.Get();
	RecordShots(Gun);
	Gun->AccuracyAngle = 10.0f;
	Gun->NumProjectiles = 16;
	Gun->LoadedAmmo = 1;
	Gun->FirePoint = FVector(20.0f, 0.0f, 0.0f);
	Gun->BulletTypes.Add(ABP_PlainBullet::StaticClass());
	constexpr uint32 Seed = 1234;
	FPlatformRand::Seed(Seed);
	// The tilt away from the gun's axis, then the turn about it: a positive turn leans the tilt to the right.
	TArray<FVector> ExpectedLocalDirections;
	// Two draws a bullet, tilt before turn, 32 in all. A tilt draw of 16384 gives about 5 of the
	// 10 degrees; a turn of 0 then leans the bullet up and a turn of 90 degrees leans it right.
	for (int32 Index = 0; Index < Gun->NumProjectiles; ++Index)
	{
		const float Tilt = FMath::DegreesToRadians(static_cast<float>(FPlatformRand::Rand()) * 10.0f / 32767.0f);
		const float Turn = FMath::DegreesToRadians(static_cast<float>(FPlatformRand::Rand()) * 360.0f / 32767.0f);
		ExpectedLocalDirections.Add(
		    FVector(FMath::Cos(Tilt), FMath::Sin(Tilt) * FMath::Sin(Turn), FMath::Sin(Tilt) * FMath::Cos(Turn)));
	}
	// Rewinds the generator to the same start for the gun. Nothing else may draw from it between
	// here and the press, or the expected directions no longer line up.
	FPlatformRand::Seed(Seed);

	PressFire(Gun);

	// Without a muzzle socket the bullets start at the fire point.
	const FVector Origin = Gun->GetComponentTransform().TransformPosition(Gun->FirePoint);
	ASSERT_EQ(Shots.Num(), 1);
	ASSERT_EQ(Shots[0].Bullets.Num(), 16);
	for (int32 Index = 0; Index < 16; ++Index)
	{
		SCOPED_TRACE(Index);
		const ABulletBase* Bullet = Shots[0].Bullets[Index].Get();
		const FVector LocalDirection =
		    Gun->GetComponentTransform().InverseTransformVectorNoScale(Bullet->GetActorForwardVector());
		EXPECT_TRUE(LocalDirection.Equals(ExpectedLocalDirections[Index], 2.e-4f))
		    << *LocalDirection.ToString() << " against " << *ExpectedLocalDirections[Index].ToString();
		EXPECT_TRUE(Bullet->GetActorLocation().Equals(Origin, 1.e-3f));
	}
}

TEST_F(GunFireTest, CameraShakeScaleIsTheDamageMultiplierUpToFifteen)
{
	const struct
	{
		float DamageMultiplier;
		float ExpectedScale;
	} Cases[] = {{40.0f, 15.0f}, {15.0f, 15.0f}, {2.5f, 2.5f}};
	APlayerController* Controller = SpawnPlayerWithGun();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.DamageMultiplier);
		// Clears the shake of the case before, so that the single active shake found below belongs
		// to this shot.
		Controller->PlayerCameraManager->StopAllCameraShakes();
		Gun->DamageMultiplier = Case.DamageMultiplier;

		PressFire(Gun);

		const TArray<UCameraShake*> Shakes = Controller->PlayerCameraManager->GetActiveCameraShakes();
		ASSERT_EQ(Shakes.Num(), 1);
		EXPECT_TRUE(Shakes[0]->IsA<UBP_GunFireShake>());
		EXPECT_FLOAT_EQ(Shakes[0]->ShakeScale, Case.ExpectedScale);
		EXPECT_EQ(Shakes[0]->PlaySpace, ECameraAnimPlaySpace::CameraLocal);
	}
}

TEST_F(GunFireTest, ListenersMayMoveOrEndBulletsBeforeTheyFinishSpawning)
{
	Gun->NumProjectiles = 3;
	const FVector Moved(0.0f, 500.0f, 0.0f);
	const FRotator Turned(0.0f, 90.0f, 0.0f);
	// Runs while the bullets exist but have not begun play. A failed ASSERT in here leaves only
	// the lambda, and the test goes on to its own checks.
	Gun->OnFired.AddLambda(
	    [&](TArray<TWeakObjectPtr<ABulletBase>> Bullets)
	    {
		    ASSERT_EQ(Bullets.Num(), 3);
		    EXPECT_FALSE(Bullets[0]->HasActorBegunPlay());
		    Bullets[0]->SetActorLocationAndRotation(Moved, Turned);
		    Bullets[1]->Destroy();
	    });

	PressFire(Gun);

	ASSERT_EQ(Shots.Num(), 1);
	const TArray<TWeakObjectPtr<ABulletBase>>& Bullets = Shots[0].Bullets;
	ASSERT_TRUE(Bullets[0].IsValid());
	EXPECT_TRUE(Bullets[0]->HasActorBegunPlay());
	EXPECT_TRUE(Bullets[0]->GetActorLocation().Equals(Moved, 1.e-3f));
	// The velocity follows the rotation set by the listener and not the gun's, so the launch
	// direction has to be taken after the listeners have run.
	EXPECT_TRUE(Bullets[0]->GetVelocity().GetSafeNormal().Equals(Turned.Vector(), 1.e-5f));
	// The destroyed bullet keeps its slot and only its weak pointer stops resolving, so index 2 is
	// still the third bullet.
	EXPECT_FALSE(Bullets[1].IsValid());
	ASSERT_TRUE(Bullets[2].IsValid());
	EXPECT_TRUE(Bullets[2]->HasActorBegunPlay());

	// One frame of flight along Turned, which points to +Y, has to carry the bullet past its start
	// at Y 500.
	StepFrames(1);
	EXPECT_GT(Bullets[0]->GetActorLocation().Y, Moved.Y);
}

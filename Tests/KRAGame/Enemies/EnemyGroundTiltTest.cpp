/*
 * Checks what one tick does to an enemy's pitch and roll, depending on what lies beneath it. A
 * case places its surface first, then spawns a drill or a runner, lifts it to a fixed point in the
 * air with a tilt of its own and ticks it once. The rotation read back is then compared with the
 * slope, with level or with the starting tilt. A last test turns facing off and expects the slope
 * to be ignored.
 */
#include "EnemyKindTestWorld.h"

#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"
#include "Enemies/BP_MeleeEnemy.h"
#include "Enemies/BP_SpeedEnemy.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DestructibleActor.h"
#include "Props/BP_Wall.h"

#include <gtest/gtest.h>

// Gibs lying under an enemy: a line down passes through them, as through debris.
class AGroundTiltTestGib : public ADestructibleActor
{
	DECLARE_CLASS_BODY(AGroundTiltTestGib, ADestructibleActor)

public:
	AGroundTiltTestGib()
	{
		UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
		Box->SetupAttachment(GetRootComponent());
		Box->InitBoxExtent(FVector(200.0f, 200.0f, 5.0f));
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		// This has to follow the profile, since setting a profile replaces the responses. With
		// overlap on every channel the box no longer blocks a trace, which can go on to the ground
		// under it.
		Box->SetCollisionResponseToAllChannels(ECR_Overlap);
	}
};

IMPLEMENT_CLASS(AGroundTiltTestGib, "/Script/KRAGameTests")

namespace
{
const FVector Above(10000.0f, 3000.0f, 600.0f);
// Pitch 10 and roll 5 match neither a level pose nor the 20 degree slope, so an untouched rotation
// can't pass for a corrected one. Yaw is 0 so that the slope shows up wholly as pitch.
const FRotator StartRotation(10.0f, 0.0f, 5.0f);

enum class EBelow : uint8
{
	Nothing,
	Slope,
	GibOverFlatGround,
};

struct FTiltCase
{
	const char* Name;
	bool bRunner;
	EBelow Below;
	float ExpectedPitch;
	float ExpectedRoll;
};

// Over nothing the two kinds differ: the drill keeps its 10 and 5, while the runner goes to 0 and
// 0. StartRotation is read while this array is initialised, so it must stay defined above it.
const FTiltCase TiltCases[] = {
    {"TheDrillTiltsToASlope", false, EBelow::Slope, 20.0f, 0.0f},
    {"TheDrillLooksPastGibsToTheGround", false, EBelow::GibOverFlatGround, 0.0f, 0.0f},
    {"TheDrillOverNothingStaysAsItWas", false, EBelow::Nothing, StartRotation.Pitch, StartRotation.Roll},
    {"TheRunnerTiltsToASlope", true, EBelow::Slope, 20.0f, 0.0f},
    {"TheRunnerOverNothingIsLevelled", true, EBelow::Nothing, 0.0f, 0.0f},
};

class EnemyGroundTiltTest : public EnemyKindTestWorld, public ::testing::WithParamInterface<FTiltCase>
{
protected:
	void PlaceBelow(EBelow Below)
	{
		// The slope and the gibs lean nose up by 20 degrees under the enemy's capsule.
		const FTransform Under(FRotator(20.0f, 0.0f, 0.0f), Above - FVector(0.0f, 0.0f, 70.0f));
		if (Below == EBelow::Slope)
		{
			ABP_Wall* Slope = GetWorld()->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(), Under);
			Slope->GetWall()->SetBoxExtent(FVector(200.0f, 200.0f, 5.0f));
		}
		else if (Below == EBelow::GibOverFlatGround)
		{
			// The gib leans like the slope does, so an enemy that took it for ground would end at
			// pitch 20 instead of 0.
			GetWorld()->SpawnActor<AGroundTiltTestGib>(AGroundTiltTestGib::StaticClass(), Under);
			ABP_Wall* Ground = GetWorld()->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(),
			                                                    FTransform(Above - FVector(0.0f, 0.0f, 120.0f)));
			Ground->GetWall()->SetBoxExtent(FVector(200.0f, 200.0f, 5.0f));
		}
	}

	// Location, rotation and velocity are set after SpawnKind returns, so nothing the spawn did to
	// them reaches the test's own tick.
	template <typename T> T* SpawnStill()
	{
		T* Enemy = SpawnKind<T>(AwayFromPlayer + FVector(0.0f, 3000.0f, 0.0f));
		Enemy->SetActorLocationAndRotation(Above, StartRotation, false, nullptr, ETeleportType::TeleportPhysics);
		Enemy->GetCharacterMovement()->Velocity = FVector::ZeroVector;
		return Enemy;
	}
};

TEST_P(EnemyGroundTiltTest, PitchAndRollFollowTheGroundBelow)
{
	const FTiltCase& Case = GetParam();
	PlaceBelow(Case.Below);
	ABaseEnemy* Enemy = Case.bRunner ? static_cast<ABaseEnemy*>(SpawnStill<ABP_SpeedEnemy>())
	                                 : static_cast<ABaseEnemy*>(SpawnStill<ABP_MeleeEnemy>());
	// No time passes, so the whole tilt, such as from 10 to 20 degrees, has to be applied at once
	// and not in proportion to the frame time.
	Enemy->Tick(0.0f);
	const FRotator Rotation = Enemy->GetActorRotation();
	EXPECT_NEAR(Rotation.Pitch, Case.ExpectedPitch, 0.01f);
	EXPECT_NEAR(Rotation.Roll, Case.ExpectedRoll, 0.01f);
	EXPECT_NEAR(Rotation.Yaw, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EnemyGroundTiltTest, EnemyGroundTiltTest, ::testing::ValuesIn(TiltCases),
                         [](const ::testing::TestParamInfo<FTiltCase>& Info) { return Info.param.Name; });

// Shares the fixture but has no parameter, so GetParam must not be called here.
TEST_F(EnemyGroundTiltTest, AJumpingRunnerKeepsThePitchItsJumpGaveIt)
{
	PlaceBelow(EBelow::Slope);
	ABP_SpeedEnemy* Runner = SpawnStill<ABP_SpeedEnemy>();
	// With facing on, the same slope would bring the runner to pitch 20; with it off, the 10 it
	// started with must remain.
	Runner->SetFacingEnabled(false);
	Runner->Tick(0.0f);
	EXPECT_NEAR(Runner->GetActorRotation().Pitch, StartRotation.Pitch, 0.01f);
}
} // namespace

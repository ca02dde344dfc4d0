/*
 * Checks how ApplyLevelTransform moves a loaded level whose actors are already in play. The
 * fixture places two props and two brushes, and the tests compare positions, mobilities and the
 * level's texture streaming flag after a turn, a pure shift and an identity transform.
 */
#include "Components/BrushComponent.h"
#include "Engine/Level.h"
#include "Floors/ProcGenManagerComponent.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class ALevelTransformBrush : public AActor
{
	DECLARE_CLASS_BODY(ALevelTransformBrush, AActor)

public:
	ALevelTransformBrush() { SetRootComponent(CreateDefaultSubobject<UBrushComponent>(TEXT("Brush"))); }
};

class ALevelTransformProp : public AActor
{
	DECLARE_CLASS_BODY(ALevelTransformProp, AActor)

public:
	ALevelTransformProp()
	{
		SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
		// A second component below the root, so that mobility can be checked on more than the
		// root.
		Part = CreateDefaultSubobject<USceneComponent>(TEXT("Part"));
		Part->SetupAttachment(GetRootComponent());
	}

	USceneComponent* Part = nullptr;
};

IMPLEMENT_CLASS(ALevelTransformBrush, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ALevelTransformProp, "/Script/KRAGameTests")

// A level already in play: a Static prop with a Static part and a prop attached to it, and a Static and a Movable
// brush.
class ProcGenLevelTransformTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Level = NewObject<ULevel>(Test.World);
		Prop = Place<ALevelTransformProp>(FVector(100.0f, 0.0f, 0.0f));
		Child = Place<ALevelTransformProp>(FVector(100.0f, 50.0f, 0.0f));
		// The child keeps its place at (100, 50) and from here on follows its parent.
		Child->AttachToActor(Prop, FAttachmentTransformRules::KeepWorldTransform);
		StaticBrush = Place<ALevelTransformBrush>(FVector(0.0f, 200.0f, 0.0f));
		MovableBrush = Place<ALevelTransformBrush>(FVector(0.0f, -200.0f, 0.0f));
		MovableBrush->GetRootComponent()->SetMobility(EComponentMobility::Movable);
		Test.World->InitializeLevelActorsForPlay(Level);
		for (AActor* Actor : Level->GetActors())
		{
			Actor->DispatchBeginPlay();
		}
		// Static is set last, after attaching and BeginPlay. Unreal normally refuses to move a
		// Static component in play, so a prop that has moved and is still Static shows both that
		// the move got through and that the mobility was kept.
		Prop->GetRootComponent()->SetMobility(EComponentMobility::Static);
		Prop->Part->SetMobility(EComponentMobility::Static);
	}

	template <typename T> T* Place(const FVector& Location)
	{
		return Cast<T>(Test.World->PlaceActor(T::StaticClass(), FTransform(Location), Level));
	}

	FTestWorld Test{TEXT("/Game/Tests/LevelTransform")};
	ULevel* Level = nullptr;
	ALevelTransformProp* Prop = nullptr;
	ALevelTransformProp* Child = nullptr;
	ALevelTransformBrush* StaticBrush = nullptr;
	ALevelTransformBrush* MovableBrush = nullptr;
};

TEST_F(ProcGenLevelTransformTest, MovesEveryTopActorOnceKeepingMobilitiesAndLeavesStaticBrushes)
{
	const FTransform Transform(FRotator(0.0f, 90.0f, 0.0f), FVector(1000.0f, 0.0f, 0.0f));
	UProcGenManagerComponent::ApplyLevelTransform(Level, Transform, false);

	// A yaw of 90 takes (x, y) to (-y, x), and then 1000 is added to x: (100, 0) becomes (0, 100)
	// and ends at (1000, 100).
	EXPECT_TRUE(Prop->GetActorLocation().Equals(FVector(1000.0f, 100.0f, 0.0f), 1e-2f));
	EXPECT_NEAR(Prop->GetActorRotation().Yaw, 90.0f, 1e-3f);
	// From (100, 50) by way of (-50, 100). Moving the child again after its parent had carried it
	// would put it at (900, 950).
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(950.0f, 100.0f, 0.0f), 1e-2f));
	EXPECT_TRUE(MovableBrush->GetActorLocation().Equals(FVector(1200.0f, 0.0f, 0.0f), 1e-2f));
	EXPECT_TRUE(StaticBrush->GetActorLocation().Equals(FVector(0.0f, 200.0f, 0.0f), 1e-2f));
	EXPECT_EQ(Prop->GetRootComponent()->Mobility, EComponentMobility::Static);
	EXPECT_EQ(Prop->Part->Mobility, EComponentMobility::Static);
	EXPECT_TRUE(Level->bTextureStreamingRotationChanged);
}

TEST_F(ProcGenLevelTransformTest, ATranslationLeavesTextureStreamingAloneAndTheIdentityChangesNothing)
{
	// A quaternion and its negative stand for the same rotation, so a w of -1 is an identity too
	// and must not count as a turn.
	UProcGenManagerComponent::ApplyLevelTransform(Level, FTransform(FQuat(0.0f, 0.0f, 0.0f, -1.0f)), false);
	EXPECT_TRUE(Prop->GetActorLocation().Equals(FVector(100.0f, 0.0f, 0.0f), 1e-4f));
	UProcGenManagerComponent::ApplyLevelTransform(Level, FTransform(FVector(0.0f, 0.0f, 50.0f)), false);
	EXPECT_TRUE(Prop->GetActorLocation().Equals(FVector(100.0f, 0.0f, 50.0f), 1e-2f));
	EXPECT_FALSE(Level->bTextureStreamingRotationChanged);
}

/*
 * Checks that a component's mobility decides whether it can still be moved once its actor has
 * finished spawning. The fixture spawns an actor in two stages, so that the mobility and the first
 * location are set before play, and the tests then try to move the brush. Because the brush is the
 * root component, the actor's location, rotation and scale show what happened to it.
 */
#include "Components/BrushComponent.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

// An actor whose root is a brush, a volume's shape, laid out with its level.
class ABrushTestActor : public AActor
{
	DECLARE_CLASS_BODY(ABrushTestActor, AActor)

public:
	ABrushTestActor()
	{
		Brush = CreateDefaultSubobject<UBrushComponent>(TEXT("BrushComponent"));
		SetRootComponent(Brush);
	}

	UBrushComponent* Brush = nullptr;
};

IMPLEMENT_CLASS(ABrushTestActor, "/Script/EngineTests")

namespace
{
struct FMobilityCase
{
	const char* Name;
	EComponentMobility Mobility;
	bool bMovesInPlay;
};

const FMobilityCase MobilityCases[] = {
    {"a static brush stays where its level put it", EComponentMobility::Static, false},
    {"a stationary brush moves", EComponentMobility::Stationary, true},
    {"a movable brush moves", EComponentMobility::Movable, true},
};
} // namespace

class ComponentMobilityTest : public ::testing::Test
{
protected:
	ABrushTestActor* SpawnBrush(EComponentMobility Mobility)
	{
		// Deferred spawning leaves a gap before FinishSpawning. The mobility has to be set inside
		// it, and a static brush accepts a new location only there.
		ABrushTestActor* Actor =
		    TestWorld.World->SpawnActorDeferred<ABrushTestActor>(ABrushTestActor::StaticClass(), FTransform::Identity);
		Actor->Brush->SetMobility(Mobility);
		// Before play every brush can still be laid out.
		Actor->SetActorLocation(FVector(100, 0, 0));
		// The transform repeats the location set above, so every case starts play at (100, 0, 0).
		Actor->FinishSpawning(FTransform(FVector(100, 0, 0)));
		return Actor;
	}

	FTestWorld TestWorld{TEXT("/Game/Tests/ComponentMobility")};
};

TEST_F(ComponentMobilityTest, BrushIsStaticUntilContentSaysOtherwise)
{
	const ABrushTestActor* Actor = TestWorld.World->SpawnActor<ABrushTestActor>(ABrushTestActor::StaticClass());

	EXPECT_EQ(Actor->Brush->Mobility, EComponentMobility::Static);
}

TEST_F(ComponentMobilityTest, OnlyAStaticComponentRefusesToMoveOnceInPlay)
{
	for (const FMobilityCase& Case : MobilityCases)
	{
		SCOPED_TRACE(Case.Name);
		ABrushTestActor* Actor = SpawnBrush(Case.Mobility);
		ASSERT_TRUE(Actor->GetActorLocation().Equals(FVector(100, 0, 0)));

		Actor->SetActorLocation(FVector(200, 0, 0));
		Actor->Brush->SetRelativeRotation(FRotator(0, 90, 0));
		Actor->Brush->SetRelativeScale3D(FVector(2, 2, 2));
		// A brush that may move goes to (200, 0, 0) and then by (0, 50, 0), ending at (200, 50,
		// 0). A static one ignores all four calls and stays at (100, 0, 0).
		const bool bMoved = Actor->Brush->MoveComponent(FVector(0, 50, 0), Actor->Brush->GetComponentQuat(), false);

		EXPECT_EQ(bMoved, Case.bMovesInPlay);
		const FVector Expected = Case.bMovesInPlay ? FVector(200, 50, 0) : FVector(100, 0, 0);
		EXPECT_TRUE(Actor->GetActorLocation().Equals(Expected, 1e-3f))
		    << Actor->GetActorLocation().ToString().ToStdString();
		EXPECT_NEAR(Actor->GetActorRotation().Yaw, Case.bMovesInPlay ? 90.0f : 0.0f, 1e-3f);
		EXPECT_FLOAT_EQ(Actor->GetActorScale3D().X, Case.bMovesInPlay ? 2.0f : 1.0f);
	}
}

TEST_F(ComponentMobilityTest, StaticComponentMovesAgainOnceMadeMovable)
{
	ABrushTestActor* Actor = SpawnBrush(EComponentMobility::Static);

	Actor->Brush->SetMobility(EComponentMobility::Movable);
	Actor->SetActorLocation(FVector(300, 0, 0));
	// Turning static again keeps the location gained while movable.
	Actor->Brush->SetMobility(EComponentMobility::Static);

	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(300, 0, 0)));
	EXPECT_FALSE(Actor->Brush->GetGenerateOverlapEvents());
}

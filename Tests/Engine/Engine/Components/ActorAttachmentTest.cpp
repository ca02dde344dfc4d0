/*
 * Checks how attached actors keep their place, follow their parent, are listed by it and outlive
 * it. Each test spawns actors with a scene root and an arrow beneath it, attaches them with their
 * world transform kept, then changes or removes the parent and compares the child's transform or
 * the list of attached actors. The arrow serves both as a second attachment point and as proof
 * that a turn reaches components below the root.
 */
#include "Components/ArrowComponent.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

// An actor with a scene root and an arrow under it.
class AAttachmentTestActor : public AActor
{
	DECLARE_CLASS_BODY(AAttachmentTestActor, AActor)

public:
	AAttachmentTestActor()
	{
		// The root has to be set first, because the arrow's attachment below reads it back through
		// GetRootComponent.
		SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot")));
		Arrow = CreateDefaultSubobject<UArrowComponent>(TEXT("Arrow"));
		Arrow->SetupAttachment(GetRootComponent());
	}

	UArrowComponent* Arrow = nullptr;
};

IMPLEMENT_CLASS(AAttachmentTestActor, "/Script/EngineTests")

class ActorAttachmentTest : public ::testing::Test
{
protected:
	AAttachmentTestActor* Spawn(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return TestWorld.World->SpawnActor<AAttachmentTestActor>(AAttachmentTestActor::StaticClass(), Location,
		                                                         Rotation);
	}

	FTestWorld TestWorld{TEXT("/Game/Tests/ActorAttachment")};
};

TEST_F(ActorAttachmentTest, AttachingKeepsTheWorldTransformAndTheParentCarriesTheChild)
{
	// The parent faces +Y, so the child, 50 further along Y, lies at (50, 0, 0) in the parent's
	// space, and its yaw of 180 becomes 90 relative to the parent.
	AAttachmentTestActor* Parent = Spawn(FVector(100, 0, 0), FRotator(0, 90, 0));
	AAttachmentTestActor* Child = Spawn(FVector(100, 50, 0), FRotator(0, 180, 0));

	Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);

	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(100, 50, 0), 1e-3f));
	EXPECT_TRUE(Child->GetActorForwardVector().Equals(FVector(-1, 0, 0), 1e-4f));
	EXPECT_TRUE(Child->GetRootComponent()->GetRelativeLocation().Equals(FVector(50, 0, 0), 1e-3f));
	EXPECT_EQ(Child->GetAttachParentActor(), Parent);

	// A quarter turn back and a move: the child, 50 in front of the parent, keeps its place relative to it.
	Parent->SetActorLocationAndRotation(FVector(0, 0, 0), FRotator::ZeroRotator);
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(50, 0, 0), 1e-3f));
	// With the parent's yaw back at 0, the child's relative yaw of 90 is its world yaw, so it
	// faces +Y.
	EXPECT_TRUE(Child->GetActorForwardVector().Equals(FVector(0, 1, 0), 1e-4f));
	EXPECT_TRUE(Child->Arrow->GetForwardVector().Equals(FVector(0, 1, 0), 1e-4f));
}

TEST_F(ActorAttachmentTest, AttachedActorsAreTheDirectChildrenOnceEach)
{
	AAttachmentTestActor* Parent = Spawn(FVector::ZeroVector);
	AAttachmentTestActor* First = Spawn(FVector(10, 0, 0));
	AAttachmentTestActor* Second = Spawn(FVector(20, 0, 0));
	AAttachmentTestActor* Grandchild = Spawn(FVector(30, 0, 0));
	First->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);
	// Under the arrow rather than the root: still a child of the parent actor, and listed once.
	Second->AttachToComponent(Parent->Arrow, FAttachmentTransformRules::KeepWorldTransform);
	Second->AttachToComponent(Parent->Arrow, FAttachmentTransformRules::KeepWorldTransform);
	// Attached to First, so it must not appear in the parent's list, which holds direct children
	// only.
	Grandchild->AttachToActor(First, FAttachmentTransformRules::KeepWorldTransform);

	TArray<AActor*> Attached;
	Parent->GetAttachedActors(Attached);
	EXPECT_EQ(Attached, (TArray<AActor*>{First, Second}));

	First->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	// The array still holds First and Second from the earlier call; expecting Second alone also
	// checks that the call replaces old contents instead of adding to them.
	Parent->GetAttachedActors(Attached);
	EXPECT_EQ(Attached, TArray<AActor*>{Second});
	EXPECT_TRUE(First->GetActorLocation().Equals(FVector(10, 0, 0), 1e-3f));
}

TEST_F(ActorAttachmentTest, DestroyedParentLeavesItsChildrenWhereTheyStand)
{
	// The 45 degree turn makes the child's relative location about (49.5, -49.5, 0), unlike its
	// world location (70, 0, 0). A child that kept its relative values after losing its parent
	// would therefore be seen to jump.
	AAttachmentTestActor* Parent = Spawn(FVector(0, 0, 0), FRotator(0, 45, 0));
	AAttachmentTestActor* Child = Spawn(FVector(70, 0, 0));
	Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);

	Parent->Destroy();

	EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(70, 0, 0), 1e-3f));
}

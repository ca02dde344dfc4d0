/*
 * Checks how scene components keep both sides of an attachment in step: the child's parent and
 * socket, and the parent's list of children. SetUp builds a fresh, unattached trio for each test,
 * which then attaches, detaches or shifts them. The last test covers how a world offset passes
 * down an attachment.
 */
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// One actor owning two candidate parents and a child, none attached yet.
class SceneComponentAttachmentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The actor must exist first, because MakeComponent uses it as the outer of the
		// components.
		Actor = TestWorld.World->SpawnActor<AActor>(AActor::StaticClass());
		ASSERT_NE(Actor, nullptr);
		First = MakeComponent(TEXT("First"));
		Second = MakeComponent(TEXT("Second"));
		Child = MakeComponent(TEXT("Child"));
	}

	USceneComponent* MakeComponent(const TCHAR* Name)
	{
		return NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), FName(Name));
	}

	FTestWorld TestWorld{TEXT("/Game/Tests/SceneComponentAttachment")};
	AActor* Actor = nullptr;
	USceneComponent* First = nullptr;
	USceneComponent* Second = nullptr;
	USceneComponent* Child = nullptr;
};
} // namespace

TEST_F(SceneComponentAttachmentTest, SetupAttachmentAgainMovesTheChildToTheNewParent)
{
	Child->SetupAttachment(First);
	// There is no detach in between, so this call itself has to take the child off First's list.
	Child->SetupAttachment(Second);

	EXPECT_EQ(Child->GetAttachParent(), Second);
	EXPECT_TRUE(First->GetAttachChildren().IsEmpty());
	EXPECT_EQ(Second->GetAttachChildren(), TArray<USceneComponent*>{Child});
}

TEST_F(SceneComponentAttachmentTest, SetupAttachmentTwiceToOneParentListsTheChildOnce)
{
	Child->SetupAttachment(First);
	// The parent is unchanged, so only the socket name is updated and no second entry appears.
	Child->SetupAttachment(First, FName(TEXT("Muzzle")));

	EXPECT_EQ(First->GetAttachChildren(), TArray<USceneComponent*>{Child});
	EXPECT_EQ(Child->GetAttachSocketName(), FName(TEXT("Muzzle")));
}

TEST_F(SceneComponentAttachmentTest, DetachLeavesNoEntryUnderTheParent)
{
	Child->SetupAttachment(First);
	Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);

	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	EXPECT_EQ(Child->GetAttachSocketName(), NAME_None);
	EXPECT_TRUE(First->GetAttachChildren().IsEmpty());
}

TEST_F(SceneComponentAttachmentTest, WorldOffsetMovesOnlyAnUnattachedComponentAndRefreshesTheRest)
{
	First->SetRelativeLocation(FVector(10.0f, 0.0f, 0.0f));
	Child->SetupAttachment(First);
	Child->SetRelativeLocation(FVector(0.0f, 5.0f, 0.0f));

	// First goes from (10, 0, 0) to (10, 0, 100). The child's relative (0, 5, 0) on top of that
	// gives (10, 5, 100) in the world.
	First->ApplyWorldOffset(FVector(0.0f, 0.0f, 100.0f), true);
	EXPECT_EQ(First->GetRelativeLocation(), FVector(10.0f, 0.0f, 100.0f));
	EXPECT_EQ(Child->GetComponentLocation(), FVector(10.0f, 5.0f, 100.0f)) << "children follow";

	// The parent has already carried the child by this offset. Adding it here too would count it
	// twice and put the child at a height of 200.
	Child->ApplyWorldOffset(FVector(0.0f, 0.0f, 100.0f), true);
	EXPECT_EQ(Child->GetRelativeLocation(), FVector(0.0f, 5.0f, 0.0f))
	    << "an attached one keeps its place on the parent";
	EXPECT_EQ(Child->GetComponentLocation(), FVector(10.0f, 5.0f, 100.0f));
}

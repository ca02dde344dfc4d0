/*
 * Checks when a trigger box reports a character entering and leaving it: by swept and unswept
 * moves, by being carried on a parent, by collision switches and by being spawned around the
 * character. The recording trigger binds its handlers to its collision component and appends a
 * line to Log for each event, and the tests compare the joined text, so both the number and the
 * order of events count. The fixture spawns a fresh trigger and character for each test.
 */
#include "CollisionTestActors.h"

#include "Collision/HitResult.h"
#include "Components/ShapeComponent.h"
#include "Engine/TriggerBox.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerStart.h"

#include <gtest/gtest.h>

// A trigger box that writes down who enters and leaves it, as "Begin <actor>", "Begin(sweep) <actor>" and
// "End <actor>".
class ARecordingTriggerBox : public ATriggerBox
{
	DECLARE_CLASS_BODY(ARecordingTriggerBox, ATriggerBox)

public:
	ARecordingTriggerBox()
	{
		// Bound in the constructor, so the handlers are in place before the actor begins play and
		// overlaps found at that moment are recorded too.
		GetCollisionComponent()->OnComponentBeginOverlap.AddDynamic(this, &ARecordingTriggerBox::HandleBegin);
		GetCollisionComponent()->OnComponentEndOverlap.AddDynamic(this, &ARecordingTriggerBox::HandleEnd);
	}

	void HandleBegin(UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool bFromSweep,
	                 const FHitResult&)
	{
		Log.Add((bFromSweep ? TEXT("Begin(sweep) ") : TEXT("Begin ")) + Other->GetName());
	}
	void HandleEnd(UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32)
	{
		Log.Add(TEXT("End ") + Other->GetName());
	}

	// Returns a std::string so that a test can compare it with a plain literal and a mismatch
	// prints readably; an empty log gives an empty string.
	std::string LogText() const { return FString::Join(Log, TEXT(", ")).ToStdString(); }

	TArray<FString> Log;
};

IMPLEMENT_CLASS(ARecordingTriggerBox, "/Script/EngineTests")

// A trigger box (extent 40) at the origin and a character whose capsule (radius 34, half height 88) stands clear
// of it at X = -200.
class TriggerBoxTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The trigger's near face is at X = -40 and the capsule's at -200 + 34 = -166, so nothing
		// overlaps and the log starts empty.
		Trigger = TestWorld.Spawn<ARecordingTriggerBox>(TEXT("Trigger"), FVector::ZeroVector);
		Walker = TestWorld.Spawn<ACharacter>(TEXT("Walker"), FVector(-200, 0, 0));
	}

	FCollisionTestWorld TestWorld;
	ARecordingTriggerBox* Trigger = nullptr;
	ACharacter* Walker = nullptr;
};

TEST_F(TriggerBoxTest, CharacterWalkingInAndOutBeginsAndEndsOnceAndIsNeverBlocked)
{
	FHitResult Hit;
	Walker->SetActorLocation(FVector(0, 0, 0), true, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);
	// The capsule now spans X from -24 to 44 and still overlaps the box, so this move must add no
	// entry.
	Walker->SetActorLocation(FVector(10, 0, 0), true);
	// The capsule's near side ends at 200 - 34 = 166, past the trigger's face at 40, which ends
	// the overlap.
	Walker->SetActorLocation(FVector(200, 0, 0), true, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);

	EXPECT_EQ(Trigger->LogText(), "Begin(sweep) Walker, End Walker");
	EXPECT_FLOAT_EQ(Walker->GetActorLocation().X, 200.0f);
}

TEST_F(TriggerBoxTest, TriggerPlacedOverAStandingCharacterBeginsAndMovedOffEnds)
{
	// The box now covers X from -220 to -140 and Z from 10 to 90, which meets the capsule. The
	// move is not swept, hence "Begin" without "(sweep)".
	Trigger->SetActorLocation(FVector(-180, 0, 50));
	EXPECT_EQ(Trigger->LogText(), "Begin Walker");

	// The box's underside rises to 300 - 40 = 260, well above the capsule's top at 88.
	Trigger->SetActorLocation(FVector(-180, 0, 300));
	EXPECT_EQ(Trigger->LogText(), "Begin Walker, End Walker");
}

TEST_F(TriggerBoxTest, TriggerCarriedByTheActorItIsAttachedToFollowsItsPlacement)
{
	AActor* Holder = TestWorld.Spawn<APlayerStart>(TEXT("Holder"), FVector(0, 0, 5000));
	Trigger->SetActorLocation(FVector(0, 0, 5000));
	Trigger->AttachToActor(Holder, FAttachmentTransformRules::KeepWorldTransform);
	ASSERT_EQ(Trigger->LogText(), "");

	// Turned about the vertical axis and moved, as a streamed level is placed: the trigger, 40 in front of the
	// holder, lands on the character.
	Trigger->SetActorRelativeLocation(FVector(40, 0, 0));
	// A yaw of -90 turns the offset (40, 0, 0) into (0, -40, 0), and added to (-200, 40, 0) it
	// gives (-200, 0, 0). Only the holder is moved, so the trigger's overlaps have to be updated
	// through the attachment.
	Holder->SetActorLocationAndRotation(FVector(-200, 40, 0), FRotator(0, -90, 0));

	EXPECT_TRUE(Trigger->GetActorLocation().Equals(FVector(-200, 0, 0), 1e-3f));
	EXPECT_EQ(Trigger->LogText(), "Begin Walker");
}

TEST_F(TriggerBoxTest, CollisionSwitchesEndAndBeginTheOverlap)
{
	Walker->SetActorLocation(FVector(0, 0, 0));
	// Drops the entry made by moving the character in, leaving only what the switches cause.
	Trigger->Log.Reset();

	Trigger->SetActorEnableCollision(false);
	EXPECT_EQ(Trigger->LogText(), "End Walker");
	Trigger->SetActorEnableCollision(true);
	EXPECT_EQ(Trigger->LogText(), "End Walker, Begin Walker");

	Trigger->Log.Reset();
	Walker->SetActorEnableCollision(false);
	Walker->SetActorEnableCollision(true);
	// The same pair of events is expected from switching the component alone, and QueryOnly is
	// enough to bring the overlap back.
	Trigger->GetCollisionComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Trigger->GetCollisionComponent()->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Trigger->LogText(), "End Walker, Begin Walker, End Walker, Begin Walker");
}

TEST_F(TriggerBoxTest, TriggerSpawnedAroundACharacterBeginsWhenItBeginsPlay)
{
	ARecordingTriggerBox* Around = TestWorld.Spawn<ARecordingTriggerBox>(TEXT("Around"), FVector(-200, 0, 0));

	EXPECT_EQ(Around->LogText(), "Begin Walker");
	EXPECT_TRUE(Around->IsHidden());
	EXPECT_FALSE(Around->GetCollisionComponent()->IsPhysicsCollisionEnabled());
}

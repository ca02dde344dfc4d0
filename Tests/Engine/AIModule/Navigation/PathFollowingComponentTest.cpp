/*
 * Walks pawns across the pillar room and checks both the way they went and how their moves ended,
 * with plain path following and with the crowd's. Walk is the shared engine: it steps the room
 * frame by frame until each controller has logged an end, and measures the motion as it goes. The
 * tests issue their requests first, disturb the scene where needed, then call Walk and compare
 * FinishedMoves with the request ids. Each case builds a fresh room, so no agents, obstacles or
 * logs carry over.
 */
#include "PathFollowingTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "CrowdManager.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Navigation/CrowdFollowingComponent.h"

#include <gtest/gtest.h>

namespace
{
using FFinishedMove = APathFollowingTestController::FFinishedMove;

// Fifteen seconds at 60 frames a second. It bounds the loop in Walk, so a move that never ends
// shows up as a failed expectation and not as a hang.
constexpr int32 MaxFrames = 900;

// What a walk looked like frame by frame: the longest step, and whether the capsule ever stood in the pillar.
struct FWalkRecord
{
	// A pawn that was placed instead of walked would show here as a step longer than its speed
	// allows in one frame.
	float LongestStep = 0.0f;
	// Largest distance from the line Y = 0, which runs through the middle of the pillar.
	float FarthestFromAxis = 0.0f;
	bool bEnteredPillar = false;
	int32 Frames = 0;
};

// Steps the room until every controller's move has ended, or the frames run out.
FWalkRecord Walk(FPathFollowingTestRoom& Room, const TArray<ACharacter*>& Walkers)
{
	FWalkRecord Record;
	// Any logged end counts, so a controller whose list is not empty beforehand is taken as
	// finished and Walk may return without stepping. Clear the lists before walking the same
	// controllers twice.
	const auto AllFinished = [&Room, &Walkers]()
	{
		for (const ACharacter* Walker : Walkers)
		{
			if (Room.GetController(Walker)->FinishedMoves.IsEmpty())
			{
				return false;
			}
		}
		return true;
	};
	// Read from the first walker and used for all of them, so the list must not be empty and the
	// capsules should be of equal size.
	const float Radius = Walkers[0]->GetCapsuleComponent()->GetScaledCapsuleRadius();
	const auto IsInPillar = [Radius](const FVector& Location)
	{
		// Distance from the capsule's centre to the pillar's square, per axis and zero within its
		// span. A centre 30 past one face and 40 past the other is 50 from the corner, so corners
		// are treated as round and not as a larger box.
		const float OutX = FMath::Max(FMath::Abs(Location.X) - FNavigationTestRoom::PillarHalfSize, 0.0f);
		const float OutY = FMath::Max(FMath::Abs(Location.Y) - FNavigationTestRoom::PillarHalfSize, 0.0f);
		// One unit of overlap is tolerated, so a capsule that merely brushes the pillar does not
		// count as inside it.
		return FMath::Sqrt(OutX * OutX + OutY * OutY) < Radius - 1.0f;
	};
	while (Record.Frames < MaxFrames && !AllFinished())
	{
		// All positions are taken before the step, because one step moves every walker.
		TArray<FVector> Before;
		for (const ACharacter* Walker : Walkers)
		{
			Before.Add(Walker->GetActorLocation());
		}
		Room.StepFrames(1);
		++Record.Frames;
		for (int32 Index = 0; Index < Walkers.Num(); ++Index)
		{
			const FVector Location = Walkers[Index]->GetActorLocation();
			Record.LongestStep = FMath::Max(Record.LongestStep, FVector::Dist(Before[Index], Location));
			Record.FarthestFromAxis = FMath::Max(Record.FarthestFromAxis, FMath::Abs(Location.Y));
			// Stays set once true, so a single frame inside the pillar is enough to fail the test.
			Record.bEnteredPillar |= IsInPillar(Location);
		}
	}
	return Record;
}
} // namespace

TEST(PathFollowingComponentTest, APawnWalksRoundThePillarToItsGoal)
{
	for (UClass* ControllerClass : {APathFollowingTestController::StaticClass(), ACrowdTestController::StaticClass()})
	{
		SCOPED_TRACE(*ControllerClass->GetName());
		FPathFollowingTestRoom Room;
		// Start at Y = 30 and goal at Y = -30 put the straight line through the origin, so the
		// pillar has to be walked round.
		ACharacter* Walker = Room.SpawnWalker(FVector2D(-600.0f, 30.0f), ControllerClass);
		APathFollowingTestController* Controller = Room.GetController(Walker);
		const FVector Goal(600.0f, -30.0f, 0.0f);
		const FPathFollowingRequestResult Result = Controller->MoveTo(FAIMoveRequest(Goal).SetAcceptanceRadius(20.0f));
		ASSERT_EQ(Result.Code, EPathFollowingRequestResult::RequestSuccessful);

		const FWalkRecord Record = Walk(Room, {Walker});
		const TArray<FFinishedMove> Expected = {{Result.MoveId.GetID(), EPathFollowingResult::Success}};
		EXPECT_EQ(Controller->FinishedMoves, Expected);
		// Round the pillar at walking speed, never through it and never placed.
		EXPECT_FALSE(Record.bEnteredPillar);
		EXPECT_GT(Record.FarthestFromAxis, FNavigationTestRoom::PillarHalfSize);
		const float WalkSpeed = Walker->GetCharacterMovement()->MaxWalkSpeed;
		// At a walking speed of 600, for example, a frame covers 10 units and the limit would be
		// 10.1.
		EXPECT_LE(Record.LongestStep, WalkSpeed * FPathFollowingTestRoom::FrameStep + 0.1f);
		// Start and goal are 1200 units apart in X alone, so the frames used, taken at full speed,
		// must cover more than that. A pawn that jumped ahead would need fewer.
		EXPECT_GT(static_cast<float>(Record.Frames) * FPathFollowingTestRoom::FrameStep * WalkSpeed, 1200.0f);
		const float Radius = Walker->GetCapsuleComponent()->GetScaledCapsuleRadius();
		// The bound leaves room for the capsule's radius on top of the acceptance radius, plus one
		// unit of slack.
		EXPECT_LE(FVector::Dist2D(Walker->GetActorLocation(), Goal), 20.0f + Radius + 1.0f);
		EXPECT_TRUE(Walker->GetCharacterMovement()->IsMovingOnGround());
	}
}

TEST(PathFollowingComponentTest, ACrowdOfPawnsCrossesTheRoomPastEachOther)
{
	FPathFollowingTestRoom Room;
	TArray<ACharacter*> Walkers;
	TArray<FVector> Goals;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Gives Y = -600, -200, 200 and 600, with even walkers starting in the west and odd ones
		// in the east.
		const float Y = -600.0f + 400.0f * static_cast<float>(Index);
		const bool bFromWest = Index % 2 == 0;
		Walkers.Add(Room.SpawnWalker(FVector2D(bFromWest ? -700.0f : 700.0f, Y), ACrowdTestController::StaticClass()));
		// Mirroring Y sends the walkers head on in pairs: 0 goes from (-700, -600) to (700, 600)
		// and 3 goes the other way along the same line, and so do 1 and 2. Both lines pass through
		// the pillar.
		Goals.Add(FVector(bFromWest ? 700.0f : -700.0f, -Y, 0.0f));
	}
	// All requests are made before any frame is stepped, so the walkers set off together and meet.
	for (int32 Index = 0; Index < Walkers.Num(); ++Index)
	{
		ASSERT_EQ(
		    Room.GetController(Walkers[Index])->MoveTo(FAIMoveRequest(Goals[Index]).SetAcceptanceRadius(30.0f)).Code,
		    EPathFollowingRequestResult::RequestSuccessful);
	}
	const FWalkRecord Record = Walk(Room, Walkers);
	// Agents stay in the crowd after their moves have ended; only a controller's removal takes
	// them out, as checked below.
	EXPECT_EQ(Room.GetNavSys()->GetCrowdManager().GetNumAgents(), 4);
	EXPECT_FALSE(Record.bEnteredPillar);
	for (int32 Index = 0; Index < Walkers.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		const APathFollowingTestController* Controller = Room.GetController(Walkers[Index]);
		ASSERT_EQ(Controller->FinishedMoves.Num(), 1);
		EXPECT_EQ(Controller->FinishedMoves[0].Code, EPathFollowingResult::Success);
		EXPECT_LT(FVector::Dist2D(Walkers[Index]->GetActorLocation(), Goals[Index]), 100.0f);
	}
	// A controller that goes takes its agent out of the crowd.
	Walkers[0]->Destroy();
	Room.StepFrames(2);
	EXPECT_EQ(Room.GetNavSys()->GetCrowdManager().GetNumAgents(), 3);
}

TEST(PathFollowingComponentTest, MovesThatCannotGoOnEndWithTheirReason)
{
	enum class EHindrance
	{
		WallNotInTheMesh,
		PushedAside,
		GoalActorGone
	};
	const struct
	{
		const char* Name;
		EHindrance Hindrance;
		UClass* ControllerClass;
		EPathFollowingResult::Type Expected;
	} Cases[] = {
	    {"blocked", EHindrance::WallNotInTheMesh, APathFollowingTestController::StaticClass(),
	     EPathFollowingResult::Blocked},
	    {"crowd blocked", EHindrance::WallNotInTheMesh, ACrowdTestController::StaticClass(),
	     EPathFollowingResult::Blocked},
	    {"off path", EHindrance::PushedAside, APathFollowingTestController::StaticClass(),
	     EPathFollowingResult::OffPath},
	    {"goal gone", EHindrance::GoalActorGone, APathFollowingTestController::StaticClass(),
	     EPathFollowingResult::Invalid},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathFollowingTestRoom Room;
		ACharacter* Walker = Room.SpawnWalker(FVector2D(-600.0f, 600.0f), Case.ControllerClass);
		APathFollowingTestController* Controller = Room.GetController(Walker);
		// Every case heads for this actor, along Y = 600 and clear of the pillar, so only the
		// hindrance can end the move early.
		AActor* GoalActor = Room.AddBlock(FVector(600.0f, 600.0f, 10.0f), FVector(10.0f));
		if (Case.Hindrance == EHindrance::WallNotInTheMesh)
		{
			// Raised after the mesh was built: the path runs through it.
			Room.AddBlock(FVector(0.0f, 600.0f, 150.0f), FVector(25.0f, 390.0f, 150.0f));
		}
		const FPathFollowingRequestResult Result = Controller->MoveTo(FAIMoveRequest(GoalActor));
		// The request succeeds in every case, since neither the wall nor the later changes are
		// known to the path.
		ASSERT_EQ(Result.Code, EPathFollowingRequestResult::RequestSuccessful);
		// Half a second of walking, so that the push and the loss of the goal hit a move already
		// under way.
		Room.StepFrames(30);
		if (Case.Hindrance == EHindrance::PushedAside)
		{
			// Puts the walker 500 units to the side of its path in one go, from about Y = 600 to Y
			// = 100.
			Walker->SetActorLocation(Walker->GetActorLocation() - FVector(0.0f, 500.0f, 0.0f));
		}
		if (Case.Hindrance == EHindrance::GoalActorGone)
		{
			GoalActor->Destroy();
		}
		// The record is not needed here; the call only runs the room until the move has ended.
		Walk(Room, {Walker});
		const TArray<FFinishedMove> Expected = {{Result.MoveId.GetID(), Case.Expected}};
		EXPECT_EQ(Controller->FinishedMoves, Expected);
	}
}

TEST(PathFollowingComponentTest, AMoveToAnActorFollowsItWhereItGoes)
{
	for (UClass* ControllerClass : {APathFollowingTestController::StaticClass(), ACrowdTestController::StaticClass()})
	{
		SCOPED_TRACE(*ControllerClass->GetName());
		FPathFollowingTestRoom Room;
		ACharacter* Walker = Room.SpawnWalker(FVector2D(-600.0f, 600.0f), ControllerClass);
		APathFollowingTestController* Controller = Room.GetController(Walker);
		AActor* GoalActor = Room.AddBlock(FVector(600.0f, 600.0f, 10.0f), FVector(10.0f));
		// Without collision the block cannot hold the walker off, so it can get close to the
		// actor's centre.
		GoalActor->SetActorEnableCollision(false);
		const FPathFollowingRequestResult Result = Controller->MoveTo(FAIMoveRequest(GoalActor));
		ASSERT_EQ(Result.Code, EPathFollowingRequestResult::RequestSuccessful);
		Room.StepFrames(30);
		const FVector NewGoal(600.0f, -600.0f, 10.0f);
		// Moves the goal 1200 units while the walker is still heading for the old place, so the
		// first path no longer leads to it.
		GoalActor->SetActorLocation(NewGoal);
		Walk(Room, {Walker});
		// One entry under the original id: following the actor to its new place neither ends the
		// move nor starts another.
		const TArray<FFinishedMove> Expected = {{Result.MoveId.GetID(), EPathFollowingResult::Success}};
		EXPECT_EQ(Controller->FinishedMoves, Expected);
		EXPECT_LT(FVector::Dist2D(Walker->GetActorLocation(), NewGoal), 50.0f);
	}
}

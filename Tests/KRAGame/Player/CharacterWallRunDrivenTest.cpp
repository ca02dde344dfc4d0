#include "CharacterTestWorld.h"
#include "Components/CapsuleComponent.h"
#include "Framework/KRAGPlayerController.h"
#include "Player/KRAGCharMovementComponent.h"

// The player at the keyboard in the wall-run level: it runs at the straight wall on its left, jumps, runs along
// the wall without falling, jumps off and lands; the walls on its right it cannot run on.
class CharacterWallRunDrivenTest : public FWallRunTestWorld
{
protected:
	// From a standing start at X on the centre line, forward and sideways (+1 towards the straight wall), a jump
	// after a short run-up; the sideways input is held for the frames given.
	void RunAndJumpAt(float X, float Sideways)
	{
		Player->SetActorLocation(FVector(X, 0.0f, Player->GetActorLocation().Z));
		Movement->Velocity = FVector::ZeroVector;
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 1.0f));
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveRight"), Sideways));
		RunFrames(30);
		ASSERT_TRUE(Device->PressAction(TEXT("Jump")));
		RunFrames(5);
		ASSERT_TRUE(Device->ReleaseAction(TEXT("Jump")));
	}

	void ReleaseMoves()
	{
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 0.0f));
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveRight"), 0.0f));
	}

	// The longest unbroken stretch of frames in the wall run, over the frames given.
	int32 LongestRun(int32 Frames)
	{
		int32 Longest = 0;
		int32 Current = 0;
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			RunFrame();
			Current = Movement->IsWallRunning() ? Current + 1 : 0;
			Longest = FMath::Max(Longest, Current);
		}
		return Longest;
	}
};

TEST_F(CharacterWallRunDrivenTest, RunsAlongTheStraightWallJumpsOffAndLands)
{
	const float StandingZ = Player->GetActorLocation().Z;
	RunAndJumpAt(-2200.0f, 1.0f);
	int32 Frames = 0;
	while (Frames < 60 && !Movement->IsWallRunning())
	{
		RunFrame();
		++Frames;
	}
	ASSERT_TRUE(Movement->IsWallRunning());
	EXPECT_EQ(Movement->WallRunState, 1);
	EXPECT_TRUE(Movement->WallNormal.Equals(FVector(0.0f, -1.0f, 0.0f), 0.05f)) << *Movement->WallNormal.ToString();

	// Along the wall for a second, held to it, neither sinking nor climbing much.
	const FVector RunStart = Player->GetActorLocation();
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		RunFrame();
		ASSERT_TRUE(Movement->IsWallRunning()) << "frame " << Frame;
	}
	const FVector RunEnd = Player->GetActorLocation();
	EXPECT_GT(RunEnd.X - RunStart.X, 800.0f);
	EXPECT_NEAR(RunEnd.Z, RunStart.Z, 60.0f);
	EXPECT_GT(RunEnd.Z, StandingZ + 30.0f);
	EXPECT_NEAR(RunEnd.Y, 500.0f - Player->GetCapsuleComponent()->GetScaledCapsuleRadius(), 5.0f);
	EXPECT_LE(Movement->Velocity.Size(), Movement->WallRunSpeed * 1.01f);
	// The view reads the run: it rolls away from the wall while the aim stays level.
	const AKRAGPlayerController* Controller = Cast<AKRAGPlayerController>(Player->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_GT(FMath::Abs(Controller->GetControlRotation().GetNormalized().Roll), 1.0f);
	EXPECT_NEAR(Controller->UnbiasedControlRotation.GetNormalized().Roll, 0.0f, 1.e-3f);

	ReleaseMoves();
	ASSERT_TRUE(Device->PressAction(TEXT("Jump")));
	RunFrame();
	ASSERT_TRUE(Device->ReleaseAction(TEXT("Jump")));
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_EQ(Movement->WallRunState, 2);
	EXPECT_GT(Movement->Velocity.Z, 0.0f);
	EXPECT_NEAR(Movement->Velocity.Size2D(), Movement->WallRunJumpXYVelocity, 50.0f);

	RunFrames(150);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Player->GetActorLocation().Z, StandingZ, 1.0f);
	EXPECT_EQ(Movement->WallRunState, 0);
}

TEST_F(CharacterWallRunDrivenTest, NoRunOnTheTaggedTheLeaningOrTheOverhangingWall)
{
	struct FCase
	{
		const TCHAR* Name;
		float StartX;
		// A run that the impact starts on the leaning wall ends at its first step, when the sweep finds the lean.
		int32 MaxRunFrames;
	};
	const FCase Cases[] = {
	    {TEXT("tagged"), -1900.0f, 0},
	    {TEXT("leaning back"), -400.0f, 1},
	    {TEXT("overhang"), 1100.0f, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		RunAndJumpAt(Case.StartX, -1.0f);
		EXPECT_LE(LongestRun(90), Case.MaxRunFrames);
		ReleaseMoves();
		RunFrames(90);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		// It reached the wall on its right.
		EXPECT_LT(Player->GetActorLocation().Y, -250.0f);
	}
}

/*
 * Checks how look input becomes the controller's control rotation and how the pawn follows it.
 * Mouse axes are set on the test device and take effect when a frame runs, where they are scaled,
 * added to the rotation, and limited in pitch. Angles are reported from 0 to 360, so looking down
 * by 10 degrees reads as 350. The other tests cover where the first rotation comes from, input
 * added late in a frame, the axes a pawn follows, and pausing.
 */
#include "Camera/PlayerCameraManager.h"
#include "Engine/Engine/Input/PlayerInputTestWorld.h"

namespace
{
class ViewRotationTest : public FPlayerInputTestWorld
{
protected:
	// Mouse movement of one frame, in mouse units, applied at the next tick.
	void MoveMouse(float X, float Y)
	{
		Device->SetAxis(EKeys::MouseX, X);
		Device->SetAxis(EKeys::MouseY, Y);
		RunFrame();
	}
	// Reads the controller afresh at each call, so it reflects the latest frame.
	FRotator ControlRotation() const { return Controller()->GetControlRotation(); }
};

struct FLookCase
{
	const char* Name;
	FRotator Start;
	float MouseX;
	float MouseY;
	// Degrees of yaw for one mouse unit; it is written to the controller before the mouse moves.
	// Pitch has no such field and keeps the controller's own scale.
	float YawScale;
	float ExpectedPitch;
	float ExpectedYaw;
};

class ViewRotationLookTest : public ViewRotationTest, public ::testing::WithParamInterface<FLookCase>
{
};

TEST_P(ViewRotationLookTest, MouseTurnsTheControlRotationWithinTheViewLimits)
{
	const FLookCase& Case = GetParam();
	Controller()->InputYawScale = Case.YawScale;
	// The start rotation has to be set before the mouse moves, because the movement is added to
	// it.
	Controller()->SetControlRotation(Case.Start);
	MoveMouse(Case.MouseX, Case.MouseY);
	EXPECT_NEAR(ControlRotation().Pitch, Case.ExpectedPitch, 1e-3f);
	EXPECT_NEAR(ControlRotation().Yaw, Case.ExpectedYaw, 1e-3f);
	EXPECT_NEAR(ControlRotation().Roll, 0.0f, 1e-3f);
	// The pawn turns with the yaw only.
	EXPECT_NEAR(FRotator::ClampAxis(Pawn()->GetActorRotation().Yaw), Case.ExpectedYaw, 1e-3f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Pitch, 0.0f, 1e-3f);
}

// The turn is mouse units times scale: 4 * 2.5 = 10 takes yaw from 135 to 145, and 350 + 20 wraps
// to 10. Pitch also moves 2.5 degrees a unit, so 40 units ask for 100 and are held at 89.9. From
// -80, another -20 is held at -89.9, which reads as 270.1.
INSTANTIATE_TEST_SUITE_P(
    Look, ViewRotationLookTest,
    ::testing::Values(
        FLookCase{"YawTimesItsScale", FRotator(0.0f, 135.0f, 0.0f), 4.0f, 0.0f, 2.5f, 0.0f, 145.0f},
        FLookCase{"OtherYawScale", FRotator(0.0f, 135.0f, 0.0f), 4.0f, 0.0f, 0.5f, 0.0f, 137.0f},
        FLookCase{"YawWrapsPast360", FRotator(0.0f, 350.0f, 0.0f), 8.0f, 0.0f, 2.5f, 0.0f, 10.0f},
        FLookCase{"YawWrapsBelowZero", FRotator(0.0f, 10.0f, 0.0f), -8.0f, 0.0f, 2.5f, 0.0f, 350.0f},
        FLookCase{"MouseUpRaisesTheView", FRotator(0.0f, 90.0f, 0.0f), 0.0f, 4.0f, 2.5f, 10.0f, 90.0f},
        FLookCase{"PitchHeldBelowStraightUp", FRotator(0.0f, 90.0f, 0.0f), 0.0f, 40.0f, 2.5f, 89.9f, 90.0f},
        FLookCase{"DownwardPitchKeptInPositiveRange", FRotator(0.0f, 90.0f, 0.0f), 0.0f, -4.0f, 2.5f, 350.0f, 90.0f},
        FLookCase{"PitchHeldAboveStraightDown", FRotator(-80.0f, 90.0f, 0.0f), 0.0f, -8.0f, 2.5f, 270.1f, 90.0f}),
    [](const ::testing::TestParamInfo<FLookCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ViewRotationTest, PlayerStartsWithTheFacingOfItsStartAndKeepsIt)
{
	EXPECT_NEAR(Controller()->RotationWhenPossessed.Yaw, PlayerStartYaw, 1e-3f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Yaw, PlayerStartYaw, 1e-3f);
	// Idle frames must not let the view drift from the facing taken at the start.
	RunFrames(10);
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw, 1e-3f);
	EXPECT_NEAR(ControlRotation().Pitch, 0.0f, 1e-3f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Yaw, PlayerStartYaw, 1e-3f);
}

TEST_F(ViewRotationTest, TakingAnotherPawnTakesItsFacing)
{
	AInputTestPawn* Other = GetWorld()->SpawnActor<AInputTestPawn>(AInputTestPawn::StaticClass(), FVector::ZeroVector,
	                                                               FRotator(0.0f, 60.0f, 0.0f));
	// Possessing records the pawn's facing at once; the control rotation is checked after the
	// following frame.
	Controller()->Possess(Other);
	EXPECT_NEAR(Controller()->RotationWhenPossessed.Yaw, 60.0f, 1e-3f);
	RunFrame();
	EXPECT_NEAR(ControlRotation().Yaw, 60.0f, 1e-3f);
}

TEST_F(ViewRotationTest, DeliberateControlRotationSurvivesTheNextFrames)
{
	// Runs one frame first, so the facing taken from the start is already settled when the new
	// rotation is set.
	RunFrame();
	Controller()->SetControlRotation(FRotator(0.0f, 40.0f, 0.0f));
	RunFrames(3);
	EXPECT_NEAR(ControlRotation().Yaw, 40.0f, 1e-3f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Yaw, 40.0f, 1e-3f);
	// Look input builds on the rotation set by hand: 40 + 2 * 2.5 = 45.
	MoveMouse(2.0f, 0.0f);
	EXPECT_NEAR(ControlRotation().Yaw, 45.0f, 1e-3f);
}

TEST_F(ViewRotationTest, LookInputAddedAfterTheControllerTickedTurnsTheViewAtTheNextUpdate)
{
	// The pawn adds this amount in its own tick, after the controller has used up the frame's look
	// input, so each amount shows one frame late.
	Pawn()->TickYawInput = 2.0f;
	RunFrame();
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw, 1e-3f);
	RunFrame();
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw + 5.0f, 1e-3f);
	Pawn()->TickYawInput = 0.0f;
	// Input from the second frame is still pending here. The first of these frames applies it,
	// giving 5 + 5 = 10 degrees, and the second has nothing left to add.
	RunFrames(2);
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw + 10.0f, 1e-3f);
}

TEST_F(ViewRotationTest, PawnFollowsOnlyTheAxesItIsSetToFollow)
{
	Pawn()->bUseControllerRotationYaw = false;
	Pawn()->bUseControllerRotationPitch = true;
	MoveMouse(4.0f, 4.0f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Yaw, PlayerStartYaw, 1e-3f);
	EXPECT_NEAR(Pawn()->GetActorRotation().Pitch, 10.0f, 1e-3f);

	Pawn()->bUseControllerRotationPitch = false;
	MoveMouse(0.0f, 4.0f);
	// With both axes released the pawn keeps the pitch it last had, 10, while the control rotation
	// goes on to 20.
	EXPECT_NEAR(Pawn()->GetActorRotation().Pitch, 10.0f, 1e-3f);
	EXPECT_NEAR(ControlRotation().Pitch, 20.0f, 1e-3f);
}

TEST_F(ViewRotationTest, CameraManagerSetsThePitchLimits)
{
	Controller()->PlayerCameraManager->ViewPitchMax = 30.0f;
	Controller()->PlayerCameraManager->ViewPitchMin = -20.0f;
	// Asks for 20 * 2.5 = 50 degrees and is held at the new maximum of 30.
	MoveMouse(0.0f, 20.0f);
	EXPECT_NEAR(ControlRotation().Pitch, 30.0f, 1e-3f);
	// Asks for 30 - 100 = -70 degrees and is held at -20, which reads as 340.
	MoveMouse(0.0f, -40.0f);
	EXPECT_NEAR(ControlRotation().Pitch, 340.0f, 1e-3f);
}

TEST_F(ViewRotationTest, LookInputIsNotAppliedWhilePaused)
{
	Controller()->SetPause(true);
	MoveMouse(4.0f, 4.0f);
	RunFrame();
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw, 1e-3f);
	EXPECT_NEAR(ControlRotation().Pitch, 0.0f, 1e-3f);
	// Movement made during the pause is dropped, not saved up, so the view must stay put once the
	// game resumes.
	Controller()->SetPause(false);
	RunFrame();
	EXPECT_NEAR(ControlRotation().Yaw, PlayerStartYaw, 1e-3f);
}
} // namespace

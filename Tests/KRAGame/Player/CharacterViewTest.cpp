/*
 * Checks the camera height across crouches, the view bob, the strafe lean, and the turn and lean
 * at a wall, for a player that has already landed. Two tests feed the input device and run frames;
 * the others write state onto the player, its movement or the controller and call one method
 * directly with no frame between. UnbiasedControlRotation holds the aim alone, while the control
 * rotation is the aim with ViewOffsetMatrix on top, and the lean tests keep the two apart.
 */
#include "Camera/CameraComponent.h"
#include "CharacterTestWorld.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/RotationMatrix.h"

#include <cmath>
#include <iterator>

// The player's view each frame: the eye height blended across crouches, the bob, the strafe and wall-run rolls put
// on top of the aim, and the turn away from a wall.
class CharacterViewTest : public FCharacterOnFloorWorld
{
protected:
	float CameraZ() const { return Player->GetCameraComponent()->GetComponentLocation().Z; }
};

TEST_F(CharacterViewTest, TheCameraHeightStaysContinuousWhenACrouchIsReversedPartWay)
{
	// Measured while standing, because a crouch shrinks the capsule.
	const float FootZ = Player->GetActorLocation().Z - Player->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	const float Standing = CameraZ();
	EXPECT_NEAR(Standing, FootZ + Player->BaseEyeHeight, 1.e-2f);
	// The largest step a frame of the blend takes: the smooth step's steepest slope over one frame's share.
	const float EyeDrop = Player->BaseEyeHeight - Player->CrouchedEyeHeight;
	// A smooth step 3a² - 2a³ has the slope 6a(1 - a), which peaks at 1.5 half-way. With an eye
	// drop of 30 and a duration of 0.25 s, a frame covers 1/15 of the blend and moves the eye at
	// most 30 * 1.5 / 15 = 3 units; 0.5 is added as slack.
	const float MaxStep = EyeDrop * 1.5f * (1.0f / 60.0f) / Player->CrouchSmoothDuration + 0.5f;
	for (const int32 FramesBeforeReversal : {1, 3, 5, 7})
	{
		const FString Label = FString::Printf(TEXT("reversed after %d frames"), FramesBeforeReversal);
		ASSERT_TRUE(Device->PressAction(TEXT("Slide")));
		float Last = CameraZ();
		float Lowest = Last;
		for (int32 Frame = 0; Frame < FramesBeforeReversal; ++Frame)
		{
			RunFrame();
			EXPECT_LE(FMath::Abs(CameraZ() - Last), MaxStep) << *Label;
			Last = CameraZ();
			Lowest = FMath::Min(Lowest, Last);
		}
		ASSERT_TRUE(Player->IsCrouched()) << *Label;
		// The smooth step is symmetric, so starting the way back at the complement keeps the
		// height. At 0.3 the crouch is 0.216 of the way down; 0.7 on the return gives 0.784 of the
		// way up, the same place. The frame run below then adds its own share.
		const float AlphaBefore = Player->CrouchBlendAlpha;
		ASSERT_TRUE(Device->ReleaseAction(TEXT("Slide")));
		RunFrame();
		ASSERT_FALSE(Player->IsCrouched()) << *Label;
		// The new blend goes on from the old one's complement.
		EXPECT_NEAR(Player->CrouchBlendAlpha, 1.0f - AlphaBefore + (1.0f / 60.0f) / Player->CrouchSmoothDuration,
		            1.e-3f)
		    << *Label;
		EXPECT_LE(FMath::Abs(CameraZ() - Last), MaxStep) << *Label;
		// A camera that never moved would pass every continuity check, so the crouch has to have
		// lowered it noticeably.
		EXPECT_GT(Standing - Lowest, 1.0f) << *Label;
		// Half a second has to finish the blend, which also gives the next round the same standing
		// pose to start from.
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			Last = CameraZ();
			RunFrame();
			EXPECT_LE(FMath::Abs(CameraZ() - Last), MaxStep) << *Label;
		}
		EXPECT_NEAR(CameraZ(), Standing, 1.e-2f) << *Label;
	}
}

TEST_F(CharacterViewTest, TheBobTracesAFigureEightAsLargeAsTheWalkIsFast)
{
	struct FCase
	{
		const TCHAR* Name;
		float MaxWalkSpeed;
		float Speed;
		float PhaseBefore;
		float DeltaTime;
		float PhaseAfter;
		// Share of the full amplitude.
		float Ratio;
	};
	const float Frequency = Player->ViewBobFrequency;
	// The phase counts cycles and wraps at 1, advancing by DeltaTime * ViewBobFrequency * Ratio.
	// At half speed, 0.25 / (0.5 * Frequency) seconds make 0.25 of a cycle; in the wrapping case
	// 0.9 + 0.2 = 1.1 becomes 0.1. The ratio is speed over walk speed, held at 1. With a walk
	// speed of 0, moving counts as 1 and standing still as 0. A NaN frame time must leave the
	// phase as it was.
	const FCase Cases[] = {
	    {TEXT("standing still"), 900.0f, 0.0f, 0.3f, 0.1f, 0.3f, 0.0f},
	    {TEXT("half speed"), 900.0f, 450.0f, 0.0f, 0.25f / (0.5f * Frequency), 0.25f, 0.5f},
	    {TEXT("full speed"), 900.0f, 900.0f, 0.0f, 0.125f / Frequency, 0.125f, 1.0f},
	    {TEXT("beyond full speed"), 900.0f, 1800.0f, 0.0f, 0.125f / Frequency, 0.125f, 1.0f},
	    {TEXT("wrapping"), 900.0f, 900.0f, 0.9f, 0.2f / Frequency, 0.1f, 1.0f},
	    {TEXT("walk speed 0, moving"), 0.0f, 300.0f, 0.0f, 0.125f / Frequency, 0.125f, 1.0f},
	    {TEXT("walk speed 0, still"), 0.0f, 0.0f, 0.4f, 0.1f, 0.4f, 0.0f},
	    {TEXT("a frame of NaN"), 900.0f, 900.0f, 0.6f, NAN, 0.6f, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		Movement->MaxWalkSpeed = Case.MaxWalkSpeed;
		// The bob works from the root component's velocity, while the lean tests below set the
		// movement's.
		Player->GetRootComponent()->ComponentVelocity = FVector(0.0f, Case.Speed, 0.0f);
		Player->ViewBobPhase = Case.PhaseBefore;
		const FVector Bob = Player->CalculateViewBob(Case.DeltaTime);
		EXPECT_NEAR(Player->ViewBobPhase, Case.PhaseAfter, 1.e-4f) << Case.Name;
		const float Amplitude = Player->ViewBobIntensity * Case.Ratio;
		const float T = 2.0f * PI * Case.PhaseAfter;
		// Both axes share this denominator, which shapes the figure eight. At phase 0 the offset
		// is the full amplitude in Y and 0 in Z; at 0.125 it is about 0.471 and 0.333 of it; at
		// 0.25 both are 0, the crossing point.
		const float Denominator = 1.0f + std::sin(T) * std::sin(T);
		EXPECT_EQ(Bob.X, 0.0f) << Case.Name;
		EXPECT_NEAR(Bob.Y, Amplitude * std::cos(T) / Denominator, 1.e-4f) << Case.Name;
		EXPECT_NEAR(Bob.Z, Amplitude * std::sin(T) * std::cos(T) / Denominator, 1.e-4f) << Case.Name;
	}
}

TEST_F(CharacterViewTest, StrafeLeanByTheSidewaysShareOfTheWalk)
{
	struct FCase
	{
		const TCHAR* Name;
		float Yaw;
		FVector Velocity;
		EMovementMode Mode;
		float MaxWalkSpeed;
		float Lean;
	};
	// The game's user settings do not exist yet, so the lean is the base angle unscaled.
	const float Full = Player->BaseStrafeLeanAngle;
	ASSERT_FLOAT_EQ(Full, 5.0f);
	// The lean is the velocity along the actor's right over the walk speed, held to -1..1, times
	// the base angle: 450 / 900 * 5 = 2.5, and -2000 / 900 is cut to -1, giving -5. At yaw 90 the
	// right vector is -X, so (-900, 0, 0) is a full lean to the right.
	const FCase Cases[] = {
	    {TEXT("right at full speed"), 0.0f, FVector(0.0f, 900.0f, 0.0f), MOVE_Walking, 900.0f, Full},
	    {TEXT("right at half speed"), 0.0f, FVector(0.0f, 450.0f, 0.0f), MOVE_Walking, 900.0f, 0.5f * Full},
	    {TEXT("left beyond full speed"), 0.0f, FVector(0.0f, -2000.0f, 0.0f), MOVE_Walking, 900.0f, -Full},
	    {TEXT("straight ahead"), 0.0f, FVector(900.0f, 0.0f, 0.0f), MOVE_Walking, 900.0f, 0.0f},
	    {TEXT("right while facing +Y"), 90.0f, FVector(-900.0f, 0.0f, 0.0f), MOVE_Walking, 900.0f, Full},
	    {TEXT("ahead while facing +Y"), 90.0f, FVector(0.0f, 900.0f, 0.0f), MOVE_Walking, 900.0f, 0.0f},
	    {TEXT("in the air"), 0.0f, FVector(0.0f, 900.0f, 0.0f), MOVE_Falling, 900.0f, 0.0f},
	    {TEXT("walk speed 0"), 0.0f, FVector(0.0f, 10.0f, 0.0f), MOVE_Walking, 0.0f, Full},
	    {TEXT("walk speed 0, still"), 0.0f, FVector::ZeroVector, MOVE_Walking, 0.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		Player->SetActorRotation(FRotator(0.0f, Case.Yaw, 0.0f));
		Movement->SetMovementMode(Case.Mode);
		Movement->MaxWalkSpeed = Case.MaxWalkSpeed;
		// Written after the mode, so that nothing a mode change does to the velocity reaches the
		// check.
		Movement->Velocity = Case.Velocity;
		EXPECT_NEAR(Player->GetStrafeLean(), Case.Lean, 1.e-4f) << Case.Name;
	}
}

TEST_F(CharacterViewTest, ALeanOverManyFramesNeverEntersTheAim)
{
	AKRAGPlayerController* PlayerController = Controller();
	const FRotator Start = PlayerController->UnbiasedControlRotation;
	ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveRight"), 1.0f));
	constexpr int32 NumFrames = 300;
	float LargestRoll = 0.0f;
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		// The mouse moves a little every frame.
		ASSERT_TRUE(Device->SetAxisValue(TEXT("Turn"), 0.1f));
		RunFrame();
		// Checked every frame because a leak would add up: 0.01 degrees a frame would tilt the aim
		// by 3 degrees over the 300 frames.
		EXPECT_NEAR(PlayerController->UnbiasedControlRotation.Roll, 0.0f, 1.e-3f);
		EXPECT_NEAR(PlayerController->UnbiasedControlRotation.Pitch, Start.Pitch, 1.e-3f);
		LargestRoll = FMath::Max(LargestRoll, PlayerController->GetControlRotation().Roll);
	}
	// The turn input alone made the aim; the view carries the lean on top of it.
	const float TurnPerFrame = 0.1f * PlayerController->InputYawScale;
	// Both sides are normalized because the whole turn may pass half a circle. A yaw scale of 2.5
	// would give 0.1 * 2.5 * 300 = 75 degrees.
	EXPECT_NEAR(FRotator::NormalizeAxis(PlayerController->UnbiasedControlRotation.Yaw - Start.Yaw),
	            FRotator::NormalizeAxis(TurnPerFrame * NumFrames), 1.e-2f);
	// Without a visible lean, the roll checks in the loop would prove nothing.
	EXPECT_GT(LargestRoll, 1.0f);
	EXPECT_LE(LargestRoll, Player->BaseStrafeLeanAngle + 1.e-3f);
	// The factors must keep this order, since matrix products do not commute.
	const FRotator View =
	    (FRotationMatrix(PlayerController->UnbiasedControlRotation) * PlayerController->ViewOffsetMatrix).Rotator();
	EXPECT_TRUE(PlayerController->GetControlRotation().Equals(View, 1.e-3f));

	ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveRight"), 0.0f));
	RunFrames(120);
	EXPECT_NEAR(PlayerController->GetControlRotation().Roll, 0.0f, 1.e-2f);
	EXPECT_TRUE(PlayerController->GetControlRotation().Equals(PlayerController->UnbiasedControlRotation, 1.e-2f));
}

TEST_F(CharacterViewTest, TheWallLookAwayTurnsTowardTheWallsFacingTheShortWay)
{
	struct FCase
	{
		const TCHAR* Name;
		float AimYaw;
		FVector WallNormal;
		// The angle still to turn and its sign.
		float Angle;
		float Sign;
	};
	// The target is the yaw of the wall's normal. In the third case the normal points to -170 and
	// the aim to 170, so the short way is +20 across 180, not -340. Exactly behind, both ways are
	// 180 long and the positive one is expected.
	const FCase Cases[] = {
	    {TEXT("wall facing left"), 0.0f, FVector(0.0f, 1.0f, 0.0f), 90.0f, 1.0f},
	    {TEXT("wall facing right"), 0.0f, FVector(0.0f, -1.0f, 0.0f), 90.0f, -1.0f},
	    {TEXT("across +180"), 170.0f, FVector(-1.0f, -0.176327f, 0.0f).GetSafeNormal(), 20.0f, 1.0f},
	    {TEXT("across -180"), -170.0f, FVector(-1.0f, 0.176327f, 0.0f).GetSafeNormal(), 20.0f, -1.0f},
	    {TEXT("exactly behind"), 0.0f, FVector(-1.0f, 0.0f, 0.0f), 180.0f, 1.0f},
	    {TEXT("straight ahead"), 0.0f, FVector(1.0f, 0.0f, 0.0f), 0.0f, 0.0f},
	};
	AKRAGPlayerController* PlayerController = Controller();
	Player->SetActorTickEnabled(false);
	// The rate equals the angle, so the input tells the angle too.
	FRichCurve& Rate = Player->WallRunLookawayRate.EditorCurveData;
	// An empty curve drops the configured keys; the two added below make a straight line, so an
	// angle of 20 reads as a rate of 20.
	Rate = FRichCurve();
	Rate.AddKey(0.0f, 0.0f);
	Rate.AddKey(360.0f, 360.0f);
	constexpr float DeltaTime = 0.5f;
	for (const FCase& Case : Cases)
	{
		PlayerController->UnbiasedControlRotation = FRotator(0.0f, Case.AimYaw, 0.0f);
		// Turn input accumulates and no frame runs here to consume it, so each case clears what
		// the last one left. An angle of 20 should then add 20 * 0.5 = 10 times InputYawScale.
		PlayerController->RotationInput = FRotator::ZeroRotator;
		Player->WallRun = {true, Case.WallNormal, 1.0f};
		Player->UpdateViewBobAndLean(DeltaTime);
		EXPECT_NEAR(PlayerController->RotationInput.Yaw,
		            Case.Sign * Case.Angle * DeltaTime * PlayerController->InputYawScale, 1.e-2f)
		    << Case.Name;
		EXPECT_EQ(Player->LastWallNormal, Case.WallNormal) << Case.Name;
	}
	// No wall run, no turn; the last wall is kept.
	PlayerController->RotationInput = FRotator::ZeroRotator;
	// The normal differs from the last case's, so storing it despite the false flag would show
	// below.
	Player->WallRun = {false, FVector(0.0f, 1.0f, 0.0f), 1.0f};
	Player->UpdateViewBobAndLean(DeltaTime);
	EXPECT_EQ(PlayerController->RotationInput.Yaw, 0.0f);
	EXPECT_EQ(Player->LastWallNormal, Cases[std::size(Cases) - 1].WallNormal);
}

TEST_F(CharacterViewTest, TheWallLeanFollowsTheStickinessLeftAndNeedsAWall)
{
	struct FCase
	{
		const TCHAR* Name;
		float StickinessFraction;
		float CurveAt;
	};
	// The fraction is held to 0..1 before the curve is read, so 3 reads it at 1 and -2 at 0.
	const FCase Cases[] = {
	    {TEXT("the run's start"), 1.0f, 1.0f},
	    {TEXT("half-way"), 0.5f, 0.5f},
	    {TEXT("beyond the start"), 3.0f, 1.0f},
	    {TEXT("below nothing"), -2.0f, 0.0f},
	};
	AKRAGPlayerController* PlayerController = Controller();
	Player->SetActorTickEnabled(false);
	// Standing still removes the strafe lean, leaving the wall as the only source of roll.
	Movement->Velocity = FVector::ZeroVector;
	FRichCurve& LeanAway = Player->WallRunLeanAwayAngle.EditorCurveData;
	LeanAway = FRichCurve();
	// The curve starts at 2 rather than 0, so the lowest case still expects a lean and cannot pass
	// by doing nothing.
	LeanAway.AddKey(0.0f, 2.0f);
	LeanAway.AddKey(1.0f, 12.0f);
	// The share of the way to the target that one call covers. At half-way the curve gives 7, so a
	// rate of 5 would move the lean from 0 to 7 * 0.5 = 3.5. A share of 1 or more would no longer
	// test a gradual approach.
	const float Alpha = 0.1f * Player->WallRunLeanRate;
	ASSERT_LT(Alpha, 1.0f);

	// Before any wall run the wall roll stays 0 and the view is the aim.
	Player->WallRunLean = 4.0f;
	// No wall run is staged yet, so the view reads the movement's own state, and the 4 set above
	// has to vanish in a single call.
	Player->UpdateViewBobAndLean(0.1f);
	EXPECT_EQ(Player->WallRunLean, 0.0f);
	EXPECT_TRUE(PlayerController->GetControlRotation().Equals(PlayerController->UnbiasedControlRotation, 1.e-4f));

	for (const FCase& Case : Cases)
	{
		// The lean carries over between calls, and the expected value holds only for a step that
		// begins at 0.
		Player->WallRunLean = 0.0f;
		Player->WallRun = {true, FVector(0.0f, 1.0f, 0.0f), Case.StickinessFraction};
		Player->UpdateViewBobAndLean(0.1f);
		EXPECT_NEAR(Player->WallRunLean, LeanAway.Eval(Case.CurveAt, 0.0f) * Alpha, 1.e-4f) << Case.Name;
		// Facing along the wall, the roll is the view's own.
		EXPECT_NEAR(PlayerController->GetControlRotation().Roll, Player->WallRunLean, 1.e-3f) << Case.Name;
	}
}

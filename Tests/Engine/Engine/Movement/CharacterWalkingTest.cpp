/*
 * Drives a character over simple box levels and checks where it ends up, how fast it moves and
 * which mode it is in. Most tests take a table of cases, build a fresh world for each one and feed
 * input through Walk, or step without input to let it brake or fall. Floors have their top at Z =
 * 0 unless a case raises them, so BaseZ gives the gap under the capsule directly. A walking
 * character floats a little above its floor, which is why the resting heights are ranges and not
 * zero.
 */
#include "CharacterTestTypes.h"
#include "Components/CapsuleComponent.h"

#include <gtest/gtest.h>

namespace
{
// The gap the component keeps between capsule and floor, widened by 0.01 at both ends for
// rounding.
constexpr float FloatMin = UCharacterMovementComponent::MIN_FLOOR_DIST - 0.01f;
constexpr float FloatMax = UCharacterMovementComponent::MAX_FLOOR_DIST + 0.01f;
} // namespace

TEST(CharacterWalkingTest, WalksAcrossTheSeamOfTwoFloorBoxesAndBrakesToAStop)
{
	// From 600, braking at 2048 per second squared needs at most 0.3 seconds, so nothing is left
	// after half a second. Friction alone takes a share of the speed that remains, which leaves a
	// little. With neither, the speed stays as it was.
	const struct
	{
		const TCHAR* Name;
		float BrakingDeceleration;
		float GroundFriction;
		// Speed left half a second after letting go.
		float MinSpeedLeft;
		float MaxSpeedLeft;
	} Cases[] = {
	    {TEXT("braking"), 2048.0f, 8.0f, 0.0f, 0.0f},
	    {TEXT("friction alone"), 0.0f, 8.0f, 1.e-3f, 1.0f},
	    {TEXT("neither"), 0.0f, 0.0f, 599.0f, 600.0f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		// Two floor boxes meeting at X = 0.
		TestWorld.AddBlock(FVector(-1000, -500, -100), FVector(0, 500, 0));
		TestWorld.AddBlock(FVector(0, -500, -100), FVector(1000, 500, 0));
		// Starting at -300, the character crosses the seam at X = 0 within the 60 frames and must
		// get past 100.
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(-300, 0, 0));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Movement->BrakingDecelerationWalking = Case.BrakingDeceleration;
		Movement->GroundFriction = Case.GroundFriction;

		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			TestWorld.Walk(Character, FVector(1, 0, 0), 1);
			// Checked on each frame, because a catch or a short fall at the seam could be over by
			// the end of the walk.
			ASSERT_TRUE(Movement->IsMovingOnGround()) << "frame " << Frame;
			const float FloorGap = FCharacterTestWorld::BaseZ(Character);
			ASSERT_GE(FloorGap, FloatMin) << "frame " << Frame;
			ASSERT_LE(FloorGap, FloatMax) << "frame " << Frame;
		}
		EXPECT_GT(Character->GetActorLocation().X, 100.0f);
		EXPECT_NEAR(Movement->Velocity.Size(), Movement->MaxWalkSpeed, 1.0f);
		// The actor's velocity must agree with the component's own.
		EXPECT_NEAR(Character->GetVelocity().X, Movement->Velocity.X, 1.e-3f);
		EXPECT_TRUE(Movement->CurrentFloor.IsWalkableFloor());

		// Let go: the speed only falls, and with braking or friction reaches exactly zero.
		float LastSpeed = Movement->Velocity.Size();
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			TestWorld.StepFrames(1);
			// The small allowance is for rounding; the speed must not rise from one frame to the
			// next.
			ASSERT_LE(Movement->Velocity.Size(), LastSpeed + 1.e-3f);
			LastSpeed = Movement->Velocity.Size();
		}
		EXPECT_GE(Movement->Velocity.Size(), Case.MinSpeedLeft);
		EXPECT_LE(Movement->Velocity.Size(), Case.MaxSpeedLeft);
		EXPECT_NEAR(Movement->Velocity.Y, 0.0f, 1.e-3f);
		// Only the braking case expects a full stop, so only there must the location stay exactly
		// the same.
		if (Case.MaxSpeedLeft == 0.0f)
		{
			const FVector Rest = Character->GetActorLocation();
			TestWorld.StepFrames(5);
			EXPECT_EQ(Character->GetActorLocation(), Rest);
		}
	}
}

TEST(CharacterWalkingTest, FindsTheFloorWhenItStartsWalking)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 0));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_TRUE(Movement->CurrentFloor.IsWalkableFloor());
	// SpawnCharacter leaves a gap of 2 units, and the floor is already found before the first
	// step.
	EXPECT_NEAR(Movement->CurrentFloor.FloorDist, 2.0f, 0.1f);
	TestWorld.StepFrames(3);
	EXPECT_GE(Movement->CurrentFloor.FloorDist, FloatMin);
	EXPECT_LE(Movement->CurrentFloor.FloorDist, FloatMax);
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
}

// Walks towards the edge of a platform for two seconds. The crouched case leaves bCanWalkOffLedges
// on and still expects to be held, so that flag alone does not let a crouched character over the
// edge.
TEST(CharacterWalkingTest, WalksOffALedgeFallsAndLands)
{
	const struct
	{
		const TCHAR* Name;
		bool bCanWalkOffLedges;
		bool bCrouched;
		bool bFalls;
	} Cases[] = {
	    {TEXT("walks off"), true, false, true},
	    {TEXT("kept back by the ledge"), false, false, false},
	    {TEXT("crouched, kept back"), true, true, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		TestWorld.AddFloor();
		// A platform 200 high whose edge is at X = 0.
		TestWorld.AddBlock(FVector(-1000, -500, 0), FVector(0, 500, 200));
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(-200, 0, 200));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Movement->bCanWalkOffLedges = Case.bCanWalkOffLedges;
		if (Case.bCrouched)
		{
			// Crouching takes effect in the tick, so one frame runs before the state is checked
			// and the walk begins.
			Movement->NavAgentProps.bCanCrouch = true;
			Character->Crouch();
			TestWorld.StepFrames(1);
			ASSERT_TRUE(Character->IsCrouched());
		}
		// Removes the crouch entries, so that the searches below see only the walk.
		Movement->Log.Empty();

		bool bSawFalling = false;
		for (int32 Frame = 0; Frame < 120; ++Frame)
		{
			TestWorld.Walk(Character, FVector(1, 0, 0), 1);
			// Gathered over all the frames, since a character that falls has landed again by the
			// end and would look as if it had never left the ground.
			bSawFalling |= Movement->IsFalling();
		}
		EXPECT_EQ(bSawFalling, Case.bFalls);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		const float Radius = Character->GetCapsuleComponent()->GetScaledCapsuleRadius();
		if (Case.bFalls)
		{
			EXPECT_GT(Character->GetActorLocation().X, Radius);
			// The fall ends on the lower floor at Z = 0, so the base is at the usual walking gap
			// and not near 200.
			EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), 2.15f, 0.3f);
			const int32 Fell = Movement->Log.Find(FString(TEXT("Mode Walking0->Falling0")));
			const int32 Landed = Movement->Log.Find(FString(TEXT("Landed")));
			const int32 Walking = Movement->Log.Find(FString(TEXT("Mode Falling0->Walking0")));
			// Checking the first index is enough. Find gives -1 for a missing entry, so a missing
			// Landed or a missing mode change would fail one of the two comparisons that follow.
			ASSERT_NE(Fell, INDEX_NONE);
			EXPECT_LT(Fell, Landed);
			EXPECT_LT(Landed, Walking);
		}
		else
		{
			// It stops with its capsule resting on the rim.
			EXPECT_LE(Character->GetActorLocation().X, Radius);
			EXPECT_GT(Character->GetActorLocation().X, -Radius);
			// Past the edge the round bottom of the capsule can sink beside the rim, so the base
			// may lie below 200, but by less than one radius.
			EXPECT_GT(FCharacterTestWorld::BaseZ(Character), 200.0f - Radius);
		}
	}
}

TEST(CharacterWalkingTest, FallsUnderGravityAndLandsOnlyOnWalkableFloors)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 500));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// The first frame takes the character from its spawned mode into falling. The start velocity
	// is read after it, so the 30 frames measured next are all free fall.
	TestWorld.StepFrames(1);
	ASSERT_TRUE(Movement->IsFalling());
	const float StartVelocity = Movement->Velocity.Z;
	TestWorld.StepFrames(30);
	// Half a second of free fall.
	EXPECT_NEAR(Movement->Velocity.Z - StartVelocity, Movement->GetGravityZ() * 0.5f, 0.1f);
	Movement->GravityScale = 2.0f;
	const float VelocityBefore = Movement->Velocity.Z;
	TestWorld.StepFrames(1);
	// Doubling the scale makes gravity 1960, and one frame of 1/60 second adds about 32.7
	// downwards.
	EXPECT_NEAR(Movement->Velocity.Z - VelocityBefore, -1960.0f / 60.0f, 0.1f);
	TestWorld.StepFrames(60);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	// Exactly zero, since landing puts the character into walking, which drops the vertical
	// velocity.
	EXPECT_EQ(Movement->Velocity.Z, 0.0f);
	EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), 2.15f, 0.3f);

	// A ridge whose two faces lean 45 degrees, just steeper than walkable: slid down, not landed on.
	FCharacterTestWorld SlopeWorld;
	SlopeWorld.AddFloor();
	ATestBlock* Slope = SlopeWorld.AddBlock(FVector(-200, -200, -200), FVector(200, 200, 200));
	// Turning the cube by 45 degrees sets it on edge. Its ridge is then about 283 high (200 times
	// the square root of 2) along X = 0, and the start at X = 30 is over one of the faces.
	Slope->SetActorLocationAndRotation(FVector(0, 0, 0), FRotator(45, 0, 0));
	ATestCharacter* Slider = SlopeWorld.SpawnCharacter(FVector(30, 0, 400));
	bool bWalkedOnSlope = false;
	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		SlopeWorld.StepFrames(1);
		// The height limit tells the slope from the floor, because walking on the floor after
		// sliding down is allowed.
		bWalkedOnSlope |= Slider->GetCharacterMovement()->IsMovingOnGround() && Slider->GetActorLocation().Z > 150.0f;
	}
	EXPECT_FALSE(bWalkedOnSlope);
}

TEST(CharacterWalkingTest, SlidesAlongAWallItWalksInto)
{
	const struct
	{
		const TCHAR* Name;
		FVector Input;
		bool bSlides;
	} Cases[] = {
	    {TEXT("at an angle"), FVector(1, 1, 0), true},
	    {TEXT("head on"), FVector(1, 0, 0), false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world for each case, so the second run does not start from where the first one
		// ended.
		FCharacterTestWorld TestWorld;
		// A wall whose face is at X = 200, made of two boxes meeting at Y = 200, on a floor of two boxes
		// meeting at Y = 100.
		TestWorld.AddBlock(FVector(200, -2000, 0), FVector(300, 200, 300));
		TestWorld.AddBlock(FVector(200, 200, 0), FVector(300, 2000, 300));
		TestWorld.AddBlock(FVector(-2000, -2000, -100), FVector(2000, 100, 0));
		TestWorld.AddBlock(FVector(-2000, 100, -100), FVector(2000, 2000, 0));
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 0));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		// In 90 frames the angled case passes the floor seam at Y = 100 and the wall seam at Y =
		// 200, so a catch on either would show in its final Y and speed.
		TestWorld.Walk(Character, Case.Input, 90);
		const float Radius = Character->GetCapsuleComponent()->GetScaledCapsuleRadius();
		const FVector Location = Character->GetActorLocation();
		EXPECT_LE(Location.X, 200.0f - Radius);
		// Together with the limit above, this holds the capsule within one unit of touching the
		// wall: blocked by it, but not pushed back from it.
		EXPECT_GT(Location.X, 200.0f - Radius - 1.0f);
		EXPECT_GT(Movement->NumImpacts, 0);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		EXPECT_NEAR(Movement->Velocity.X, 0.0f, 1.0f);
		if (Case.bSlides)
		{
			// Along the wall, nearly at full walking speed as friction turns the velocity along it.
			EXPECT_GT(Location.Y, 400.0f);
			EXPECT_GT(Movement->Velocity.Y, Movement->MaxWalkSpeed * 0.9f);
			EXPECT_LE(Movement->Velocity.Y, Movement->MaxWalkSpeed + 0.01f);
		}
		else
		{
			// Walking straight in must not turn into a drift to either side.
			EXPECT_NEAR(Location.Y, 0.0f, 0.01f);
		}
	}
}

// The step height the component allows lies between 44 and 60. The 44 case tries a step close to
// that limit and the 60 case one beyond it.
TEST(CharacterWalkingTest, StepsUpLowStepsButNotHighOnes)
{
	const struct
	{
		float StepHeight;
		bool bClimbs;
	} Cases[] = {{30.0f, true}, {44.0f, true}, {60.0f, false}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.StepHeight);
		FCharacterTestWorld TestWorld;
		TestWorld.AddFloor();
		TestWorld.AddBlock(FVector(200, -500, 0), FVector(1000, 500, Case.StepHeight));
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 0));
		TestWorld.Walk(Character, FVector(1, 0, 0), 60);
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
		if (Case.bClimbs)
		{
			EXPECT_GT(Character->GetActorLocation().X, 300.0f);
			// The base must be at the walking gap above the top of the step, so 44 gives about
			// 46.15.
			EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), Case.StepHeight + 2.15f, 0.3f);
		}
		else
		{
			// A step that is too high acts as a wall: the character stays in front of it and on
			// the lower floor.
			EXPECT_LT(Character->GetActorLocation().X, 200.0f);
			EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), 2.15f, 0.3f);
		}
	}
}

// Starts with the capsule overlapping a wall and asks for a small sideways move.
// SafeMoveUpdatedComponent has to push the capsule out first and then still make the move it was
// asked for.
TEST(CharacterWalkingTest, GetsOutOfWhatItStartsInside)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	// A wall 10 cm into the capsule.
	TestWorld.AddBlock(FVector(24, -500, 0), FVector(200, 500, 300));
	ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 0));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	FHitResult Hit;
	// The move runs along the wall, so any change in X comes from the push out and the change in Y
	// from the move.
	Movement->SafeMoveUpdatedComponent(FVector(0, 5, 0), Character->GetActorQuat(), true, Hit);
	const float Radius = Character->GetCapsuleComponent()->GetScaledCapsuleRadius();
	// With a radius of 34 the centre has to end at X = -10 or less, 10 units back from where it
	// started.
	EXPECT_LE(Character->GetActorLocation().X, 24.0f - Radius);
	EXPECT_NEAR(Character->GetActorLocation().Y, 5.0f, 0.01f);
	// The character is ignored, as the query would otherwise find its own capsule.
	const FCollisionQueryParams Params(SCENE_QUERY_STAT(Test), false, Character);
	EXPECT_FALSE(TestWorld.World->OverlapBlockingTestByChannel(
	    Character->GetActorLocation(), Character->GetActorQuat(), ECC_Pawn,
	    Character->GetCapsuleComponent()->GetCollisionShape(), Params));
	// The hit passed back must describe the move made after the push, not the overlap at the
	// start.
	EXPECT_FALSE(Hit.bStartPenetrating);
}

/*
 * Checks impulses, launches and zero movement limits by the velocity they leave after a tick.
 * AddImpulse and LaunchCharacter store a pending value, which the movement component's next tick
 * applies once and clears, so the tests look at both the pending value and the velocity. Worlds
 * step at 60 frames a second, and a character that leaves the floor also gets one step of gravity
 * in that same tick. The last test drives the speed and acceleration limits to zero and looks for
 * values that are not finite.
 */
#include "CharacterTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Velocity gained from gravity in one frame, about -16.33.
constexpr float GravityStep = -980.0f / 60.0f;

bool IsFinite(const FVector& V)
{
	return FMath::IsFinite(V.X) && FMath::IsFinite(V.Y) && FMath::IsFinite(V.Z);
}
} // namespace

TEST(CharacterImpulseTest, ImpulsesChangeTheVelocityOnTheNextTick)
{
	// Without bVelocityChange the impulse is divided by the mass: 40000 / 100 = 400. A mass of 0
	// must yield no change rather than a division by zero. Upwards, 500 beats one gravity step and
	// leaves 483.67, while 10 is less than the 16.33 gravity takes in a frame, so the character
	// stays on the floor.
	const struct
	{
		const TCHAR* Name;
		FVector Impulse;
		bool bVelocityChange;
		float Mass;
		FVector ExpectedVelocity;
		bool bFalls;
	} Cases[] = {
	    {TEXT("velocity change"), FVector(0, 400, 0), true, 100.0f, FVector(0, 400, 0), false},
	    {TEXT("scaled by mass"), FVector(0, 40000, 0), false, 100.0f, FVector(0, 400, 0), false},
	    {TEXT("lifts off"), FVector(0, 0, 500), true, 100.0f, FVector(0, 0, 500 + GravityStep), true},
	    {TEXT("too weak to lift"), FVector(0, 0, 10), true, 100.0f, FVector::ZeroVector, false},
	    {TEXT("massless"), FVector(0, 40000, 0), false, 0.0f, FVector::ZeroVector, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// No braking, so that the impulse shows whole after the tick.
		Movement->GroundFriction = 0.0f;
		Movement->BrakingDecelerationWalking = 0.0f;
		Movement->Mass = Case.Mass;
		Movement->AddImpulse(Case.Impulse, Case.bVelocityChange);
		// A zero impulse must neither disturb nor discard the one already pending.
		Movement->AddImpulse(FVector::ZeroVector);
		// Still at rest: the impulse is only pending until the tick.
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
		TestWorld.StepFrames(1);
		EXPECT_EQ(Movement->IsFalling(), Case.bFalls);
		EXPECT_NEAR(Movement->Velocity.X, Case.ExpectedVelocity.X, 0.01f);
		EXPECT_NEAR(Movement->Velocity.Y, Case.ExpectedVelocity.Y, 0.01f);
		EXPECT_NEAR(Movement->Velocity.Z, Case.ExpectedVelocity.Z, 0.01f);
		EXPECT_EQ(Movement->GetPendingImpulseToApply(), FVector::ZeroVector);
	}
}

TEST(CharacterImpulseTest, ImpulsesAddUpUntilTheTick)
{
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->GroundFriction = 0.0f;
	Movement->BrakingDecelerationWalking = 0.0f;
	Movement->AddImpulse(FVector(100, 0, 0), true);
	Movement->AddImpulse(FVector(0, 20000, 0));
	// The first call adds 100 directly, the second 20000 / 100 = 200. The case relies on the
	// default mass being 100, since it does not set one.
	EXPECT_EQ(Movement->GetPendingImpulseToApply(), FVector(100, 200, 0));
	TestWorld.StepFrames(1);
	EXPECT_NEAR(Movement->Velocity.X, 100.0f, 0.01f);
	EXPECT_NEAR(Movement->Velocity.Y, 200.0f, 0.01f);
	// With friction and braking off the speed holds by itself, so a second application would show
	// as 200 in X.
	TestWorld.StepFrames(1);
	// Applied once only.
	EXPECT_NEAR(Movement->Velocity.X, 100.0f, 0.01f);
}

TEST(CharacterImpulseTest, LaunchSetsOrAddsToTheVelocityAndFalls)
{
	// From (300, 0, 200) with a launch of (200, 100, 100), adding gives (500, 100, 300). The
	// horizontal override replaces X and Y together; Y is 100 in either case because it started at
	// 0. The vertical override leaves 100 instead of 300.
	const struct
	{
		const TCHAR* Name;
		bool bXYOverride;
		bool bZOverride;
		FVector ExpectedVelocity;
	} Cases[] = {
	    {TEXT("adds"), false, false, FVector(500, 100, 300)},
	    {TEXT("replaces the horizontal"), true, false, FVector(200, 100, 300)},
	    {TEXT("replaces the vertical"), false, true, FVector(500, 100, 100)},
	    {TEXT("replaces both"), true, true, FVector(200, 100, 100)},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		TestWorld.AddFloor();
		// Launched while already rising, so that the vertical override shows.
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 500));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Movement->SetMovementMode(MOVE_Falling);
		Movement->Velocity = FVector(300, 0, 200);
		// Passes the velocity written by hand on to the moved component, from which the actor's
		// own velocity is read; a launch that adds would otherwise miss it.
		Movement->UpdateComponentVelocity();
		Character->LaunchCharacter(FVector(200, 100, 100), Case.bXYOverride, Case.bZOverride);
		Movement->Log.Empty();
		TestWorld.StepFrames(1);
		// The launch is applied before the fall is simulated, so gravity acts on it within the
		// same frame: 300 becomes 283.67.
		const FVector Expected = Case.ExpectedVelocity + FVector(0, 0, GravityStep);
		EXPECT_NEAR(Movement->Velocity.X, Expected.X, 0.01f);
		EXPECT_NEAR(Movement->Velocity.Y, Expected.Y, 0.01f);
		EXPECT_NEAR(Movement->Velocity.Z, Expected.Z, 0.01f);
		EXPECT_EQ(Movement->GetPendingLaunchVelocity(), FVector::ZeroVector);
	}

	// From the floor a launch makes the character fall.
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	Character->LaunchCharacter(FVector(0, 0, 600), false, false);
	// Emptied after the launch, so that the positions below count from the start of the tick.
	Movement->Log.Empty();
	TestWorld.StepFrames(1);
	// Index 1 means that exactly one other entry of this tick comes before the change of mode.
	EXPECT_EQ(Movement->Log.Find(FString(TEXT("Mode Walking0->Falling0"))), 1);
	EXPECT_NEAR(Movement->Velocity.Z, 600.0f + GravityStep, 0.01f);
	// One frame at 583.67 lifts the base by about 9.7, well past the gap at which it rests on the
	// floor.
	EXPECT_GT(FCharacterTestWorld::BaseZ(Character), 5.0f);
}

TEST(CharacterImpulseTest, ZeroSpeedsAndAccelerationNeverMakeNaN)
{
	// Each row zeroes a limit that the movement could divide by or scale with; the last zeroes
	// them together.
	const struct
	{
		const TCHAR* Name;
		float MaxWalkSpeed;
		float MaxWalkSpeedCrouched;
		float MaxAcceleration;
		bool bCrouch;
	} Cases[] = {
	    {TEXT("walk speed 0"), 0.0f, 300.0f, 2048.0f, false},
	    {TEXT("crouched walk speed 0"), 600.0f, 0.0f, 2048.0f, true},
	    {TEXT("acceleration 0"), 600.0f, 300.0f, 0.0f, false},
	    {TEXT("all 0"), 0.0f, 0.0f, 0.0f, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->MaxWalkSpeed = Case.MaxWalkSpeed;
		Movement->MaxWalkSpeedCrouched = Case.MaxWalkSpeedCrouched;
		Movement->MaxAcceleration = Case.MaxAcceleration;
		// Set in all cases, though only the row with bCrouch asks for it.
		Movement->NavAgentProps.bCanCrouch = true;
		if (Case.bCrouch)
		{
			Character->Crouch();
		}
		// Moving already, then pushing on: it brakes to a stop and stays.
		Movement->Velocity = FVector(400, 0, 0);
		TestWorld.Walk(Character, FVector(1, 1, 0), 60);
		EXPECT_TRUE(IsFinite(Character->GetActorLocation()));
		EXPECT_TRUE(IsFinite(Movement->Velocity));
		EXPECT_TRUE(IsFinite(Movement->GetCurrentAcceleration()));
		// An exact comparison: braking has to end at zero, not creep towards it or swing past it,
		// even with input still pushing.
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		// In the air too.
		Character->Jump();
		TestWorld.Walk(Character, FVector(1, 0, 0), 30);
		EXPECT_TRUE(IsFinite(Character->GetActorLocation()));
		EXPECT_TRUE(IsFinite(Movement->Velocity));
		// Only X is checked against zero, since the input pushes along X while a jump and gravity
		// may change Z.
		EXPECT_NEAR(Movement->Velocity.X, 0.0f, 1.e-3f);
	}
}

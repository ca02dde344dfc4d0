/*
 * Steps a small world one or more frames and checks in what order the movement component does its
 * work. The test component in CharacterTestTypes writes a line to Log at each overridden engine
 * call, so a test clears Log, steps the world and compares the strings. Values copied during those
 * calls show state that is gone or changed once the frame ends, such as the input and velocity at
 * the crouch. The later tests cover mode changes, custom physics, impacts in a fall, the cutting
 * of long frames and movement without a controller.
 */
#include "CharacterTestTypes.h"
#include "Components/CapsuleComponent.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Step = FTestWorld::FrameStep;

// Returns a filtered copy, so the component's own log stays whole for later checks.
TArray<FString> Without(const TArray<FString>& Log, const TCHAR* Prefix)
{
	return Log.FilterByPredicate([Prefix](const FString& Entry) { return !Entry.StartsWith(Prefix); });
}
} // namespace

TEST(CharacterMovementTickTest, OneTickRunsItsStepsInOrder)
{
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	// Both flags are needed: the first lets this component crouch at all, the second asks for it
	// on the next tick.
	Movement->NavAgentProps.bCanCrouch = true;
	Movement->bWantsToCrouch = true;
	Character->AddMovementInput(FVector(0, 1, 0));
	Movement->AddImpulse(FVector(50, 0, 0), true);
	Movement->Log.Empty();

	TestWorld.StepFrames(1);
	// The trailing 0 is the iteration count passed to PhysWalking, and 48.0 is the unscaled half
	// height adjustment printed with one decimal.
	const TArray<FString> Expected = {TEXT("SubclassStep"), TEXT("Crouch"), TEXT("OnStartCrouch 48.0"),
	                                  TEXT("PhysWalking 0")};
	EXPECT_EQ(Movement->Log, Expected);
	// The crouch saw this frame's input and the impulse already applied.
	EXPECT_EQ(Movement->InputSeenByCrouch, FVector(0, 1, 0));
	// The input points along Y, yet Y is still zero here, so the impulse was applied before the
	// crouch while the input's acceleration had not yet changed the velocity.
	EXPECT_EQ(Movement->VelocitySeenByCrouch, FVector(50, 0, 0));
	EXPECT_EQ(Character->GetLastMovementInputVector(), FVector(0, 1, 0));
	// The tick moves the pending input into the last input and clears it, which is why input has
	// to be added again for each frame.
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);
	// An input of length 1 gives the full MaxAcceleration in its direction.
	EXPECT_EQ(Movement->GetCurrentAcceleration(), FVector(0, Movement->MaxAcceleration, 0));
	EXPECT_TRUE(Character->IsCrouched());

	// The jump comes after the crouch update and before the physics, which see the hold time not yet counted.
	Movement->bWantsToCrouch = false;
	// Cleared so that the second tick is compared on its own, without the crouch entries.
	Movement->Log.Empty();
	Character->Jump();
	TestWorld.StepFrames(1);
	const TArray<FString> JumpTick = {TEXT("SubclassStep"),
	                                  TEXT("UnCrouch"),
	                                  TEXT("OnEndCrouch 48.0"),
	                                  TEXT("DoJump"),
	                                  TEXT("Mode Walking0->Falling0"),
	                                  TEXT("PhysFalling 0")};
	EXPECT_EQ(Movement->Log, JumpTick);
	// RecordPhysics copied the hold time as PhysFalling began. It is still 0 there but one frame
	// step after the tick, so the time is added after the physics.
	EXPECT_EQ(Movement->JumpKeyHoldTimeInPhysics, 0.0f);
	EXPECT_NEAR(Character->JumpKeyHoldTime, Step, 1.e-6f);
	// Last frame's input is gone.
	EXPECT_EQ(Character->GetLastMovementInputVector(), FVector::ZeroVector);
}

// Six mode calls give four log entries: the first asks for walking, which the spawned character is
// already in, and the second Custom 1 repeats the current mode. The right side of each entry is
// read from the component's members inside OnMovementModeChanged, so a new name there proves the
// mode was set before the call.
TEST(CharacterMovementTickTest, SettingAModeSetsItBeforeTellingAndOnlyWhenItChanges)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 0));
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	Movement->SetMovementMode(MOVE_Walking);
	Movement->SetMovementMode(MOVE_Custom, 1);
	Movement->SetMovementMode(MOVE_Custom, 1);
	Movement->SetMovementMode(MOVE_Custom, 2);
	// The custom mode only counts in the custom movement mode.
	Movement->SetMovementMode(MOVE_Falling, 7);
	EXPECT_EQ(Movement->CustomMovementMode, 0);
	Movement->Velocity = FVector(100, 0, -300);
	Movement->SetMovementMode(MOVE_Walking);
	const TArray<FString> Expected = {TEXT("Mode Walking0->Custom1"), TEXT("Mode Custom1->Custom2"),
	                                  TEXT("Mode Custom2->Falling0"), TEXT("Mode Falling0->Walking0")};
	EXPECT_EQ(Movement->Log, Expected);
	// Entering walking drops the vertical velocity and finds the floor.
	EXPECT_EQ(Movement->Velocity, FVector(100, 0, 0));
	EXPECT_TRUE(Movement->CurrentFloor.IsWalkableFloor());
	Movement->SetMovementMode(MOVE_Falling);
	// Leaving walking clears the stored floor, so a falling character keeps no stale hit from the
	// ground it left.
	EXPECT_FALSE(Movement->CurrentFloor.bBlockingHit);
}

TEST(CharacterMovementTickTest, ACustomModeRunsPhysCustomAndItsOwnSpeed)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 500));
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	Movement->SetMovementMode(MOVE_Custom, 1);
	Movement->MaxCustomMovementSpeed = 1200.0f;
	Movement->Log.Empty();
	const FVector Before = Character->GetActorLocation();
	TestWorld.Walk(Character, FVector(1, 0, 0), 2);
	// TickComponent logs SubclassStep on both frames. Dropping those entries leaves one PhysCustom
	// per frame.
	EXPECT_EQ(Without(Movement->Log, TEXT("Subclass")), (TArray<FString>{TEXT("PhysCustom 0"), TEXT("PhysCustom 0")}));
	// The engine's own custom physics moves nothing, and gravity does not act there.
	EXPECT_EQ(Character->GetActorLocation(), Before);
	EXPECT_EQ(Movement->GetMaxSpeed(), 1200.0f);
	EXPECT_EQ(Movement->GetMaxBrakingDeceleration(), 0.0f);
}

// Flies a falling character into a wall and compares two outcomes. HandleImpact in the test
// component switches to a custom mode when CustomModeOnImpact is not zero, which happens in the
// middle of PhysFalling, so the fall has to notice the change and stop at once.
TEST(CharacterMovementTickTest, AFallingImpactThatChangesTheModeEndsTheFall)
{
	const struct
	{
		const TCHAR* Name;
		uint8 CustomModeOnImpact;
	} Cases[] = {{TEXT("impact changes nothing"), 0}, {TEXT("impact starts a custom mode"), 1}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		TestWorld.AddFloor();
		// A wall whose face is at X = 100.
		TestWorld.AddBlock(FVector(100, -1000, 0), FVector(200, 1000, 2000));
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 600));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Movement->CustomModeOnImpact = Case.CustomModeOnImpact;
		// The character spawns in the air, and one frame is enough for it to go over to falling.
		// The velocity is set only afterwards, so the run starts from a known speed.
		TestWorld.StepFrames(1);
		ASSERT_TRUE(Movement->IsFalling());
		Movement->Velocity = FVector(600, 300, 0);
		Movement->Log.Empty();
		// With the 34 radius the centre meets the wall at X = 66, which at 600 per second takes
		// 0.11 seconds, about 7 of the 20 frames. The drop in that time is far less than 600, so
		// the floor plays no part.
		TestWorld.StepFrames(20);
		const float Radius = Character->GetCapsuleComponent()->GetScaledCapsuleRadius();
		EXPECT_LE(Character->GetActorLocation().X, 100.0f - Radius);
		const int32 Impact = Movement->Log.Find(FString(TEXT("HandleImpact")));
		ASSERT_NE(Impact, INDEX_NONE);
		if (Case.CustomModeOnImpact == 0)
		{
			// Slides along the wall, still falling.
			EXPECT_TRUE(Movement->IsFalling());
			EXPECT_NEAR(Movement->Velocity.X, 0.0f, 1.e-3f);
			// The wall takes away X but leaves Y alone: 300 per second over 20 frames of 1/60
			// second is 100.
			EXPECT_NEAR(Character->GetActorLocation().Y, 100.0f, 1.0f);
		}
		else
		{
			// Stopped where it hit: no slide after the impact, and custom physics from the next tick.
			EXPECT_EQ(Movement->MovementMode, MOVE_Custom);
			EXPECT_EQ(Movement->NumImpacts, 1);
			// HandleImpact logs itself and then changes the mode before calling the base class, so
			// the mode entry must be the very next one.
			EXPECT_EQ(Movement->Log[Impact + 1], TEXT("Mode Falling0->Custom1"));
			for (int32 Index = Impact + 1; Index < Movement->Log.Num(); ++Index)
			{
				EXPECT_FALSE(Movement->Log[Index].StartsWith(TEXT("PhysFalling"))) << *Movement->Log[Index];
			}
			// LocationAtImpact was taken inside HandleImpact. Exact equality holds because neither
			// the rest of the fall nor the later custom physics moves the character.
			EXPECT_EQ(Character->GetActorLocation(), Movement->LocationAtImpact);
		}
	}
}

// PhysFalling cuts a frame into steps until the time is used up or MaxSimulationIterations is
// reached. At the limit the last step takes all the time left, so one second with a limit of 3
// still simulates the whole second in 3 steps.
TEST(CharacterMovementTickTest, ALongFrameIsCutIntoBoundedSubSteps)
{
	const struct
	{
		float DeltaSeconds;
		int32 MaxIterations;
		int32 ExpectedSteps;
	} Cases[] = {{Step, 8, 1}, {0.1f, 8, 2}, {1.0f, 8, 8}, {1.0f, 3, 3}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.DeltaSeconds);
		FCharacterTestWorld TestWorld;
		// No floor is built, and a start at 10000 leaves a one second fall with nothing to hit
		// that could end the sub-steps early.
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 10000));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Movement->MaxSimulationIterations = Case.MaxIterations;
		Movement->SetMovementMode(MOVE_Falling);
		// Drops steps recorded before the measured frame, so that the counts belong to that frame
		// alone.
		Movement->SimulationSteps.Empty();
		Movement->SimulationIterations.Empty();
		TestWorld.StepFrames(1, Case.DeltaSeconds);
		EXPECT_EQ(Movement->SimulationSteps.Num(), Case.ExpectedSteps);
		float Total = 0.0f;
		for (int32 Index = 0; Index < Movement->SimulationSteps.Num(); ++Index)
		{
			// The count is raised before each step is asked for, so the recorded numbers run 1, 2,
			// 3 although PhysFalling itself is entered with 0.
			EXPECT_EQ(Movement->SimulationIterations[Index], Index + 1);
			// All but the last are at most the simulation step.
			if (Index + 1 < Movement->SimulationSteps.Num())
			{
				EXPECT_LE(Movement->SimulationSteps[Index], Movement->MaxSimulationTimeStep);
			}
			Total += Movement->SimulationSteps[Index];
		}
		EXPECT_NEAR(Total, Case.DeltaSeconds, 1.e-5f);
		// Gravity acted over the whole frame.
		EXPECT_NEAR(Movement->Velocity.Z, Movement->GetGravityZ() * Case.DeltaSeconds, 0.05f);
	}
}

TEST(CharacterMovementTickTest, WalkingNeedsAControllerUnlessToldOtherwise)
{
	const struct
	{
		bool bRunPhysicsWithNoController;
		bool bMoves;
	} Cases[] = {{false, false}, {true, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.bRunPhysicsWithNoController);
		FCharacterTestWorld TestWorld;
		ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
		// SpawnCharacter always possesses the character, so the controller has to be taken away
		// again here.
		Character->GetController()->UnPossess();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->bRunPhysicsWithNoController = Case.bRunPhysicsWithNoController;
		Movement->Velocity = FVector(300, 0, 0);
		TestWorld.Walk(Character, FVector(1, 0, 0), 10);
		// Ten frames at 300 per second would cover about 50 units, so a limit of 10 tells moving
		// from standing still with room to spare.
		EXPECT_EQ(Character->GetActorLocation().X > 10.0f, Case.bMoves);
		EXPECT_EQ(Movement->Velocity.IsZero(), !Case.bMoves);
	}
}

#include "CharacterTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Highest point of the capsule's base in a jump pressed on the floor and, when ReleaseAfter is not negative,
// released after that many frames.
float JumpApex(float JumpMaxHoldTime, int32 ReleaseAfter)
{
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	Character->JumpMaxHoldTime = JumpMaxHoldTime;
	Character->Jump();
	float Apex = 0.0f;
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		if (Frame == ReleaseAfter)
		{
			Character->StopJumping();
		}
		TestWorld.StepFrames(1);
		Apex = FMath::Max(Apex, FCharacterTestWorld::BaseZ(Character));
	}
	EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
	return Apex;
}
} // namespace

TEST(CharacterJumpTest, AJumpLeavesTheFloorAtJumpSpeedAndCountsUntilLanding)
{
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	EXPECT_TRUE(Character->CanJump());

	Character->Jump();
	EXPECT_TRUE(Character->bPressedJump);
	TestWorld.StepFrames(1);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_EQ(Character->JumpCurrentCount, 1);
	EXPECT_TRUE(Character->bWasJumping);
	// Jump speed, less one step of gravity.
	EXPECT_NEAR(Movement->Velocity.Z, Movement->JumpZVelocity + Movement->GetGravityZ() / 60.0f, 0.01f);
	// No hold time: the press is used up in its frame.
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_NEAR(Character->JumpKeyHoldTime, 1.0f / 60.0f, 1.e-6f);

	// One jump allowed: pressing again in the air does nothing.
	EXPECT_FALSE(Character->CanJump());
	Movement->Log.Empty();
	Character->Jump();
	const float Before = Movement->Velocity.Z;
	TestWorld.StepFrames(1);
	EXPECT_EQ(Movement->Log.Find(FString(TEXT("DoJump"))), INDEX_NONE);
	EXPECT_LT(Movement->Velocity.Z, Before);
	EXPECT_EQ(Character->JumpCurrentCount, 1);

	TestWorld.StepFrames(90);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_EQ(Character->JumpCurrentCount, 0);
	EXPECT_FALSE(Character->bWasJumping);
	EXPECT_TRUE(Character->CanJump());
}

TEST(CharacterJumpTest, JumpCountsAllowFurtherJumpsInTheAirAndAFallUsesTheFirst)
{
	const struct
	{
		const TCHAR* Name;
		int32 JumpMaxCount;
		bool bWalkOffLedgeFirst;
		bool bSecondJump;
		int32 CountAfter;
	} Cases[] = {
	    {TEXT("double jump"), 2, false, true, 2},
	    {TEXT("single jump"), 1, false, false, 1},
	    {TEXT("fall then jump, two allowed"), 2, true, true, 2},
	    {TEXT("fall then jump, one allowed"), 1, true, false, 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		TestWorld.AddFloor();
		TestWorld.AddBlock(FVector(-500, -500, 0), FVector(500, 500, 300));
		ATestCharacter* Character = TestWorld.SpawnCharacter(FVector(0, 0, 300));
		UTestCharacterMovement* Movement = Character->GetTestMovement();
		Character->JumpMaxCount = Case.JumpMaxCount;
		TestWorld.StepFrames(1);
		ASSERT_TRUE(Movement->IsMovingOnGround());
		if (Case.bWalkOffLedgeFirst)
		{
			Character->SetActorLocation(FVector(700, 0, Character->GetActorLocation().Z));
			TestWorld.StepFrames(3);
			ASSERT_TRUE(Movement->IsFalling());
			ASSERT_EQ(Character->JumpCurrentCount, 0);
			// The fall used up the first jump.
			EXPECT_EQ(Character->CanJump(), Case.bSecondJump);
		}
		else
		{
			Character->Jump();
			TestWorld.StepFrames(10);
			ASSERT_TRUE(Movement->IsFalling());
			ASSERT_EQ(Character->JumpCurrentCount, 1);
		}
		Movement->Log.Empty();
		const float Before = Movement->Velocity.Z;
		Character->Jump();
		TestWorld.StepFrames(1);
		EXPECT_EQ(Character->JumpCurrentCount, Case.CountAfter);
		if (Case.bSecondJump)
		{
			EXPECT_NE(Movement->Log.Find(FString(TEXT("DoJump"))), INDEX_NONE);
			EXPECT_NEAR(Movement->Velocity.Z, Movement->JumpZVelocity + Movement->GetGravityZ() / 60.0f, 0.01f);
		}
		else
		{
			EXPECT_NEAR(Movement->Velocity.Z, Before + Movement->GetGravityZ() / 60.0f, 0.01f);
		}
	}
}

TEST(CharacterJumpTest, HoldingTheKeyKeepsTheJumpGoingForTheHoldTime)
{
	// Without hold time: v^2 / 2g, give or take the discrete steps.
	const float Plain = JumpApex(0.0f, -1);
	EXPECT_NEAR(Plain, 2.15f + 420.0f * 420.0f / (2.0f * 980.0f), 5.0f);
	// Held for the whole 0.2 s, the jump rises at jump speed that long first.
	const float Held = JumpApex(0.2f, -1);
	EXPECT_NEAR(Held - Plain, 420.0f * 0.2f, 10.0f);
	// Released after three frames, it keeps only those.
	const float Released = JumpApex(0.2f, 3);
	EXPECT_GT(Released, Plain + 10.0f);
	EXPECT_LT(Released, Held - 40.0f);
	// Holding with no hold time changes nothing.
	EXPECT_NEAR(JumpApex(0.0f, 60), Plain, 1.e-3f);
}

TEST(CharacterJumpTest, HoldTimeRunsOutAndReleaseResetsTheJump)
{
	FCharacterTestWorld TestWorld;
	ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
	Character->JumpMaxHoldTime = 0.1f;
	Character->Jump();
	TestWorld.StepFrames(3);
	EXPECT_TRUE(Character->bPressedJump);
	EXPECT_TRUE(Character->bWasJumping);
	EXPECT_NEAR(Character->JumpKeyHoldTime, 3.0f / 60.0f, 1.e-5f);
	EXPECT_TRUE(Character->IsJumpProvidingForce());
	TestWorld.StepFrames(4);
	// Past the hold time the key no longer counts, though it is still down.
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_FALSE(Character->IsJumpProvidingForce());
	Character->StopJumping();
	EXPECT_FALSE(Character->bWasJumping);
	EXPECT_EQ(Character->JumpKeyHoldTime, 0.0f);
	// Still in the air, the jump is still counted.
	EXPECT_EQ(Character->JumpCurrentCount, 1);
}

TEST(CharacterJumpTest, NoJumpWhereMovementForbidsIt)
{
	const struct
	{
		const TCHAR* Name;
		void (*Set)(ATestCharacter&);
	} Cases[] = {
	    {TEXT("agent cannot jump"),
	     [](ATestCharacter& C) { C.GetCharacterMovement()->NavAgentProps.bCanJump = false; }},
	    {TEXT("state forbids it"), [](ATestCharacter& C) { C.GetCharacterMovement()->MovementState.bCanJump = false; }},
	    {TEXT("wants to crouch"), [](ATestCharacter& C) { C.GetCharacterMovement()->bWantsToCrouch = true; }},
	    {TEXT("crouched"), [](ATestCharacter& C) { C.bIsCrouched = true; }},
	    {TEXT("no mode"), [](ATestCharacter& C) { C.GetCharacterMovement()->SetMovementMode(MOVE_None); }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
		ASSERT_TRUE(Character->CanJump());
		Case.Set(*Character);
		EXPECT_FALSE(Character->CanJump());
		EXPECT_FALSE(Character->GetCharacterMovement()->DoJump(false));
		EXPECT_EQ(Character->GetCharacterMovement()->Velocity.Z, 0.0f);
	}
}

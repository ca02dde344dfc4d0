/*
 * Checks how a wish to crouch or stand becomes a change of capsule, eye height and walking speed.
 * Crouch and UnCrouch on the character only record the wish; the movement component acts on it in
 * its tick, so a frame has to be stepped before the result can be read. A wish to stand that finds
 * no room stays open and is tried again until there is room or a new Crouch cancels it. Each case
 * builds its own world.
 */
#include "CharacterTestTypes.h"
#include "Components/CapsuleComponent.h"

#include <gtest/gtest.h>

namespace
{
ATestCharacter* SpawnCrouchingCharacter(FCharacterTestWorld& TestWorld, const FVector& BaseLocation)
{
	ATestCharacter* Character = TestWorld.SpawnCharacter(BaseLocation);
	// Without this flag the crouch is refused, as the test of refusals below shows.
	Character->GetCharacterMovement()->NavAgentProps.bCanCrouch = true;
	return Character;
}
} // namespace

TEST(CharacterCrouchTest, CrouchShrinksTheCapsuleAboutItsBaseAndLowersTheEyes)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = SpawnCrouchingCharacter(TestWorld, FVector::ZeroVector);
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	// Lets the character settle on the floor before its base height is taken as the reference.
	TestWorld.StepFrames(1);
	const float StandingBase = FCharacterTestWorld::BaseZ(Character);
	EXPECT_EQ(Character->BaseEyeHeight, 64.0f);

	Character->Crouch();
	// Only a wish until the movement ticks.
	EXPECT_TRUE(Movement->bWantsToCrouch);
	EXPECT_FALSE(Character->IsCrouched());
	TestWorld.StepFrames(1);
	EXPECT_TRUE(Character->IsCrouched());
	EXPECT_TRUE(Movement->IsCrouching());
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 34.0f);
	// The half height has shrunk while the base stayed put, so the centre must have come down by
	// the same amount. Had the centre been kept, the character would hang above the floor.
	EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), StandingBase, 0.3f);
	EXPECT_EQ(Character->BaseEyeHeight, Character->CrouchedEyeHeight);
	// The number logged is the change in half height, not the new value: 88 - 48 leaves 40, or 80
	// for the whole crouched capsule.
	EXPECT_NE(Movement->Log.Find(FString(TEXT("OnStartCrouch 48.0"))), INDEX_NONE);

	// Crouched, the walk is slower.
	EXPECT_EQ(Movement->GetMaxSpeed(), Movement->MaxWalkSpeedCrouched);
	// Sixty frames are one second, long enough to reach the crouched speed limit and hold it.
	TestWorld.Walk(Character, FVector(1, 0, 0), 60);
	EXPECT_NEAR(Movement->Velocity.Size(), Movement->MaxWalkSpeedCrouched, 1.0f);

	Character->UnCrouch();
	TestWorld.StepFrames(1);
	EXPECT_FALSE(Character->IsCrouched());
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.0f);
	EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), StandingBase, 0.3f);
	EXPECT_EQ(Character->BaseEyeHeight, 64.0f);
	EXPECT_NE(Movement->Log.Find(FString(TEXT("OnEndCrouch 48.0"))), INDEX_NONE);
	EXPECT_EQ(Movement->GetMaxSpeed(), Movement->MaxWalkSpeed);
}

TEST(CharacterCrouchTest, StandsUpOnlyWhereTheWholeCapsuleFits)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	// A ceiling 120 above the floor over X < 200: room to crouch (83), not to stand (179).
	TestWorld.AddBlock(FVector(-500, -500, 120), FVector(200, 500, 200));
	// Starts clear of the ceiling's edge at X = 200, crouches there, and then walks under it.
	ATestCharacter* Character = SpawnCrouchingCharacter(TestWorld, FVector(300, 0, 0));
	UTestCharacterMovement* Movement = Character->GetTestMovement();
	Character->Crouch();
	TestWorld.StepFrames(1);
	ASSERT_TRUE(Character->IsCrouched());
	TestWorld.Walk(Character, FVector(-1, 0, 0), 60);
	// With a radius of 34 the capsule reaches at most X = 134 here, so it is wholly under the
	// ceiling.
	ASSERT_LT(Character->GetActorLocation().X, 100.0f);
	ASSERT_TRUE(Character->IsCrouched());

	// Emptied so that the count below covers only the attempts of the next five frames.
	Movement->Log.Empty();
	Character->UnCrouch();
	TestWorld.StepFrames(5);
	// It tries each frame and stays down.
	EXPECT_EQ(Movement->Log.FilterByPredicate([](const FString& Entry) { return Entry == TEXT("UnCrouch"); }).Num(), 5);
	EXPECT_TRUE(Character->IsCrouched());
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);
	EXPECT_EQ(Character->BaseEyeHeight, Character->CrouchedEyeHeight);

	// Out from under the ceiling, it stands up by itself.
	TestWorld.Walk(Character, FVector(1, 0, 0), 90);
	// The edge plus the capsule's radius: past this point no part of the capsule is under the
	// ceiling.
	EXPECT_GT(Character->GetActorLocation().X, 200.0f + 34.0f);
	EXPECT_FALSE(Character->IsCrouched());
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.0f);
	// The base rests slightly above the floor at 0, and standing up must neither sink it nor lift
	// it.
	EXPECT_NEAR(FCharacterTestWorld::BaseZ(Character), 2.15f, 0.3f);
}

TEST(CharacterCrouchTest, AskedToCrouchAgainWhileWaitingToStandItStaysDownOutFromUnderTheCeiling)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	TestWorld.AddBlock(FVector(-500, -500, 120), FVector(200, 500, 200));
	ATestCharacter* Character = SpawnCrouchingCharacter(TestWorld, FVector(300, 0, 0));
	Character->Crouch();
	TestWorld.StepFrames(1);
	TestWorld.Walk(Character, FVector(-1, 0, 0), 60);
	ASSERT_LT(Character->GetActorLocation().X, 100.0f);
	ASSERT_TRUE(Character->IsCrouched());
	Character->UnCrouch();
	TestWorld.StepFrames(2);
	// Makes sure that the wish to stand is still blocked; otherwise the next Crouch would start
	// afresh rather than cancel anything.
	ASSERT_TRUE(Character->IsCrouched());

	// The stand-up still waiting for room is called off: the last wish was to crouch.
	Character->Crouch();
	EXPECT_TRUE(Character->GetCharacterMovement()->bWantsToCrouch);
	TestWorld.Walk(Character, FVector(1, 0, 0), 90);
	// There is room to stand by now, so only the renewed wish can explain the crouch that follows.
	ASSERT_GT(Character->GetActorLocation().X, 200.0f + 34.0f);
	EXPECT_TRUE(Character->IsCrouched());
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(),
	          Character->GetCharacterMovement()->CrouchedHalfHeight);
}

TEST(CharacterCrouchTest, CrouchIsRefusedWhereTheCharacterCannotCrouch)
{
	// Each case spoils one condition: the first denies the ability while walking, the others grant
	// it but choose a mode in which crouching is refused.
	const struct
	{
		const TCHAR* Name;
		bool bCanCrouch;
		EMovementMode Mode;
	} Cases[] = {
	    {TEXT("agent cannot crouch"), false, MOVE_Walking},
	    {TEXT("no movement mode"), true, MOVE_None},
	    {TEXT("custom mode"), true, MOVE_Custom},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCharacterTestWorld TestWorld;
		ATestCharacter* Character = TestWorld.SpawnCharacterOnFloor();
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->NavAgentProps.bCanCrouch = Case.bCanCrouch;
		// The 1 is the custom mode's number, which matters only for MOVE_Custom.
		Movement->SetMovementMode(Case.Mode, 1);
		Character->Crouch();
		// The wish is acted on in the tick, so checking without stepping would pass even if the
		// crouch were allowed.
		TestWorld.StepFrames(2);
		EXPECT_FALSE(Character->IsCrouched());
		EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.0f);
		EXPECT_EQ(Character->BaseEyeHeight, 64.0f);
	}
}

TEST(CharacterCrouchTest, CrouchingInTheAirKeepsTheCentre)
{
	FCharacterTestWorld TestWorld;
	TestWorld.AddFloor();
	ATestCharacter* Character = SpawnCrouchingCharacter(TestWorld, FVector(0, 0, 1000));
	// The first frame turns the spawned character to falling, so the readings below are taken in
	// mid-air.
	TestWorld.StepFrames(1);
	ASSERT_TRUE(Character->GetCharacterMovement()->IsFalling());
	const FVector Before = Character->GetActorLocation();
	const float VelocityZ = Character->GetCharacterMovement()->Velocity.Z;
	Character->Crouch();
	TestWorld.StepFrames(1);
	ASSERT_TRUE(Character->IsCrouched());
	// Only the fall moved it.
	const float Fall =
	    (VelocityZ + VelocityZ + Character->GetCharacterMovement()->GetGravityZ() / 60.0f) * 0.5f / 60.0f;
	// The fall is the mean of the old and new speeds over one frame. From -16.33, for example, the
	// new speed is -32.67, the mean -24.5 and the drop about 0.41. Keeping the base instead of the
	// centre would shift the actor by 48 more, far outside the tolerance.
	EXPECT_NEAR(Character->GetActorLocation().Z, Before.Z + Fall, 0.01f);
}

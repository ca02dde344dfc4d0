#include "CharacterTestWorld.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/GunComponent.h"
#include "Player/KRAGCharMovementComponent.h"

// The player at the keyboard, in the level made for trying it out: it walks, jumps, crouches, fires its active gun,
// switches guns, is stopped by a step too high, and walks off the ledge to the floor below.
class CharacterDrivenTest : public FCharacterOnFloorWorld
{
protected:
	void SetUp() override
	{
		FCharacterOnFloorWorld::SetUp();
		for (UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
		{
			Gun->OnFired.AddLambda([this, Gun](TArray<TWeakObjectPtr<ABulletBase>>) { Shots.Add(Gun); });
		}
	}

	void Hold(FName Axis, float Value, int32 Frames)
	{
		ASSERT_TRUE(Device->SetAxisValue(Axis, Value));
		RunFrames(Frames);
		ASSERT_TRUE(Device->SetAxisValue(Axis, 0.0f));
	}

	FVector Location() const { return Player->GetActorLocation(); }

	TArray<UGunComponent*> Shots;
};

TEST_F(CharacterDrivenTest, WalksJumpsCrouchesFiresAndSwitches)
{
	ASSERT_TRUE(Movement->IsMovingOnGround());
	const float StandingZ = Location().Z;
	EXPECT_NEAR(StandingZ, 88.0f, 3.0f);

	const FVector BeforeWalk = Location();
	Hold(TEXT("MoveForward"), 1.0f, 30);
	EXPECT_GT(Location().X - BeforeWalk.X, 150.0f);
	EXPECT_NEAR(Location().Y, BeforeWalk.Y, 1.0f);
	RunFrames(30);
	EXPECT_LT(Movement->Velocity.Size(), 1.0f);

	// Held for a frame at least, as a player's key is.
	ASSERT_TRUE(Device->PressAction(TEXT("Jump")));
	RunFrames(10);
	ASSERT_TRUE(Device->ReleaseAction(TEXT("Jump")));
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_GT(Location().Z, StandingZ + 30.0f);
	EXPECT_EQ(Player->JumpCurrentCount, 1);
	RunFrames(90);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Location().Z, StandingZ, 1.0f);

	ASSERT_TRUE(Device->PressAction(TEXT("Slide")));
	RunFrames(2);
	EXPECT_TRUE(Player->IsCrouched());
	EXPECT_FLOAT_EQ(Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);
	EXPECT_FLOAT_EQ(Player->BaseEyeHeight, Player->CrouchedEyeHeight);
	ASSERT_TRUE(Device->ReleaseAction(TEXT("Slide")));
	RunFrames(2);
	EXPECT_FALSE(Player->IsCrouched());
	EXPECT_FLOAT_EQ(Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.0f);

	ASSERT_TRUE(Device->TapAction(TEXT("Fire")));
	RunFrame();
	ASSERT_TRUE(Device->TapAction(TEXT("WepSwitch")));
	RunFrame();
	EXPECT_TRUE(Player->GetSecondaryGunComponent()->IsPrimaryWeapon());
	ASSERT_TRUE(Device->TapAction(TEXT("Fire")));
	RunFrame();
	EXPECT_EQ(Shots, (TArray<UGunComponent*>{Player->GetGunComponent(), Player->GetSecondaryGunComponent()}));
}

TEST_F(CharacterDrivenTest, AStepTooHighStopsTheWalkAndTheLedgeDropsToTheFloorBelow)
{
	// The step stands across x in [-200, 200] from y = 500; the player walks right into it from x = -600.
	Hold(TEXT("MoveForward"), 1.0f, 45);
	RunFrames(30);
	ASSERT_GT(Location().X, -200.0f);
	ASSERT_LT(Location().X, 200.0f);
	const float StandingZ = Location().Z;
	Hold(TEXT("MoveRight"), 1.0f, 90);
	EXPECT_LT(Location().Y, 500.0f - Player->GetCapsuleComponent()->GetScaledCapsuleRadius() + 1.0f);
	EXPECT_GT(Location().Y, 400.0f);
	EXPECT_NEAR(Location().Z, StandingZ, 1.0f);
	EXPECT_TRUE(Movement->IsMovingOnGround());

	// The floor ends at x = 1000; the one below lies 400 lower.
	Hold(TEXT("MoveForward"), 1.0f, 120);
	RunFrames(60);
	EXPECT_GT(Location().X, 1000.0f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Location().Z, StandingZ - 400.0f, 1.0f);
}

TEST_F(CharacterDrivenTest, ASlidingPlayerJumpsOutOfItsSlide)
{
	ASSERT_NE(Cast<UKRAGCharMovementComponent>(Movement), nullptr);
	ASSERT_TRUE(Movement->IsMovingOnGround());
	ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 1.0f));
	RunFrames(10);
	ASSERT_TRUE(Device->PressAction(TEXT("Slide")));
	RunFrames(2);
	ASSERT_TRUE(Player->IsCrouched());
	const float CrouchedZ = Location().Z;
	ASSERT_TRUE(Cast<UKRAGCharMovementComponent>(Movement)->bSliding);
	// The wish to crouch still holds while the key is down; the jump goes ahead all the same.
	ASSERT_TRUE(Movement->bWantsToCrouch);
	ASSERT_TRUE(Device->PressAction(TEXT("Jump")));
	RunFrames(5);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_GT(Location().Z, CrouchedZ + 20.0f);
	EXPECT_EQ(Player->JumpCurrentCount, 1);
}

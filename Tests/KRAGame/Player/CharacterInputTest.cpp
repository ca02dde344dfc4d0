/*
 * Feeds named axes and actions to the input device and checks an effect of each on the player, the
 * guns or the world. The axis test compares a measurement before and after a single frame; the
 * action test asks a condition that must be false before the key event and true after it. The
 * cases of a table share one player, so each must leave a state the next can start from.
 */
#include "Camera/CameraComponent.h"
#include "CharacterTestWorld.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/GunComponent.h"

#include <functional>

// Every action and axis the player binds, driven by its name through the input device, reaches its handler.
class CharacterInputTest : public FCharacterOnFloorWorld
{
protected:
	void SetUp() override
	{
		FCharacterOnFloorWorld::SetUp();
		PlayerController = Controller();
	}

	AKRAGPlayerController* PlayerController = nullptr;
};

TEST_F(CharacterInputTest, EveryAxisReachesItsHandler)
{
	struct FCase
	{
		const TCHAR* Axis;
		float Value;
		// What one frame of the axis changed.
		std::function<float(const FVector& Velocity, const FRotator& Aim)> Measure;
		// The change over the frame, not the value reached at its end.
		float Expected;
		float Tolerance;
	};
	// The rate axes are scaled by the length of a frame: TurnRate at 1 turns 45 / 60 = 0.75
	// degrees, times the yaw scale.
	const float Delta = 1.0f / 60.0f;
	// Read from the controller, so the expected angles follow its scales, sign included.
	const float YawScale = PlayerController->InputYawScale;
	const float PitchScale = PlayerController->InputPitchScale;
	auto Yaw = [](const FVector&, const FRotator& Aim) { return Aim.Yaw; };
	auto Pitch = [](const FVector&, const FRotator& Aim) { return Aim.Pitch; };
	// The walking cases compare only the sign of the velocity, which is exact and needs no
	// tolerance; how fast the player speeds up does not matter.
	const FCase Cases[] = {
	    {TEXT("MoveForward"), 1.0f, [](const FVector& V, const FRotator&) { return FMath::Sign(V.X); }, 1.0f, 0.0f},
	    {TEXT("MoveForward"), -1.0f, [](const FVector& V, const FRotator&) { return FMath::Sign(V.X); }, -1.0f, 0.0f},
	    {TEXT("MoveRight"), 1.0f, [](const FVector& V, const FRotator&) { return FMath::Sign(V.Y); }, 1.0f, 0.0f},
	    {TEXT("MoveRight"), 0.0f, [](const FVector& V, const FRotator&) { return V.Size(); }, 0.0f, 1.e-3f},
	    {TEXT("Turn"), 2.0f, Yaw, 2.0f * YawScale, 1.e-3f},
	    {TEXT("TurnRate"), 1.0f, Yaw, 45.0f * Delta * YawScale, 1.e-3f},
	    {TEXT("LookUp"), -1.0f, Pitch, -1.0f * PitchScale, 1.e-3f},
	    {TEXT("LookUpRate"), -0.5f, Pitch, -0.5f * 45.0f * Delta * PitchScale, 1.e-3f},
	};
	for (const FCase& Case : Cases)
	{
		// At rest, level and facing ahead before each case.
		RunFrames(30);
		PlayerController->SetControlRotation(FRotator::ZeroRotator);
		RunFrame();
		// The player must have come to a stop by now. With some forward speed left the sign would
		// already be 1, and the difference after the frame would be 0 instead of 1.
		const float Before = Case.Measure(Movement->Velocity, PlayerController->UnbiasedControlRotation);
		ASSERT_TRUE(Device->SetAxisValue(Case.Axis, Case.Value)) << Case.Axis;
		RunFrame();
		// An axis keeps its value until it is set again, so it is put back before the next case.
		ASSERT_TRUE(Device->SetAxisValue(Case.Axis, 0.0f)) << Case.Axis;
		const float After = Case.Measure(Movement->Velocity, PlayerController->UnbiasedControlRotation);
		EXPECT_NEAR(After - Before, Case.Expected, Case.Tolerance) << Case.Axis << " " << Case.Value;
	}
}

TEST_F(CharacterInputTest, EveryActionReachesItsHandler)
{
	UGunComponent* Primary = Player->GetGunComponent();
	UGunComponent* Secondary = Player->GetSecondaryGunComponent();
	int32 Shots = 0;
	for (UGunComponent* Gun : {Primary, Secondary})
	{
		Gun->OnFired.AddLambda([&Shots](TArray<TWeakObjectPtr<ABulletBase>>) { ++Shots; });
	}
	// Placed 200 ahead of the eye, so that it is already focused when the Interact case comes.
	ACharacterTestPickup* Pickup = GetWorld()->SpawnActor<ACharacterTestPickup>(
	    ACharacterTestPickup::StaticClass(), Player->GetCameraComponent()->GetComponentLocation() + FVector(200, 0, 0));
	struct FCase
	{
		const TCHAR* Action;
		bool bPress;
		std::function<bool()> Reached;
	};
	// The order matters. WepSelect2 leaves the secondary gun active, which is the one the Reload
	// case watches. Fire expects the first shot of either gun, and Pause comes last because it
	// stops the world for whatever would follow.
	const FCase Cases[] = {
	    {TEXT("Jump"), true, [this] { return Player->bPressedJump; }},
	    {TEXT("Jump"), false, [this] { return !Player->bPressedJump; }},
	    {TEXT("Slide"), true, [this] { return Movement->bWantsToCrouch; }},
	    {TEXT("Slide"), false, [this] { return !Movement->bWantsToCrouch; }},
	    {TEXT("WepSwitch"), true, [=] { return Secondary->IsPrimaryWeapon() && !Primary->IsPrimaryWeapon(); }},
	    {TEXT("WepSelect1"), true, [=] { return Primary->IsPrimaryWeapon() && !Secondary->IsPrimaryWeapon(); }},
	    {TEXT("WepSelect2"), true, [=] { return Secondary->IsPrimaryWeapon() && !Primary->IsPrimaryWeapon(); }},
	    {TEXT("Fire"), true, [&Shots] { return Shots == 1; }},
	    {TEXT("Reload"), true, [=] { return Secondary->LoadedAmmo == Secondary->MaxLoadedAmmo; }},
	    {TEXT("Interact"), true, [this, Pickup] { return Pickup->Pickers == TArray<AActor*>{Player}; }},
	    {TEXT("Pause"), true, [this] { return GetWorld()->IsPaused(); }},
	};
	for (const FCase& Case : Cases)
	{
		const FName Action(Case.Action);
		if (Action == FName(TEXT("Reload")))
		{
			// An empty gun makes the condition false at first, and a reserve of at least one full
			// load lets the reload fill it.
			Secondary->LoadedAmmo = 0;
			Secondary->UnloadedAmmo = FMath::Max(Secondary->UnloadedAmmo, Secondary->MaxLoadedAmmo);
		}
		// A condition that already held would prove nothing about the key.
		ASSERT_FALSE(Case.Reached()) << Case.Action << (Case.bPress ? " pressed" : " released") << " before";
		ASSERT_TRUE(Case.bPress ? Device->PressAction(Case.Action) : Device->ReleaseAction(Case.Action));
		RunFrame();
		// Jump and Slide have release cases of their own; the other keys are let go here so that
		// none stays down into the next case.
		if (Case.bPress && Action != FName(TEXT("Jump")) && Action != FName(TEXT("Slide")))
		{
			ASSERT_TRUE(Device->ReleaseAction(Case.Action));
		}
		if (Action == FName(TEXT("Reload")))
		{
			// The reload time in frames, rounded up, and two to spare: 1.5 seconds would give 92
			// frames.
			RunFrames(FMath::CeilToInt(Secondary->ReloadTime * 60.0f) + 2);
		}
		EXPECT_TRUE(Case.Reached()) << Case.Action << (Case.bPress ? " pressed" : " released");
	}
}

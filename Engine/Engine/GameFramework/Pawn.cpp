/*
 * Ties a pawn to its controller and passes input between them. PossessedBy stores the controller,
 * PawnClientRestart then builds the input component for a local player, and UnPossessed drops
 * both. Look input goes straight on to the player controller, while movement input piles up in
 * ControlInputVector until it is consumed. FaceRotation brings the control rotation back to the
 * actor.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine")

APawn::APawn() : APawn(*FObjectInitializer::GetCurrent()) {}

APawn::APawn(const FObjectInitializer& Initializer) : Super(Initializer) {}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	// PawnClientRestart does nothing while an input component exists, so one left here would keep
	// the next player from getting a fresh one.
	DestroyPlayerInputComponent();
	Controller = nullptr;
}

void APawn::Destroyed()
{
	if (AController* Owner = GetController())
	{
		Owner->PawnPendingDestroy(this);
	}
	Super::Destroyed();
}

FRotator APawn::GetControlRotation() const
{
	const AController* Owner = GetController();
	return Owner ? Owner->GetControlRotation() : FRotator::ZeroRotator;
}

bool APawn::IsPlayerControlled() const
{
	const AController* Owner = GetController();
	return Owner && Owner->IsLocalPlayerController();
}

FVector APawn::GetPawnViewLocation() const
{
	return GetActorLocation() + FVector(0.0f, 0.0f, BaseEyeHeight);
}

FRotator APawn::GetViewRotation() const
{
	// Without a controller the control rotation would be zero, so the view follows the actor's own
	// facing instead.
	return GetController() ? GetControlRotation() : GetActorRotation();
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	// A pawn that already has a controller keeps it, so a repeated call spawns no second one.
	if (GetController() || !AIControllerClass || !World)
	{
		return;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Instigator = this;
	SpawnParameters.OverrideLevel = GetLevel();
	if (AController* NewController =
	        World->SpawnActor<AController>(AIControllerClass, GetActorLocation(), GetActorRotation(), SpawnParameters))
	{
		NewController->Possess(this);
	}
}

void APawn::PawnClientRestart()
{
	// The controller must be stored before this runs, as IsPlayerControlled asks it. An existing
	// input component ends the call, so nothing is bound twice.
	if (InputComponent || !IsPlayerControlled())
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (InputComponent)
	{
		SetupPlayerInputComponent(InputComponent.Get());
	}
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

namespace
{
// Look input is the local player's to apply; a zero input changes nothing.
void ForwardLookInput(const APawn& Pawn, float Val, void (APlayerController::*AddInput)(float))
{
	AController* Owner = Pawn.GetController();
	APlayerController* Player = Owner && Owner->IsLocalPlayerController() ? Cast<APlayerController>(Owner) : nullptr;
	if (Val != 0.0f && Player)
	{
		(Player->*AddInput)(Val);
	}
}
} // namespace

void APawn::AddControllerYawInput(float Val)
{
	ForwardLookInput(*this, Val, &APlayerController::AddYawInput);
}

void APawn::AddControllerPitchInput(float Val)
{
	ForwardLookInput(*this, Val, &APlayerController::AddPitchInput);
}

void APawn::AddControllerRollInput(float Val)
{
	ForwardLookInput(*this, Val, &APlayerController::AddRollInput);
}

void APawn::FaceRotation(FRotator NewControlRotation, float)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator CurrentRotation = GetActorRotation();
	// An axis that is not followed keeps the actor's value. With only yaw on, a control rotation
	// of pitch 30 and yaw 90 turns an actor at pitch 0 and yaw 10 to pitch 0 and yaw 90.
	NewControlRotation.Pitch = bUseControllerRotationPitch ? NewControlRotation.Pitch : CurrentRotation.Pitch;
	NewControlRotation.Yaw = bUseControllerRotationYaw ? NewControlRotation.Yaw : CurrentRotation.Yaw;
	NewControlRotation.Roll = bUseControllerRotationRoll ? NewControlRotation.Roll : CurrentRotation.Roll;
	SetActorRotation(NewControlRotation);
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool)
{
	// Nothing here ignores move input yet, so forcing it changes nothing.
	if (ScaleValue != 0.0f && !WorldDirection.IsZero())
	{
		// The sum is not clamped: (1,0,0) and (0,1,0) at scale 1 give (1,1,0), about 1.41 long.
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	// Consuming twice without new input in between returns zero the second time and wipes the last
	// input too.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::RecalculateBaseEyeHeight()
{
	// Read from the class default object, so an eye height changed on this instance alone is lost.
	BaseEyeHeight = GetClass()->GetDefaultObject<APawn>()->BaseEyeHeight;
}

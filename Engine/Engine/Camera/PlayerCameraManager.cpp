/*
 * Works out what the player sees through and keeps the list of running shakes. The viewpoint and
 * field of view are resolved afresh on each query: GetViewTarget picks the actor,
 * FindViewTargetCamera picks a camera on it, and fallbacks apply when there is none.
 * ProcessViewRotation stands apart and changes just the rotators handed to it. Shakes enter the
 * list in StartCameraShake and leave it through StopCameraShake, which a shake's own timer also
 * calls; they do not alter the viewpoint.
 */
#include "Camera/PlayerCameraManager.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(APlayerCameraManager, "/Script/Engine")

APlayerCameraManager::APlayerCameraManager() : APlayerCameraManager(*FObjectInitializer::GetCurrent()) {}

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& Initializer) : Super(Initializer) {}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
	SetOwner(PC);
}

AActor* APlayerCameraManager::GetViewTarget() const
{
	if (AActor* Target = ViewTarget.Get())
	{
		return Target;
	}
	APlayerController* PC = PCOwner.Get();
	if (!PC)
	{
		// With neither a target nor an owner the manager stands in for itself, so the result is
		// not null and callers here dereference it unchecked.
		return const_cast<APlayerCameraManager*>(this);
	}
	return PC->GetPawn() ? static_cast<AActor*>(PC->GetPawn()) : PC;
}

void APlayerCameraManager::UpdateCamera(float)
{
	const APawn* Pawn = Cast<const APawn>(GetViewTarget());
	UCameraComponent* Camera = FindViewTargetCamera();
	// A pawn without a controller leaves its camera at whatever rotation it already has.
	if (Pawn && Camera && Camera->bUsePawnControlRotation && Pawn->GetController())
	{
		Camera->SetWorldRotation(Pawn->GetViewRotation());
	}
}

void APlayerCameraManager::GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const
{
	const AActor* Target = GetViewTarget();
	const APawn* Pawn = Cast<const APawn>(Target);
	if (const UCameraComponent* Camera = FindViewTargetCamera())
	{
		OutCamLoc = Camera->GetComponentLocation();
		// The view rotation is read from the pawn rather than the component, so the answer does
		// not depend on UpdateCamera having run since the player last turned.
		OutCamRot = Camera->bUsePawnControlRotation && Pawn ? Pawn->GetViewRotation() : Camera->GetComponentRotation();
		return;
	}
	if (Pawn)
	{
		OutCamLoc = Pawn->GetPawnViewLocation();
		OutCamRot = Pawn->GetViewRotation();
		return;
	}
	const APlayerController* PC = PCOwner.Get();
	OutCamLoc = Target->GetActorLocation();
	OutCamRot = PC && Target == PC ? PC->GetControlRotation() : Target->GetActorRotation();
}

FVector APlayerCameraManager::GetCameraLocation() const
{
	FVector Location;
	FRotator Rotation;
	GetCameraViewPoint(Location, Rotation);
	return Location;
}

FRotator APlayerCameraManager::GetCameraRotation() const
{
	FVector Location;
	FRotator Rotation;
	GetCameraViewPoint(Location, Rotation);
	return Rotation;
}

float APlayerCameraManager::GetFOVAngle() const
{
	// Zero doubles as the unlocked state, so setting an angle of zero or less has the same effect
	// as UnlockFOV.
	if (LockedFOV > 0.0f)
	{
		return LockedFOV;
	}
	const UCameraComponent* Camera = FindViewTargetCamera();
	return Camera ? Camera->FieldOfView : DefaultFOV;
}

void APlayerCameraManager::ProcessViewRotation(float, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	OutViewRotation += OutDeltaRot;
	// The delta is now part of the view rotation; clearing it keeps a caller that passes it on
	// from applying it twice.
	OutDeltaRot = FRotator::ZeroRotator;
	LimitViewPitch(OutViewRotation, ViewPitchMin, ViewPitchMax);
	LimitViewYaw(OutViewRotation, ViewYawMin, ViewYawMax);
	LimitViewRoll(OutViewRotation, ViewRollMin, ViewRollMax);
}

void APlayerCameraManager::LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax)
{
	// ClampAngle works on signed angles and ClampAxis brings the result back to [0, 360). With the
	// default limits a pitch of 350 counts as -10 and stays 350, while 270 counts as -90, is held
	// at -89.9 and becomes 270.1.
	ViewRotation.Pitch = FRotator::ClampAxis(FMath::ClampAngle(ViewRotation.Pitch, InViewPitchMin, InViewPitchMax));
}

void APlayerCameraManager::LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax)
{
	ViewRotation.Yaw = FRotator::ClampAxis(FMath::ClampAngle(ViewRotation.Yaw, InViewYawMin, InViewYawMax));
}

void APlayerCameraManager::LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax)
{
	ViewRotation.Roll = FRotator::ClampAxis(FMath::ClampAngle(ViewRotation.Roll, InViewRollMin, InViewRollMax));
}

UCameraShake* APlayerCameraManager::StartCameraShake(TSubclassOf<UCameraShake> ShakeClass, float Scale,
                                                     ECameraAnimPlaySpace::Type PlaySpace, FRotator UserPlaySpaceRot)
{
	if (!ShakeClass)
	{
		return nullptr;
	}
	UCameraShake* Shake = nullptr;
	// The flag is read from the class default object because no instance may exist yet.
	if (ShakeClass.GetDefaultObject()->bSingleInstance)
	{
		const TObjectPtr<UCameraShake>* Running =
		    ActiveShakes.FindByPredicate([&ShakeClass](const TObjectPtr<UCameraShake>& Active)
		                                 { return Active && Active->GetClass() == ShakeClass.Get(); });
		Shake = Running ? Running->Get() : nullptr;
	}
	if (!Shake)
	{
		Shake = NewObject<UCameraShake>(this, ShakeClass.Get());
		ActiveShakes.Add(Shake);
	}
	Shake->PlayShake(this, Scale, PlaySpace, UserPlaySpaceRot);
	return Shake;
}

void APlayerCameraManager::StopCameraShake(UCameraShake* ShakeInstance, bool bImmediately)
{
	// Stopping a shake twice, or one that belongs to another manager, does nothing.
	if (!ShakeInstance || !ActiveShakes.Contains(ShakeInstance))
	{
		return;
	}
	// Removal comes before StopShake, so a StopShake override that calls back here finds the shake
	// gone and returns at once.
	ActiveShakes.Remove(ShakeInstance);
	ShakeInstance->StopShake(bImmediately);
	ShakeInstance->MarkPendingKill();
}

void APlayerCameraManager::StopAllInstancesOfCameraShake(TSubclassOf<UCameraShake> ShakeClass, bool bImmediately)
{
	if (!ShakeClass)
	{
		return;
	}
	// The loop runs over a copied list because StopCameraShake removes entries from ActiveShakes.
	// IsA also matches derived classes, unlike the single-instance lookup.
	for (UCameraShake* Shake : GetActiveCameraShakes())
	{
		if (Shake->IsA(ShakeClass.Get()))
		{
			StopCameraShake(Shake, bImmediately);
		}
	}
}

void APlayerCameraManager::StopAllCameraShakes(bool bImmediately)
{
	for (UCameraShake* Shake : GetActiveCameraShakes())
	{
		StopCameraShake(Shake, bImmediately);
	}
}

TArray<UCameraShake*> APlayerCameraManager::GetActiveCameraShakes() const
{
	TArray<UCameraShake*> Shakes;
	for (const TObjectPtr<UCameraShake>& Shake : ActiveShakes)
	{
		// Null entries are left out, which lets the stop loops use each pointer unchecked.
		if (Shake)
		{
			Shakes.Add(Shake.Get());
		}
	}
	return Shakes;
}

UCameraComponent* APlayerCameraManager::FindViewTargetCamera() const
{
	const AActor* Target = GetViewTarget();
	TArray<UCameraComponent*> Cameras;
	Target->GetComponents(Cameras);
	UCameraComponent* const* Active =
	    Cameras.FindByPredicate([](const UCameraComponent* Camera) { return Camera->IsActive(); });
	// The first active camera in component order wins. The search result points into the local
	// array, so the component pointer is copied out before returning.
	return Active ? *Active : nullptr;
}

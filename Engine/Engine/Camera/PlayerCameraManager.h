#pragma once

#include "Camera/CameraShake.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class APlayerController;
class UCameraComponent;

// The player's point of view: it looks through the view target (the controlled pawn unless set otherwise) and
// keeps the camera shakes that play on it.
class APlayerCameraManager : public AActor
{
	DECLARE_CLASS_BODY(APlayerCameraManager, AActor)

public:
	APlayerCameraManager();
	explicit APlayerCameraManager(const FObjectInitializer& Initializer);

	virtual void InitializeFor(APlayerController* PC);
	APlayerController* GetOwningPlayerController() const { return PCOwner.Get(); }

	// The set target, else the owner's pawn, else the owner.
	AActor* GetViewTarget() const;
	void SetViewTarget(AActor* NewViewTarget) { ViewTarget = NewViewTarget; }
	// Turns the view target's active camera to the pawn's view rotation when the camera asks for it, so that what
	// hangs off the camera (the player's guns) points where the player looks.
	void UpdateCamera(float DeltaTime);
	// Through the view target's active camera component, else from its eyes.
	void GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const;
	FVector GetCameraLocation() const;
	FRotator GetCameraRotation() const;
	// A locked angle, else the view target camera's, else DefaultFOV.
	float GetFOVAngle() const;
	void SetFOV(float NewFOV) { LockedFOV = NewFOV; }
	void UnlockFOV() { LockedFOV = 0.0f; }

	// Null without a class. A single-instance class restarts its running shake.
	UCameraShake* StartCameraShake(TSubclassOf<UCameraShake> ShakeClass, float Scale = 1.0f,
	                               ECameraAnimPlaySpace::Type PlaySpace = ECameraAnimPlaySpace::CameraLocal,
	                               FRotator UserPlaySpaceRot = FRotator::ZeroRotator);
	UCameraShake* PlayCameraShake(TSubclassOf<UCameraShake> ShakeClass, float Scale = 1.0f,
	                              ECameraAnimPlaySpace::Type PlaySpace = ECameraAnimPlaySpace::CameraLocal,
	                              FRotator UserPlaySpaceRot = FRotator::ZeroRotator)
	{
		return StartCameraShake(ShakeClass, Scale, PlaySpace, UserPlaySpaceRot);
	}
	// A stopped or expired shake is released: pointers to it read null from then on.
	void StopCameraShake(UCameraShake* ShakeInstance, bool bImmediately = true);
	void StopAllInstancesOfCameraShake(TSubclassOf<UCameraShake> ShakeClass, bool bImmediately = true);
	void StopAllCameraShakes(bool bImmediately = true);
	TArray<UCameraShake*> GetActiveCameraShakes() const;

	// Adds the frame's look input to the view rotation and holds it within the view limits: pitch and roll
	// clamped, every axis kept in [0, 360).
	virtual void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot);
	virtual void LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax);
	virtual void LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax);
	virtual void LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax);

	UPROPERTY(EditAnywhere)
	float DefaultFOV = 90.0f;
	// Degrees.
	float ViewPitchMin = -89.9f;
	float ViewPitchMax = 89.9f;
	float ViewYawMin = 0.0f;
	float ViewYawMax = 359.999f;
	float ViewRollMin = -89.9f;
	float ViewRollMax = 89.9f;

private:
	UCameraComponent* FindViewTargetCamera() const;

	TWeakObjectPtr<APlayerController> PCOwner;
	TWeakObjectPtr<AActor> ViewTarget;
	TArray<TObjectPtr<UCameraShake>> ActiveShakes;
	float LockedFOV = 0.0f;
};

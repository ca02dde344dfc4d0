#pragma once

#include "CoreUObject.h"
#include "Engine/TimerHandle.h"

class APlayerCameraManager;

namespace ECameraAnimPlaySpace
{
enum Type : uint8
{
	CameraLocal,
	World,
	UserDefined
};
}

// A shake of the player's view. The view does not move; a shake is kept among the camera manager's active shakes
// for its oscillation duration on world time, with the scale and play space it was started with.
class UCameraShake : public UObject
{
	DECLARE_CLASS_BODY(UCameraShake, UObject)

public:
	UCameraShake();
	explicit UCameraShake(const FObjectInitializer& Initializer);

	// Starts (or restarts) this instance on a camera; it ends after OscillationDuration.
	virtual void PlayShake(APlayerCameraManager* Camera, float Scale, ECameraAnimPlaySpace::Type InPlaySpace,
	                       FRotator InUserPlaySpaceRot = FRotator::ZeroRotator);
	virtual void StopShake(bool bImmediately = true);
	bool IsFinished() const { return bFinished; }
	APlayerCameraManager* GetCameraOwner() const { return CameraOwner.Get(); }

	// Seconds the shake lasts; 0 or less lasts until it is stopped.
	UPROPERTY(EditAnywhere)
	float OscillationDuration = 1.0f;
	UPROPERTY(EditAnywhere)
	float OscillationBlendInTime = 0.1f;
	UPROPERTY(EditAnywhere)
	float OscillationBlendOutTime = 0.2f;
	// Starting the class again restarts its running shake rather than adding another.
	UPROPERTY(EditAnywhere)
	bool bSingleInstance = false;

	float ShakeScale = 1.0f;
	ECameraAnimPlaySpace::Type PlaySpace = ECameraAnimPlaySpace::CameraLocal;
	FRotator UserPlaySpaceRot = FRotator::ZeroRotator;

private:
	void HandleOscillationFinished();

	TWeakObjectPtr<APlayerCameraManager> CameraOwner;
	FTimerHandle TimerHandle_Oscillation;
	bool bFinished = true;
};

/*
 * Times a single shake: starting it stores its settings and arms a world timer, and when that runs
 * out the shake is ended through its camera manager, which drops it from its list and calls
 * StopShake.
 */
#include "Camera/CameraShake.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UCameraShake, "/Script/Engine")

UCameraShake::UCameraShake() : UCameraShake(*FObjectInitializer::GetCurrent()) {}

UCameraShake::UCameraShake(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UCameraShake::PlayShake(APlayerCameraManager* Camera, float Scale, ECameraAnimPlaySpace::Type InPlaySpace,
                             FRotator InUserPlaySpaceRot)
{
	CameraOwner = Camera;
	ShakeScale = Scale;
	PlaySpace = InPlaySpace;
	UserPlaySpaceRot = InUserPlaySpaceRot;
	bFinished = false;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (OscillationDuration > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_Oscillation, this, &UCameraShake::HandleOscillationFinished,
		                                  OscillationDuration);
	}
	else
	{
		// A restarted instance may still carry the timer of its previous run, which would cut this
		// open-ended shake short.
		World->GetTimerManager().ClearTimer(TimerHandle_Oscillation);
	}
}

void UCameraShake::StopShake(bool)
{
	bFinished = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(TimerHandle_Oscillation);
	}
}

void UCameraShake::HandleOscillationFinished()
{
	// The camera lets go of the shake it no longer plays.
	if (APlayerCameraManager* Camera = CameraOwner.Get())
	{
		// StopCameraShake calls back into StopShake, so the direct call below serves a shake whose
		// camera is gone.
		Camera->StopCameraShake(this);
		return;
	}
	StopShake();
}

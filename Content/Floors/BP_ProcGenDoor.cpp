/*
 * Sets up the door's sounds and collision and times its movements. Opening or closing starts a
 * one-shot timer of OpenCloseSeconds, whose end calls the matching completion handler. The
 * constructor loads the two sounds by the same paths they are registered under, so both places
 * must change together.
 */
#include "Floors/BP_ProcGenDoor.h"

#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "Sound/SoundWave.h"
#include "TimerManager.h"
#include "UObject/AssetRegistry.h"

IMPLEMENT_CONTENT_CLASS(ABP_ProcGenDoor, "/Game/Floors/BP_ProcGenDoor", "BP_ProcGenDoor_C")

namespace
{
const TAssetRegistration<USoundWave> DoorOpen(TEXT("/Game/Floors/Audio/S_DoorOpen.S_DoorOpen"),
                                              [](USoundWave& Sound) { Sound.Duration = 0.4f; });
const TAssetRegistration<USoundWave> DoorClose(TEXT("/Game/Floors/Audio/S_DoorClose.S_DoorClose"),
                                               [](USoundWave& Sound) { Sound.Duration = 0.4f; });
} // namespace

ABP_ProcGenDoor::ABP_ProcGenDoor()
{
	OpenSound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Floors/Audio/S_DoorOpen.S_DoorOpen"));
	CloseSound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Floors/Audio/S_DoorClose.S_DoorClose"));
	// The false skips the overlap update while the door is still being constructed.
	GetDoorCollider()->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName, false);
}

void ABP_ProcGenDoor::BP_OnOpened()
{
	// Opening again before this fires restarts the wait, while a pending closing keeps its own
	// handle.
	GetWorld()->GetTimerManager().SetTimer(TimerHandle_Opening, this, &ABP_ProcGenDoor::OnOpenedComplete,
	                                       OpenCloseSeconds, false);
}

void ABP_ProcGenDoor::BP_OnClosed()
{
	GetWorld()->GetTimerManager().SetTimer(TimerHandle_Closing, this, &ABP_ProcGenDoor::OnClosedComplete,
	                                       OpenCloseSeconds, false);
}

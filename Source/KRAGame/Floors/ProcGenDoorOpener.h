#pragma once

#include "Engine/TriggerBox.h"

class AProcGenRoom;

// The objective actor of a DoorOpenerEntered room: standing on it completes the room's objective; stepping off
// registers it again when bCloseWhenExited is set, which closes the doors once more (a pressure plate).
UCLASS()
class AProcGenDoorOpener : public ATriggerBox
{
	DECLARE_CLASS_BODY(AProcGenDoorOpener, ATriggerBox)

public:
	void BeginPlay() override;

	UPROPERTY(EditAnywhere)
	bool bCloseWhenExited = true;

	TWeakObjectPtr<AProcGenRoom> Room;

private:
	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                        UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
	                        const FHitResult& SweepResult);
	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	                      int32 OtherBodyIndex);
};

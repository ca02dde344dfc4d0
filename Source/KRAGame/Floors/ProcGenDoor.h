#pragma once

#include "Delegates/DelegateMacros.h"
#include "GameFramework/Actor.h"

class AProcGenDoor;
class AProcGenRoom;
class UArrowComponent;
class UBoxComponent;
class USoundAttenuation;
class USoundBase;
class UStaticMeshComponent;

UENUM(BlueprintType)
enum class EProcGenDoorUseCase : uint8
{
	// Can be its room's entrance and can lead on to a further room.
	EnterOrExit,
	// Only an entrance: no room is ever generated behind it.
	EnterOnly,
	// Only leads on: never the entrance of a placed room.
	ExitOnly
};

UENUM()
enum class EProcGenDoorState : uint8
{
	Open,
	Closed,
	// The player has passed this doorway: it is never opened again and never leads on.
	Sealed
};

DECLARE_MULTICAST_DELEGATE(FOnProcGenEntrywayEvent);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnProcGenDoorEvent, TWeakObjectPtr<AProcGenDoor>);

// One side of a doorway between two rooms. A streamed room's entrance is paired with the exit of the room that
// asked for it; the pair mirror every state change, only the entrance is shown and collides, and together the
// two entryway triggers tell when the player has really crossed from one room into the other.
UCLASS()
class AProcGenDoor : public AActor
{
	DECLARE_CLASS_BODY(AProcGenDoor, AActor)

public:
	AProcGenDoor();

	void BeginPlay() override;

	void SetIsOpen(EProcGenDoorState NewState);
	void SetPairedDoor(AProcGenDoor* Other);

	void HandlePairedEntrywayEntered();
	void HandlePairedEntrywayLeft();

	EProcGenDoorUseCase GetUseCase() const { return UseCase; }
	void SetUseCase(EProcGenDoorUseCase InUseCase) { UseCase = InUseCase; }
	UBoxComponent* GetDoorCollider() const { return DoorCollider.Get(); }
	UBoxComponent* GetEntrywayTriggerBox() const { return EntrywayTriggerBox.Get(); }

	TWeakObjectPtr<AProcGenRoom> Room;
	TWeakObjectPtr<AProcGenDoor> PairedDoor;
	EProcGenDoorState DoorState = EProcGenDoorState::Closed;
	// 0: nothing in progress; 1: the player entered this trigger while this door's room was inactive; 2: they
	// have since left the partner's trigger as well, which commits the crossing.
	int32 DoorwayState = 0;
	bool bVisibleDoor = true;

	FOnProcGenEntrywayEvent OnEntrywayEntered;
	FOnProcGenEntrywayEvent OnEntrywayLeft;
	FOnProcGenDoorEvent OnDoorPassed;
	FOnProcGenDoorEvent OnDoorwayExited;
	FOnProcGenDoorEvent OnDoorOpened;
	FOnProcGenDoorEvent OnDoorOpenedComplete;
	FOnProcGenDoorEvent OnDoorClosed;
	FOnProcGenDoorEvent OnDoorClosedComplete;

protected:
	// Content starts the visible door's opening or closing here, and reports its end through the two below.
	UFUNCTION(BlueprintImplementableEvent)
	virtual void BP_OnOpened();
	UFUNCTION(BlueprintImplementableEvent)
	virtual void BP_OnClosed();

	UFUNCTION(BlueprintCallable)
	void OnOpenedComplete();
	UFUNCTION(BlueprintCallable)
	void OnClosedComplete();

	UPROPERTY(EditAnywhere, Transient)
	TObjectPtr<USoundBase> OpenSound;
	UPROPERTY(EditAnywhere, Transient)
	TObjectPtr<USoundBase> CloseSound;
	UPROPERTY(EditAnywhere, Transient)
	TObjectPtr<USoundAttenuation> AttenuationSettings;
	UPROPERTY(EditAnywhere)
	float PitchMultiplierDelta = 0.08f;

private:
	UFUNCTION()
	void HandleEntrywayTriggerBoxComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                                                   UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
	                                                   bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void HandleEntrywayTriggerBoxComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                                                 UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	void PlayDoorSound(USoundBase* Sound) const;
	void BroadcastStateChange(EProcGenDoorState OldState);
	void Hide();
	void CommitCrossing();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> DoorMesh;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> DoorCollider;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> EntrywayTriggerBox;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UArrowComponent> ForwardArrow;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	EProcGenDoorUseCase UseCase = EProcGenDoorUseCase::EnterOrExit;
};

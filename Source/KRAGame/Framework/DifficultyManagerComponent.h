#pragma once

#include "Components/ActorComponent.h"

class UDifficultyDataAsset;
class UKRAGGameInstance;

// Holds the floor being played and the data that every floor-dependent value is read from.
UCLASS()
class UDifficultyManagerComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UDifficultyManagerComponent, UActorComponent)

public:
	void PostInitProperties() override;

	UFUNCTION(BlueprintPure)
	int32 GetCurrentFloor() const { return CurrentFloor; }

	UDifficultyDataAsset* GetDifficultyDataAsset() const { return DifficultyDataAsset.Get(); }
	// Content's subclass of the game mode names the data asset here.
	void SetDifficultyDataAsset(UDifficultyDataAsset* DataAsset);

	void ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);
	void WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance);

	// One floor deeper, as every level load goes; the deepest floor a file can name stays the deepest.
	void AdvanceFloor();
	// Back to the floor before a fresh run's first, undoing a floor taken over from a state that is not restored.
	void ForgetCarriedFloor() { CurrentFloor = FloorBeforeFirst; }

	static constexpr int32 FloorBeforeFirst = -1;
	// The floor being played, 0 for the first floor of a run; the game mode raises it on every level load.
	int32 CurrentFloor = FloorBeforeFirst;

private:
	UFUNCTION(BlueprintCallable)
	void SetCurrentFloor_BP(int32 Value);

	friend class FDifficultyManagerTestAccess;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UDifficultyDataAsset> DifficultyDataAsset;
};

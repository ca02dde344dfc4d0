/*
 * Gives a level's objects one place to find its managers, shared tuning values and events, reached
 * through the static Get. The managers exist from construction on, the run state is settled in
 * PostInitializeComponents, and the light colour is valid from StartPlay; code that runs earlier
 * sees the zero defaults. Derived classes supply the tuning values and material layers through
 * their defaults. The mode is made anew with each level, so what must outlast one belongs in the
 * game instance.
 */
#pragma once

#include "Delegates/DelegateMacros.h"
#include "GameFramework/GameModeBase.h"

class ABaseEnemy;
class APickupBase;
class UDifficultyManagerComponent;
class UGunGenManagerComponent;
class UProcGenManagerComponent;
class UHighScoresDataAsset;
class UKRAGGameInstance;
class UMaterialFunctionMaterialLayerBlend;
class UMusicPlayerComponent;
class UStatManagerComponent;

// Dynamic, unlike the events below, so that Blueprints can bind it; C++ handlers must be
// UFUNCTIONs.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLevelLightsToggled, bool, bLightsOn);
// The weak pointers keep nothing alive, so a handler that stores one has to check it before each
// later use.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnEnemyEvent, TWeakObjectPtr<ABaseEnemy>);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnEnemyDamagedEvent, TWeakObjectPtr<ABaseEnemy>, TWeakObjectPtr<AActor>);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnTargetEvent, TWeakObjectPtr<AActor>);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnPickupEvent, TWeakObjectPtr<APickupBase>);

// The game mode of every level: it owns the level's managers, takes over the run state when the level loads,
// picks the floor's light colour, and carries the events through which the level's objects meet.
UCLASS(Abstract, Config = Game)
class AKRAGameGameModeBase : public AGameModeBase
{
	DECLARE_CLASS_BODY(AKRAGameGameModeBase, AGameModeBase)

public:
	AKRAGameGameModeBase();

	// The world's authority game mode when it is one of the game's, else null.
	static AKRAGameGameModeBase* Get(const UObject* WorldContextObject);

	void PostInitializeComponents() override;
	void StartPlay() override;

	// Null is ignored. An object counts once however often it is added, so a single removal
	// releases it.
	UFUNCTION(BlueprintCallable)
	void AddLevelLightSuppressor(UObject* Object);

	// Lights come back when the last suppressor leaves; removing an object that was not added has
	// no effect.
	UFUNCTION(BlueprintCallable)
	void RemoveLevelLightSuppressor(UObject* Object);

	// The mode owns what these return; callers should not hold the pointers beyond the level.
	UDifficultyManagerComponent* GetDifficultyManager() const { return DifficultyManager.Get(); }
	UGunGenManagerComponent* GetGunGenManager() const { return GunGenManager.Get(); }
	UProcGenManagerComponent* GetProcGenManager() const { return ProcGenManager.Get(); }
	UStatManagerComponent* GetStatManager() const { return StatManager.Get(); }
	UMusicPlayerComponent* GetMusicPlayer() const { return MusicPlayer.Get(); }
	float GetScoreMultiplier() const { return ScoreMultiplier; }
	// Stored as given, without clamping or notice, so a reader that keeps a copy will miss later
	// changes.
	void SetScoreMultiplier(float InScoreMultiplier) { ScoreMultiplier = InScoreMultiplier; }
	const FLinearColor& GetLevelLightColor() const { return LevelLightColor; }
	const FLinearColor& GetLevelLightColorHSV() const { return LevelLightColorHSV; }
	// Null when the derived class's defaults leave the layer unset.
	UMaterialFunctionMaterialLayerBlend* GetFresnelMaterialLayer() const { return FresnelMaterialLayer.Get(); }
	UMaterialFunctionMaterialLayerBlend* GetViewmodelPositionMaterialLayer() const
	{
		return ViewmodelPositionMaterialLayer.Get();
	}

	// These are native events, bound from C++ only. The code of this class holds them but does not
	// broadcast them.
	FOnEnemyEvent OnEnemyKilled;
	FOnEnemyEvent OnActorSpawned;
	FOnEnemyDamagedEvent OnEnemyDamaged;
	FOnTargetEvent OnTargetRegistered;
	FOnTargetEvent OnTargetRemoved;
	FOnPickupEvent OnPickupCollected;

	UPROPERTY(VisibleAnywhere, BlueprintAssignable)
	FOnLevelLightsToggled OnLevelLightsToggledDelegate;

	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<UHighScoresDataAsset> BakedHighScores;

	// Look and odds by gun rarity. The zeros are placeholders for a derived class's defaults;
	// Legendary has a colour and a string but no chance field.
	UPROPERTY(EditDefaultsOnly)
	FLinearColor CommonGunColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	UPROPERTY(EditDefaultsOnly)
	float CommonGunChance = 0.0f;
	UPROPERTY(EditDefaultsOnly)
	FString CommonString;
	UPROPERTY(EditDefaultsOnly)
	FLinearColor RareGunColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	UPROPERTY(EditDefaultsOnly)
	float RareGunChance = 0.0f;
	UPROPERTY(EditDefaultsOnly)
	FString RareString;
	UPROPERTY(EditDefaultsOnly)
	FLinearColor EpicGunColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	UPROPERTY(EditDefaultsOnly)
	float EpicGunChance = 0.0f;
	UPROPERTY(EditDefaultsOnly)
	FString EpicString;
	UPROPERTY(EditDefaultsOnly)
	FLinearColor LegendaryGunColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	UPROPERTY(EditDefaultsOnly)
	FString LegendaryString;

protected:
	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<UMaterialFunctionMaterialLayerBlend> FresnelMaterialLayer;

	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<UMaterialFunctionMaterialLayerBlend> ViewmodelPositionMaterialLayer;

private:
	// Uses up the load request and the save slot, so it is meant to run once per level, before the
	// floor advances.
	void TakeOverRunState(UKRAGGameInstance& GameInstance);
	// Copies the run save into the carried state; false when the slot holds no run save.
	static bool LoadRunSave(UKRAGGameInstance& GameInstance);
	// Takes two values from a shared random stream, so another call would also shift the later
	// draws from it.
	void PickLevelLightColor();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UDifficultyManagerComponent> DifficultyManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UProcGenManagerComponent> ProcGenManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UGunGenManagerComponent> GunGenManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStatManagerComponent> StatManager;

	// Also the actor's root component.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UMusicPlayerComponent> MusicPlayer;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float ScoreMultiplier = 1.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FLinearColor LevelLightColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

	// Hue in degrees is in R, saturation in G and value in B; LevelLightColor is this colour
	// converted to linear RGB.
	UPROPERTY(VisibleAnywhere)
	FLinearColor LevelLightColorHSV = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

	// Empty means the lights are on. Entries leave only through RemoveLevelLightSuppressor, so
	// each add needs its removal.
	UPROPERTY(VisibleAnywhere)
	TSet<FWeakObjectPtr> LevelLightSuppressors;
};

#pragma once

#include "Engine/AttachLocation.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"

class AActor;
class ACharacter;
class AGameModeBase;
class APawn;
class APlayerController;
class UGameInstance;
class USaveGame;
class UAudioComponent;
class UDecalComponent;
class UMaterialInterface;
class USceneComponent;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

class AController;
class UDamageType;
struct FHitResult;

// The engine's world-context helpers for game code and content.
class UGameplayStatics : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UGameplayStatics, UBlueprintFunctionLibrary)

public:
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

	// The level loads at the end of the frame; the game instance survives.
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true,
	                      FString Options = FString());
	static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString = true);

	static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);
	static bool IsGamePaused(const UObject* WorldContextObject);
	static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
	static float GetGlobalTimeDilation(const UObject* WorldContextObject);
	static float GetTimeSeconds(const UObject* WorldContextObject);
	static float GetRealTimeSeconds(const UObject* WorldContextObject);
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);

	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
	                                TArray<AActor*>& OutActors);
	static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);

	static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);
	static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex);
	static USaveGame* LoadGameFromSlot(const FString& SlotName, int32 UserIndex);
	static bool DoesSaveGameExist(const FString& SlotName, int32 UserIndex);
	static bool DeleteGameInSlot(const FString& SlotName, int32 UserIndex);

	// Sounds. A played sound goes into the world audio device's log and nothing can stop it; a spawned one gets an
	// audio component with a playback clock. Without a sound or a world nothing plays and spawns return null.
	static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.0f,
	                        float PitchMultiplier = 1.0f, float StartTime = 0.0f,
	                        USoundConcurrency* ConcurrencySettings = nullptr, AActor* OwningActor = nullptr,
	                        bool bIsUISound = true);
	// A UI sound: it plays on while the game is paused.
	static UAudioComponent* SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound,
	                                     float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f,
	                                     float StartTime = 0.0f, USoundConcurrency* ConcurrencySettings = nullptr,
	                                     bool bPersistAcrossLevelTransition = false, bool bAutoDestroy = true);
	static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
	                                FRotator Rotation, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f,
	                                float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr,
	                                USoundConcurrency* ConcurrencySettings = nullptr, AActor* OwningActor = nullptr);
	static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
	                                float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f,
	                                USoundAttenuation* AttenuationSettings = nullptr,
	                                USoundConcurrency* ConcurrencySettings = nullptr);
	// The component belongs to the world itself.
	static UAudioComponent* SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
	                                             FRotator Rotation = FRotator::ZeroRotator,
	                                             float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f,
	                                             float StartTime = 0.0f,
	                                             USoundAttenuation* AttenuationSettings = nullptr,
	                                             USoundConcurrency* ConcurrencySettings = nullptr,
	                                             bool bAutoDestroy = true);
	// With bStopWhenAttachedToDestroyed the component belongs to the parent's actor and ends with it; otherwise it
	// belongs to the world and plays on.
	static UAudioComponent*
	SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None,
	                   FVector Location = FVector::ZeroVector, FRotator Rotation = FRotator::ZeroRotator,
	                   EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset,
	                   bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.0f,
	                   float PitchMultiplier = 1.0f, float StartTime = 0.0f,
	                   USoundAttenuation* AttenuationSettings = nullptr,
	                   USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);
	static UAudioComponent*
	SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location,
	                   EAttachLocation::Type LocationType, bool bStopWhenAttachedToDestroyed = false,
	                   float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f,
	                   USoundAttenuation* AttenuationSettings = nullptr,
	                   USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);

	// Decals. Null without a material, a world or a parent; a positive life span destroys the decal after it.
	// The decal component belongs to the world itself.
	static UDecalComponent* SpawnDecalAtLocation(const UObject* WorldContextObject, UMaterialInterface* DecalMaterial,
	                                             FVector DecalSize, FVector Location,
	                                             FRotator Rotation = FRotator(-90.0f, 0.0f, 0.0f),
	                                             float LifeSpan = 0.0f);
	// The decal component belongs to the parent's actor.
	static UDecalComponent* SpawnDecalAttached(UMaterialInterface* DecalMaterial, FVector DecalSize,
	                                           USceneComponent* AttachToComponent, FName AttachPointName = NAME_None,
	                                           FVector Location = FVector::ZeroVector,
	                                           FRotator Rotation = FRotator::ZeroRotator,
	                                           EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset,
	                                           float LifeSpan = 0.0f);

	// Damage. Nothing happens, and 0 is returned, without an actor or for a damage of 0; otherwise the actor's
	// TakeDamage decides what it takes. A missing damage type class is the engine's plain UDamageType.
	static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser,
	                         TSubclassOf<UDamageType> DamageTypeClass);
	static float ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection,
	                              const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser,
	                              TSubclassOf<UDamageType> DamageTypeClass);
};

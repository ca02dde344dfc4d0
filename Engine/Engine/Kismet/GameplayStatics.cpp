/*
 * Gives gameplay code one set of static calls for the world, its player, saves, sounds, decals and
 * damage. World queries start from an object that can name its world and fall back to null, zero
 * or another neutral value when there is none. Sounds come in two forms: the Play calls only leave
 * a record with the audio device, while the Spawn calls build a component, set it up, then
 * register and start it, in that order, and return it. Damage calls wrap their arguments in an
 * event and hand it to the actor.
 */
#include "Kismet/GameplayStatics.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/DecalComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/SaveGameSystem.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SaveGame.h"
#include "GameFramework/WorldSettings.h"
#include "Materials/MaterialInterface.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine")

namespace
{
// The calls that take a context object find its world this way, directly or through one another,
// so a null object and an object outside any world are handled alike.
UWorld* WorldOf(const UObject* WorldContextObject)
{
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
} // namespace

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// Only index 0 has a player; any other index, negative ones included, gives null.
	return World && PlayerIndex == 0 ? World->GetFirstPlayerController() : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	// Null can mean no world, no player at that index or no pawn, and the caller cannot tell these
	// apart.
	return Controller ? Controller->GetPawn() : nullptr;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool, FString)
{
	// The world is only a check, and the request itself goes to the engine. Without either one it
	// is dropped silently.
	if (GEngine && WorldOf(WorldContextObject))
	{
		GEngine->RequestTravel(LevelName.ToString());
	}
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetMapName() : FString();
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	APlayerController* Controller = GetPlayerController(WorldContextObject, 0);
	// Pausing goes through the first player's controller, so a world without one cannot be paused
	// here, and the result is then false.
	return Controller && Controller->SetPause(bPaused);
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World && World->IsPaused();
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// The settings clamp the value to their limits, so the dilation in force may differ from the
	// one passed: 50 becomes 20 with the default limits.
	if (AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr)
	{
		Settings->SetTimeDilation(TimeDilation);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// 1 is the neutral answer: a caller that multiplies by it is unaffected, while 0 would stop
	// its time.
	return World ? World->GetEffectiveTimeDilation() : 1.0f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.0f;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           TArray<AActor*>& OutActors)
{
	// Cleared before the checks, so a caller reusing an array never gets actors left from an
	// earlier call, even when the world or the class is missing.
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World || !ActorClass)
	{
		return;
	}
	// Subclasses count as matches, and an actor whose destruction has begun is left out although
	// the world still lists it. The order is that of the world's list.
	OutActors = World->GetAllActors().FilterByPredicate(
	    [&ActorClass](const AActor* Actor) { return Actor->IsA(ActorClass.Get()) && !Actor->IsActorBeingDestroyed(); });
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	TArray<AActor*> Actors;
	// Builds the whole list to return its first entry, so one call costs as much as
	// GetAllActorsOfClass.
	GetAllActorsOfClass(WorldContextObject, ActorClass, Actors);
	return Actors.IsEmpty() ? nullptr : Actors[0];
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	// An abstract class cannot be instantiated, so it gives null, as a missing class does. The new
	// object sits in the transient package and so belongs to no level.
	return SaveGameClass && !SaveGameClass->HasAnyClassFlags(CLASS_Abstract)
	           ? NewObject<USaveGame>(GetTransientPackage(), SaveGameClass.Get())
	           : nullptr;
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex)
{
	// This and the three calls below hand their arguments to the save-game system unchanged, so
	// its rules for slots and its results are what the caller sees.
	return FSaveGameSystem::SaveGame(SaveGameObject, SlotName, UserIndex);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::LoadGame(SlotName, UserIndex);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::DoesSaveGameExist(SlotName, UserIndex);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, int32 UserIndex)
{
	return FSaveGameSystem::DeleteGame(SlotName, UserIndex);
}

// Sounds and decals.

namespace
{
// Chooses what the new component belongs to: the parent's actor when it should share that actor's
// end, otherwise the world. A parent without an actor also gives the world, even when the flag is
// set. The parent must not be null; both callers check it, and its world, first.
UObject* OuterForAttached(USceneComponent* AttachToComponent, bool bBelongsToParentActor)
{
	AActor* Owner = AttachToComponent->GetOwner();
	return bBelongsToParentActor && Owner ? static_cast<UObject*>(Owner) : AttachToComponent->GetWorld();
}

// Notes a sound that is fired and then left alone: no component is made, so the caller has nothing
// to stop or adjust later. A missing sound, world or device means nothing is recorded.
void RecordPlayedSound(UWorld* World, USoundBase* Sound, const FVector& Location, const FRotator& Rotation,
                       float VolumeMultiplier, float PitchMultiplier, float StartTime, bool bIs2D, bool bIsUISound)
{
	FAudioDevice* Device = World ? World->GetAudioDevice() : nullptr;
	if (!Sound || !Device)
	{
		return;
	}
	FPlayedSound Played;
	Played.Sound = Sound;
	Played.Location = Location;
	Played.Rotation = Rotation;
	Played.VolumeMultiplier = VolumeMultiplier;
	Played.PitchMultiplier = PitchMultiplier;
	Played.StartTime = StartTime;
	Played.bIs2D = bIs2D;
	Played.bIsUISound = bIsUISound;
	Played.WorldTime = World->GetTimeSeconds();
	Device->RecordPlayedSound(Played);
}

// Makes and fills a component but does not register it, so the caller can still set flags and its
// place before StartSoundComponent. The callers have already checked the sound and the world.
UAudioComponent* CreateSoundComponent(UObject* Outer, USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier,
                                      USoundAttenuation* AttenuationSettings, bool bAutoDestroy)
{
	UAudioComponent* Component = NewObject<UAudioComponent>(Outer);
	// It plays when the caller says so, not when it registers.
	Component->bAutoActivate = false;
	Component->Sound = Sound;
	Component->VolumeMultiplier = VolumeMultiplier;
	Component->PitchMultiplier = PitchMultiplier;
	Component->AttenuationSettings = AttenuationSettings;
	Component->bAutoDestroy = bAutoDestroy;
	return Component;
}

// The last step of every spawned sound. Registration comes first, as the component has to be part
// of the world before it plays.
UAudioComponent* StartSoundComponent(UAudioComponent* Component, float StartTime)
{
	Component->RegisterComponent();
	Component->Play(StartTime);
	return Component;
}

// Like the sound version, this leaves the decal unregistered so that its place is settled first.
// The material is taken as given; both callers turn null away.
UDecalComponent* CreateDecalComponent(UObject* Outer, UMaterialInterface* DecalMaterial, const FVector& DecalSize)
{
	UDecalComponent* Decal = NewObject<UDecalComponent>(Outer);
	// A spawned decal ends by its life span; its owner, when it has one, is the actor it was attached to.
	Decal->bDestroyOwnerAfterFade = false;
	Decal->DecalMaterial = DecalMaterial;
	Decal->DecalSize = DecalSize;
	return Decal;
}

UDecalComponent* StartDecalComponent(UDecalComponent* Decal, float LifeSpan)
{
	Decal->RegisterComponent();
	Decal->SetLifeSpan(LifeSpan);
	return Decal;
}
} // namespace

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier,
                                   float PitchMultiplier, float StartTime, USoundConcurrency*, AActor*, bool bIsUISound)
{
	// A 2D sound has no place, so location and rotation are recorded as zero, and the 2D flag
	// tells it from a sound played at the origin.
	RecordPlayedSound(WorldOf(WorldContextObject), Sound, FVector::ZeroVector, FRotator::ZeroRotator, VolumeMultiplier,
	                  PitchMultiplier, StartTime, true, bIsUISound);
}

UAudioComponent* UGameplayStatics::SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                                float VolumeMultiplier, float PitchMultiplier, float StartTime,
                                                USoundConcurrency*, bool, bool bAutoDestroy)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!Sound || !World)
	{
		return nullptr;
	}
	UAudioComponent* Component =
	    CreateSoundComponent(World, Sound, VolumeMultiplier, PitchMultiplier, nullptr, bAutoDestroy);
	// Turns off placing in space, so the sound does not depend on where the listener is; for the
	// same reason no attenuation was passed above.
	Component->bAllowSpatialization = false;
	Component->bIsUISound = true;
	return StartSoundComponent(Component, StartTime);
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                           FRotator Rotation, float VolumeMultiplier, float PitchMultiplier,
                                           float StartTime, USoundAttenuation*, USoundConcurrency*, AActor*)
{
	RecordPlayedSound(WorldOf(WorldContextObject), Sound, Location, Rotation, VolumeMultiplier, PitchMultiplier,
	                  StartTime, false, false);
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                           float VolumeMultiplier, float PitchMultiplier, float StartTime,
                                           USoundAttenuation* AttenuationSettings,
                                           USoundConcurrency* ConcurrencySettings)
{
	// The rotator in fourth place selects the overload above, so this does not call itself.
	PlaySoundAtLocation(WorldContextObject, Sound, Location, FRotator::ZeroRotator, VolumeMultiplier, PitchMultiplier,
	                    StartTime, AttenuationSettings, ConcurrencySettings);
}

UAudioComponent* UGameplayStatics::SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound,
                                                        FVector Location, FRotator Rotation, float VolumeMultiplier,
                                                        float PitchMultiplier, float StartTime,
                                                        USoundAttenuation* AttenuationSettings, USoundConcurrency*,
                                                        bool bAutoDestroy)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!Sound || !World)
	{
		return nullptr;
	}
	UAudioComponent* Component =
	    CreateSoundComponent(World, Sound, VolumeMultiplier, PitchMultiplier, AttenuationSettings, bAutoDestroy);
	// Placed before it is registered and played, so the sound does not begin at the world's
	// origin.
	Component->SetWorldLocationAndRotation(Location, Rotation);
	return StartSoundComponent(Component, StartTime);
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent,
                                                      FName AttachPointName, FVector Location, FRotator Rotation,
                                                      EAttachLocation::Type LocationType,
                                                      bool bStopWhenAttachedToDestroyed, float VolumeMultiplier,
                                                      float PitchMultiplier, float StartTime,
                                                      USoundAttenuation* AttenuationSettings, USoundConcurrency*,
                                                      bool bAutoDestroy)
{
	if (!Sound || !AttachToComponent || !AttachToComponent->GetWorld())
	{
		return nullptr;
	}
	// With bStopWhenAttachedToDestroyed the component belongs to the parent's actor, if it has
	// one; without it, to the world, so it is not tied to that actor's end.
	UAudioComponent* Component =
	    CreateSoundComponent(OuterForAttached(AttachToComponent, bStopWhenAttachedToDestroyed), Sound, VolumeMultiplier,
	                         PitchMultiplier, AttenuationSettings, bAutoDestroy);
	Component->bStopWhenOwnerDestroyed = bStopWhenAttachedToDestroyed;
	AttachSpawnedComponent(Component, AttachToComponent, AttachPointName, Location, Rotation, LocationType);
	return StartSoundComponent(Component, StartTime);
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent,
                                                      FName AttachPointName, FVector Location,
                                                      EAttachLocation::Type LocationType,
                                                      bool bStopWhenAttachedToDestroyed, float VolumeMultiplier,
                                                      float PitchMultiplier, float StartTime,
                                                      USoundAttenuation* AttenuationSettings,
                                                      USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
	return SpawnSoundAttached(Sound, AttachToComponent, AttachPointName, Location, FRotator::ZeroRotator, LocationType,
	                          bStopWhenAttachedToDestroyed, VolumeMultiplier, PitchMultiplier, StartTime,
	                          AttenuationSettings, ConcurrencySettings, bAutoDestroy);
}

UDecalComponent* UGameplayStatics::SpawnDecalAtLocation(const UObject* WorldContextObject,
                                                        UMaterialInterface* DecalMaterial, FVector DecalSize,
                                                        FVector Location, FRotator Rotation, float LifeSpan)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!DecalMaterial || !World)
	{
		return nullptr;
	}
	UDecalComponent* Decal = CreateDecalComponent(World, DecalMaterial, DecalSize);
	Decal->SetWorldLocationAndRotation(Location, Rotation);
	return StartDecalComponent(Decal, LifeSpan);
}

UDecalComponent* UGameplayStatics::SpawnDecalAttached(UMaterialInterface* DecalMaterial, FVector DecalSize,
                                                      USceneComponent* AttachToComponent, FName AttachPointName,
                                                      FVector Location, FRotator Rotation,
                                                      EAttachLocation::Type LocationType, float LifeSpan)
{
	if (!DecalMaterial || !AttachToComponent || !AttachToComponent->GetWorld())
	{
		return nullptr;
	}
	// True asks for the parent's actor as owner, so the decal belongs to what it marks. Sounds
	// leave this choice to the caller.
	UDecalComponent* Decal = CreateDecalComponent(OuterForAttached(AttachToComponent, true), DecalMaterial, DecalSize);
	AttachSpawnedComponent(Decal, AttachToComponent, AttachPointName, Location, Rotation, LocationType);
	return StartDecalComponent(Decal, LifeSpan);
}

namespace
{
// Keeps damage events from carrying no class: a caller that leaves the type out gets the plain
// UDamageType.
TSubclassOf<UDamageType> DamageTypeOrDefault(TSubclassOf<UDamageType> DamageTypeClass)
{
	return DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
}
} // namespace

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator,
                                    AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	// Zero damage never reaches the actor, so TakeDamage is not called for it. A negative amount
	// does pass: -5 is handed on as it is.
	if (!DamagedActor || BaseDamage == 0.0f)
	{
		return 0.0f;
	}
	const FDamageEvent DamageEvent(DamageTypeOrDefault(DamageTypeClass));
	// The result is whatever the actor reports, which may differ from BaseDamage when its
	// TakeDamage changes the amount.
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

float UGameplayStatics::ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection,
                                         const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser,
                                         TSubclassOf<UDamageType> DamageTypeClass)
{
	if (!DamagedActor || BaseDamage == 0.0f)
	{
		return 0.0f;
	}
	// The amount goes in twice, inside the event with the hit and its direction and again as the
	// argument of TakeDamage, so the two must stay equal.
	const FPointDamageEvent DamageEvent(BaseDamage, HitInfo, HitFromDirection, DamageTypeOrDefault(DamageTypeClass));
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

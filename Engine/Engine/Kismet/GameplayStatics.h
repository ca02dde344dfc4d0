#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"

class AActor;
class ACharacter;
class AGameModeBase;
class APawn;
class APlayerController;
class UGameInstance;
class USaveGame;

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
};

#pragma once

#include "CoreMinimal.h"
#include "HAL/IConsoleManager.h"

// The game module's process-wide names and tuning variables, created before the engine starts.
namespace KRAGame
{
extern const FString SaveFileSlotName;
extern const FString HighScoresSlotName;
extern const FName GunGenerationStreamName;
extern const FName EnemySpawningStreamName;
extern const FName EnemyAttackingStreamName;
extern const FName ProcGenStreamName;
extern const FName DamageableComponentTag;
extern const FName SizeOriginSocketName;

extern TAutoConsoleVariable<int32> CVarNumPointsToDeduct;
extern TAutoConsoleVariable<bool> CVarPauseFocusLostPIE;
extern TAutoConsoleVariable<int32> CVarSpawnerFailureLimit;
} // namespace KRAGame

#define KRAGAME_PACKAGE "/Script/KRAGame"

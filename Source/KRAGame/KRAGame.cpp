/*
 * Registers the game module and defines the names and console variables that its header declares
 * extern, so the module's code shares one instance of each. The names are constant, while the
 * variables start at the defaults given here and can be changed as the game runs.
 */
#include "KRAGame.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, KRAGame, "KRAGame")

namespace KRAGame
{
const FString SaveFileSlotName(TEXT("SaveFile"));
const FString HighScoresSlotName(TEXT("HighScores"));
const FName GunGenerationStreamName(TEXT("GunGeneration"));
const FName EnemySpawningStreamName(TEXT("EnemySpawning"));
const FName EnemyAttackingStreamName(TEXT("EnemyAttacking"));
const FName ProcGenStreamName(TEXT("ProcGen"));
// Component tags in content must match this spelling, or projectile bullets pass over the
// component without damaging it.
const FName DamageableComponentTag(TEXT("Damagable"));
const FName SizeOriginSocketName(TEXT("SizeOrigin"));

TAutoConsoleVariable<int32> CVarNumPointsToDeduct(TEXT("ggs.NumPointsToDeduct"), 5,
                                                  TEXT("Number of points to deduct from gun templates."));
TAutoConsoleVariable<bool> CVarPauseFocusLostPIE(TEXT("krag.PauseFocusLostPIE"), false,
                                                 TEXT("Causes game to pause on Focus Lost even in the editor"));
TAutoConsoleVariable<int32>
    CVarSpawnerFailureLimit(TEXT("krag.SpawnerFailureLimit"), 15,
                            TEXT("How many failures before a spawner gives up on spawning more enemies"));
} // namespace KRAGame

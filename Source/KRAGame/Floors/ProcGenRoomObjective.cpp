/*
 * Registers the objective enum and the two presentation structs for reflection.
 */
#include "Floors/ProcGenRoomObjective.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

// The names follow the enumerators' order in the header; KillAll is second in both.
IMPLEMENT_ENUM(EProcGenRoomObjective, KRAGAME_PACKAGE, TEXT("None"), TEXT("KillAll"), TEXT("DoorOpenerEntered"),
               TEXT("TimerBeaten"), TEXT("NeedleInTheHaystack"), TEXT("ShootTheTargets"),
               TEXT("ShootTheTargetsEnemies"))
IMPLEMENT_STRUCT(FProcGenRoomObjectiveTexts, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FObjectiveHudDisplayData, KRAGAME_PACKAGE)

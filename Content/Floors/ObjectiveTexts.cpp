/*
 * Builds a new map from room objective to on-screen texts on each call, so a room can change its
 * own without touching another's.
 */
#include "Floors/ObjectiveTexts.h"

TMap<EProcGenRoomObjective, FProcGenRoomObjectiveTexts> MakeRoomObjectiveTexts()
{
	TMap<EProcGenRoomObjective, FProcGenRoomObjectiveTexts> Texts;
	// The inner braces are the list of texts, one or two per objective here, and the outer ones
	// the struct around it.
	Texts.Add(EProcGenRoomObjective::None, {{TEXT("Room cleared"), TEXT("The way is open")}});
	Texts.Add(EProcGenRoomObjective::KillAll, {{TEXT("Kill them all"), TEXT("Leave no one standing")}});
	Texts.Add(EProcGenRoomObjective::DoorOpenerEntered, {{TEXT("Find the pressure plate")}});
	Texts.Add(EProcGenRoomObjective::TimerBeaten, {{TEXT("Survive")}});
	Texts.Add(EProcGenRoomObjective::NeedleInTheHaystack, {{TEXT("Find the crate")}});
	Texts.Add(EProcGenRoomObjective::ShootTheTargets, {{TEXT("Shoot the targets")}});
	Texts.Add(EProcGenRoomObjective::ShootTheTargetsEnemies, {{TEXT("Shoot the targets"), TEXT("Mind the guards")}});
	return Texts;
}

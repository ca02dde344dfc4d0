/*
 * Adds the floor-result screen to room entry, after the base handling.
 */
#include "Floors/ProcGenElevatorRoom.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(AProcGenElevatorRoom, KRAGAME_PACKAGE)

void AProcGenElevatorRoom::HandleDoorwayEntered(TWeakObjectPtr<AProcGenDoor> Door)
{
	Super::HandleDoorwayEntered(Door);
	SpawnFloorResultScreen();
}

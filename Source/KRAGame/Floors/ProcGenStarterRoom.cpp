/*
 * Removes the starter room once left; the base call comes first, so deactivation is broadcast
 * while everything still exists.
 */
#include "Floors/ProcGenStarterRoom.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(AProcGenStarterRoom, KRAGAME_PACKAGE)

void AProcGenStarterRoom::HandleDoorwayExited(TWeakObjectPtr<AProcGenDoor> Door)
{
	Super::HandleDoorwayExited(Door);
	TArray<AActor*> Attached;
	GetAttachedActors(Attached);
	for (AActor* Actor : Attached)
	{
		Actor->Destroy();
	}
	Destroy();
}

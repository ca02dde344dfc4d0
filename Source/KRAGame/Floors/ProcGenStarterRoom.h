#pragma once

#include "Floors/ProcGenRoom.h"

// Left, the starter room removes itself and everything attached to it: its doors, including the hidden exits
// paired with the first rooms' entrances, and its fixtures.
UCLASS()
class AProcGenStarterRoom : public AProcGenRoom
{
	DECLARE_CLASS_BODY(AProcGenStarterRoom, AProcGenRoom)

public:
	void HandleDoorwayExited(TWeakObjectPtr<AProcGenDoor> Door) override;
};

#pragma once

#include "Floors/ProcGenRoom.h"

// Entered, the elevator room ends the floor: it shows the floor-result screen.
UCLASS()
class AProcGenElevatorRoom : public AProcGenRoom
{
	DECLARE_CLASS_BODY(AProcGenElevatorRoom, AProcGenRoom)

public:
	void HandleDoorwayEntered(TWeakObjectPtr<AProcGenDoor> Door) override;
};

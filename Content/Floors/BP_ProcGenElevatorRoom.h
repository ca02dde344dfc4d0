/*
 * Declares the elevator room's content class, whose constructor sets its defaults.
 */
#pragma once

#include "Floors/ProcGenElevatorRoom.h"

class ABP_ProcGenElevatorRoom : public AProcGenElevatorRoom
{
	DECLARE_CLASS_BODY(ABP_ProcGenElevatorRoom, AProcGenElevatorRoom)

public:
	ABP_ProcGenElevatorRoom();
};

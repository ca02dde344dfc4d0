/*
 * Declares the starter room's content class, whose constructor sets its defaults.
 */
#pragma once

#include "Floors/ProcGenStarterRoom.h"

class ABP_ProcGenStarterRoom : public AProcGenStarterRoom
{
	DECLARE_CLASS_BODY(ABP_ProcGenStarterRoom, AProcGenStarterRoom)

public:
	ABP_ProcGenStarterRoom();
};

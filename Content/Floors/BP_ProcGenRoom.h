/*
 * Declares the ordinary room's content class, whose constructor sets its defaults.
 */
#pragma once

#include "Floors/ProcGenRoom.h"

class ABP_ProcGenRoom : public AProcGenRoom
{
	DECLARE_CLASS_BODY(ABP_ProcGenRoom, AProcGenRoom)

public:
	ABP_ProcGenRoom();
};

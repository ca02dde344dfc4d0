/*
 * Gives the ordinary room the shared objective texts when it is constructed.
 */
#include "Floors/BP_ProcGenRoom.h"

#include "Floors/ObjectiveTexts.h"

IMPLEMENT_CONTENT_CLASS(ABP_ProcGenRoom, "/Game/Floors/BP_ProcGenRoom", "BP_ProcGenRoom_C")

ABP_ProcGenRoom::ABP_ProcGenRoom()
{
	ObjectiveTexts = MakeRoomObjectiveTexts();
}

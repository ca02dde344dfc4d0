/*
 * Gives the starter room the same objective texts as the other room classes.
 */
#include "Floors/BP_ProcGenStarterRoom.h"

#include "Floors/ObjectiveTexts.h"

IMPLEMENT_CONTENT_CLASS(ABP_ProcGenStarterRoom, "/Game/Floors/BP_ProcGenStarterRoom", "BP_ProcGenStarterRoom_C")

ABP_ProcGenStarterRoom::ABP_ProcGenStarterRoom()
{
	ObjectiveTexts = MakeRoomObjectiveTexts();
}

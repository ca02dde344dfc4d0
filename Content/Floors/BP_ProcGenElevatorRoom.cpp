#include "Floors/BP_ProcGenElevatorRoom.h"

#include "Blueprint/UserWidget.h"
#include "Floors/ObjectiveTexts.h"

IMPLEMENT_CONTENT_CLASS(ABP_ProcGenElevatorRoom, "/Game/Floors/BP_ProcGenElevatorRoom", "BP_ProcGenElevatorRoom_C")

ABP_ProcGenElevatorRoom::ABP_ProcGenElevatorRoom()
{
	ObjectiveTexts = MakeRoomObjectiveTexts();
	// The floor-result screen is content of its own; until it is there, entering shows nothing.
	SetFloorResultScreenClass(StaticLoadClass(UUserWidget::StaticClass(), nullptr,
	                                          TEXT("/Game/UI/WBP_FloorResultScreen.WBP_FloorResultScreen_C")));
}

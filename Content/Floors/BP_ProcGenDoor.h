#pragma once

#include "Floors/ProcGenDoor.h"

// The door of every room level: a slab that blocks the player while it is shut and slides open or shut over
// OpenCloseSeconds, reporting the end of each movement when it is done. An opening and a closing each run to
// their end, so one may finish after the other has begun.
class ABP_ProcGenDoor : public AProcGenDoor
{
	DECLARE_CLASS_BODY(ABP_ProcGenDoor, AProcGenDoor)

public:
	ABP_ProcGenDoor();

	float OpenCloseSeconds = 0.25f;

protected:
	void BP_OnOpened() override;
	void BP_OnClosed() override;

private:
	FTimerHandle TimerHandle_Opening;
	FTimerHandle TimerHandle_Closing;
};

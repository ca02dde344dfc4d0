#pragma once

#include "CoreTypes.h"

// Counts the frames of the main loop; what happens "in this frame" is measured against it.
extern uint64 GFrameCounter;

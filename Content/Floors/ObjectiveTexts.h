#pragma once

#include "Floors/ProcGenRoomObjective.h"

// The texts swept across the screen for each objective of the floor's rooms; under None, those for an objective
// completed.
TMap<EProcGenRoomObjective, FProcGenRoomObjectiveTexts> MakeRoomObjectiveTexts();

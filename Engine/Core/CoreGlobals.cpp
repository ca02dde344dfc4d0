/*
 * Defines the one frame counter shared across the program, starting at zero.
 */
#include "CoreGlobals.h"

uint64 GFrameCounter = 0;

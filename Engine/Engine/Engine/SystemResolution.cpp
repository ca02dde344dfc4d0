/*
 * Defines the one global video mode, which starts windowed at 1920 by 1080 without vsync.
 */
#include "Engine/SystemResolution.h"

FSystemResolution GSystemResolution;

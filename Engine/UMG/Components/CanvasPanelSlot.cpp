/*
 * Registers the canvas slot class, whose accessors are inline in its header.
 */
#include "Components/CanvasPanelSlot.h"

IMPLEMENT_CLASS(UCanvasPanelSlot, "/Script/UMG")

/*
 * Registers the base slot class, which links a panel to one child.
 */
#include "Components/PanelSlot.h"

IMPLEMENT_CLASS(UPanelSlot, "/Script/UMG")

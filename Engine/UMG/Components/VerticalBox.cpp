/*
 * Registers the vertical box class, which adds children as its base does.
 */
#include "Components/VerticalBox.h"

IMPLEMENT_CLASS(UVerticalBox, "/Script/UMG")

/*
 * Registers the text block class, whose accessors are inline in its header.
 */
#include "Components/TextBlock.h"

IMPLEMENT_CLASS(UTextBlock, "/Script/UMG")

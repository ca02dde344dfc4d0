/*
 * Registers the image class, whose behaviour is inline in its header.
 */
#include "Components/Image.h"

IMPLEMENT_CLASS(UImage, "/Script/UMG")

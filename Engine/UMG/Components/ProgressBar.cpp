/*
 * Registers the progress bar class, whose accessors are inline in its header.
 */
#include "Components/ProgressBar.h"

IMPLEMENT_CLASS(UProgressBar, "/Script/UMG")

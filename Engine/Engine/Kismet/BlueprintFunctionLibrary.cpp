/*
 * Registers the base class of function libraries under /Script/Engine.
 */
#include "Kismet/BlueprintFunctionLibrary.h"

IMPLEMENT_CLASS(UBlueprintFunctionLibrary, "/Script/Engine")

/*
 * Defines the abstract root class for the registry side of interfaces.
 */
#include "UObject/Interface.h"

#include "UObject/UObjectGlobals.h"

IMPLEMENT_ABSTRACT_CLASS(UInterface, "/Script/CoreUObject")

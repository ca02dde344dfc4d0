/*
 * Registers the enum with the module's package, listing its names in declaration order.
 */
#include "Guns/ForceModifierSettings.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_ENUM(EForceModifierSettings, KRAGAME_PACKAGE, TEXT("NoForce"), TEXT("ForceModifierTrue"),
               TEXT("ForceModifierFalse"))

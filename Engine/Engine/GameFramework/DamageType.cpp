/*
 * Registers the damage type class, whose values are the defaults in its header.
 */
#include "GameFramework/DamageType.h"

IMPLEMENT_CLASS(UDamageType, "/Script/Engine")

UDamageType::UDamageType() : UDamageType(*FObjectInitializer::GetCurrent()) {}

UDamageType::UDamageType(const FObjectInitializer& Initializer) : Super(Initializer) {}

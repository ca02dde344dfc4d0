/*
 * Resolves a damage event's class to the default object describing its damage type.
 */
#include "Engine/DamageEvents.h"

const UDamageType* FDamageEvent::GetDamageTypeCDO() const
{
	const UClass* TypeClass = DamageTypeClass ? DamageTypeClass.Get() : UDamageType::StaticClass();
	return TypeClass->GetDefaultObject<UDamageType>();
}

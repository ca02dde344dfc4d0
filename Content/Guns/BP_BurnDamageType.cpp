/*
 * Sets the burn's rate and length, and an orange colour for its damage number.
 */
#include "Guns/BP_BurnDamageType.h"

IMPLEMENT_CONTENT_CLASS(UBP_BurnDamageType, "/Game/Guns/DamageTypes/BP_BurnDamageType", "BP_BurnDamageType_C")

UBP_BurnDamageType::UBP_BurnDamageType()
{
	DamagePerSecond = 8.0f;
	DamageDuration = 0.5f;
	DamageNumberColor = FLinearColor(1.0f, 0.4f, 0.0f, 1.0f);
}

/*
 * Gives bullet damage an opaque white damage number when it is constructed.
 */
#include "Guns/BP_BulletDamageType.h"

IMPLEMENT_CONTENT_CLASS(UBP_BulletDamageType, "/Game/Guns/DamageTypes/BP_BulletDamageType", "BP_BulletDamageType_C")

UBP_BulletDamageType::UBP_BulletDamageType()
{
	DamageNumberColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

/*
 * Its constructor gives the class default object its name and cost.
 */
#include "Guns/Modifiers/BP_HastyModifier.h"

IMPLEMENT_CONTENT_CLASS(UBP_HastyModifier, "/Game/Guns/Modifiers/BP_HastyModifier", "BP_HastyModifier_C")

UBP_HastyModifier::UBP_HastyModifier()
{
	ModifierName = TEXT("Hasty");
	PointValue = 1;
}

/*
 * Name and cost are set at construction, on the default object too.
 */
#include "Guns/Modifiers/BP_HeavyModifier.h"

IMPLEMENT_CONTENT_CLASS(UBP_HeavyModifier, "/Game/Guns/Modifiers/BP_HeavyModifier", "BP_HeavyModifier_C")

UBP_HeavyModifier::UBP_HeavyModifier()
{
	ModifierName = TEXT("Heavy");
	PointValue = 2;
}

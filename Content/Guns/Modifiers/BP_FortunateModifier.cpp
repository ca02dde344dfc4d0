/*
 * Sets its draw values in the constructor, so the class default object carries them too.
 */
#include "Guns/Modifiers/BP_FortunateModifier.h"

IMPLEMENT_CONTENT_CLASS(UBP_FortunateModifier, "/Game/Guns/Modifiers/BP_FortunateModifier", "BP_FortunateModifier_C")

UBP_FortunateModifier::UBP_FortunateModifier()
{
	ModifierName = TEXT("Fortunate");
	PointValue = 4;
	CompatibilityFilters.Add(TEXT("PointMultiplier"));
}

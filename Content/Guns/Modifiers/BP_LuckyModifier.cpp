/*
 * The constructor sets the draw values, which the class default object therefore also holds.
 */
#include "Guns/Modifiers/BP_LuckyModifier.h"

IMPLEMENT_CONTENT_CLASS(UBP_LuckyModifier, "/Game/Guns/Modifiers/BP_LuckyModifier", "BP_LuckyModifier_C")

UBP_LuckyModifier::UBP_LuckyModifier()
{
	ModifierName = TEXT("Lucky");
	PointValue = 3;
	CompatibilityFilters.Add(TEXT("PointMultiplier"));
}

/*
 * Registers the two property structs and resolves them by evaluating the curve at the spent points
 * and adding the base.
 */
#include "Framework/RandomPropertyUtils.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(URandomPropertyUtils, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FRandomPropertyInt, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FRandomPropertyFloat, KRAGAME_PACKAGE)

int32 URandomPropertyUtils::ResolveRandomPropertyInt(const FRandomPropertyInt& Property, int32 BuyPoints)
{
	// A curve value of 1.7 on a base of 2 gives 3.7, hence 3.
	const float Sum =
	    Property.PointBuyValueCurve.Eval(static_cast<float>(BuyPoints)) + static_cast<float>(Property.BaseValue);
	return FMath::TruncToInt(Sum);
}

float URandomPropertyUtils::ResolveRandomPropertyFloat(const FRandomPropertyFloat& Property, int32 BuyPoints)
{
	return Property.PointBuyValueCurve.Eval(static_cast<float>(BuyPoints)) + Property.BaseValue;
}

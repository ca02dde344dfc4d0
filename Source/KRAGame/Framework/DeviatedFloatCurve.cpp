/*
 * Draws a float around a curve's value; a curve value of 10 with Deviation 2 draws from 8 to 12.
 */
#include "Framework/DeviatedFloatCurve.h"

#include "Framework/RandomUtils.h"
#include "KRAGame.h"

IMPLEMENT_STRUCT(FDeviatedFloatCurve, KRAGAME_PACKAGE)

float FDeviatedFloatCurve::Resolve(int32 X, FName StreamName) const
{
	const float Value = Curve.Eval(static_cast<float>(X));
	return URandomUtils::GetNamedStream(StreamName).FRandRange(Value - Deviation, Value + Deviation);
}

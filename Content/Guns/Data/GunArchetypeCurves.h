#pragma once

#include "Curves/CurveFloat.h"

// Straight point-buy curves keep every generated stat easy to work out by hand: Value = Base + Slope * Points, for
// any point count a gun can be given.
inline FRuntimeFloatCurve PointBuyLine(float Slope)
{
	constexpr float Reach = 1000.0f;
	FRuntimeFloatCurve Curve;
	Curve.EditorCurveData.AddKey(-Reach, -Reach * Slope);
	Curve.EditorCurveData.AddKey(0.0f, 0.0f);
	Curve.EditorCurveData.AddKey(Reach, Reach * Slope);
	return Curve;
}

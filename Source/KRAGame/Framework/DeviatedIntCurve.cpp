#include "Framework/DeviatedIntCurve.h"

#include "Framework/RandomUtils.h"
#include "KRAGame.h"

IMPLEMENT_STRUCT(FDeviatedIntCurve, KRAGAME_PACKAGE)

int32 FDeviatedIntCurve::Resolve(int32 X, bool bRandomize, FName StreamName) const
{
	const int32 Value = FMath::TruncToInt(Curve.Eval(static_cast<float>(X)));
	if (!bRandomize)
	{
		return Value;
	}
	// Negating and adding wrap in 32 bits, as the deviation range is defined.
	const int32 Min = static_cast<int32>(0u - static_cast<uint32>(Deviation));
	const int32 Offset = URandomUtils::GetNamedStream(StreamName).RandRange(Min, Deviation);
	return static_cast<int32>(static_cast<uint32>(Value) + static_cast<uint32>(Offset));
}

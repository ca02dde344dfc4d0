#pragma once

#include "Curves/RichCurve.h"
#include "UObject/ObjectPtr.h"

// A curve asset that several owners can share.
class UCurveFloat : public UObject
{
	DECLARE_CLASS_BODY(UCurveFloat, UObject)

public:
	float GetFloatValue(float InTime) const { return FloatCurve.Eval(InTime); }

	FRichCurve FloatCurve;
};

// A curve edited in place, unless an external curve asset is set, which then takes precedence.
struct FRuntimeFloatCurve
{
	FRichCurve EditorCurveData;
	TObjectPtr<UCurveFloat> ExternalCurve;

	const FRichCurve* GetRichCurveConst() const
	{
		return ExternalCurve ? &ExternalCurve->FloatCurve : &EditorCurveData;
	}
	FRichCurve* GetRichCurve() { return ExternalCurve ? &ExternalCurve->FloatCurve : &EditorCurveData; }
	// 0 for a curve without keys.
	float Eval(float InTime) const { return GetRichCurveConst()->Eval(InTime, 0.0f); }
};

/*
 * Edits and evaluates a curve stored as an array of keys sorted by time. Edits that can alter
 * neighbouring slopes end in AutoSetTangents, so Eval can read stored tangents without working
 * them out. Eval finds the two keys around a time by binary search and hands them to EvalSegment.
 * Code that changes Keys directly must keep them sorted and call AutoSetTangents itself.
 */
#include "Curves/RichCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
float EvalSegment(const FRichCurveKey& Start, const FRichCurveKey& End, float InTime)
{
	const float Span = End.Time - Start.Time;
	// Keys at the same time have no span, so this avoids dividing by zero and stays on the first
	// key.
	const float Alpha = Span > 0.0f ? (InTime - Start.Time) / Span : 0.0f;
	switch (Start.InterpMode)
	{
	case RCIM_Linear:
		return Start.Value + Alpha * (End.Value - Start.Value);
	case RCIM_Cubic:
	{
		// Bezier control points a third of the span along each tangent.
		const float P0 = Start.Value;
		const float P1 = Start.Value + Start.LeaveTangent * Span / 3.0f;
		const float P2 = End.Value - End.ArriveTangent * Span / 3.0f;
		const float P3 = End.Value;
		const float Beta = 1.0f - Alpha;
		// Cubic Bezier weights, which sum to 1. Going from 0 to 1 with flat tangents, P1 is 0 and
		// P2 is 1, so Alpha 0.25 gives 0.140625 + 0.015625 = 0.15625, below the linear 0.25.
		return Beta * Beta * Beta * P0 + 3.0f * Beta * Beta * Alpha * P1 + 3.0f * Beta * Alpha * Alpha * P2 +
		       Alpha * Alpha * Alpha * P3;
	}
	// The remaining modes hold the first key's value until the next key.
	default:
		return Start.Value;
	}
}
} // namespace

int32 FRichCurve::AddKey(float InTime, float InValue)
{
	const auto After = std::upper_bound(Keys.begin(), Keys.end(), InTime,
	                                    [](float Time, const FRichCurveKey& Key) { return Time < Key.Time; });
	const int32 Index = static_cast<int32>(After - Keys.begin());
	Keys.Insert(FRichCurveKey(InTime, InValue), Index);
	AutoSetTangents();
	return Index;
}

int32 FRichCurve::UpdateOrAddKey(float InTime, float InValue, float Tolerance)
{
	// Takes the first key in time order within Tolerance, not the nearest, and leaves its time
	// unchanged.
	const int32 Existing = Keys.IndexOfByPredicate([InTime, Tolerance](const FRichCurveKey& Key)
	                                               { return std::abs(Key.Time - InTime) <= Tolerance; });
	if (Existing == INDEX_NONE)
	{
		return AddKey(InTime, InValue);
	}
	Keys[Existing].Value = InValue;
	AutoSetTangents();
	return Existing;
}

void FRichCurve::DeleteKey(int32 KeyIndex)
{
	if (!Keys.IsValidIndex(KeyIndex))
	{
		return;
	}
	Keys.RemoveAt(KeyIndex);
	AutoSetTangents();
}

void FRichCurve::Reset()
{
	// Clears only the keys; DefaultValue and the extrapolation settings stay.
	Keys.Empty();
}

void FRichCurve::SetKeyInterpMode(int32 KeyIndex, ERichCurveInterpMode InterpMode)
{
	if (Keys.IsValidIndex(KeyIndex))
	{
		Keys[KeyIndex].InterpMode = InterpMode;
	}
}

void FRichCurve::SetKeyTangentMode(int32 KeyIndex, ERichCurveTangentMode TangentMode)
{
	if (!Keys.IsValidIndex(KeyIndex))
	{
		return;
	}
	Keys[KeyIndex].TangentMode = TangentMode;
	AutoSetTangents();
}

void FRichCurve::SetKeyTangents(int32 KeyIndex, float ArriveTangent, float LeaveTangent)
{
	if (!Keys.IsValidIndex(KeyIndex))
	{
		return;
	}
	FRichCurveKey& Key = Keys[KeyIndex];
	// Either mode keeps AutoSetTangents from overwriting these values. Neighbours need no update,
	// as their slopes depend on times and values, not on tangents.
	Key.TangentMode = ArriveTangent == LeaveTangent ? RCTM_User : RCTM_Break;
	Key.ArriveTangent = ArriveTangent;
	Key.LeaveTangent = LeaveTangent;
}

void FRichCurve::AutoSetTangents()
{
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		FRichCurveKey& Key = Keys[Index];
		if (Key.TangentMode != RCTM_Auto)
		{
			continue;
		}
		float Tangent = 0.0f;
		if (Index > 0 && Index + 1 < Keys.Num())
		{
			const FRichCurveKey& Previous = Keys[Index - 1];
			const FRichCurveKey& Next = Keys[Index + 1];
			const float Span = Next.Time - Previous.Time;
			// For keys (0, 0), (1, 5) and (4, 8), the middle slope is (8 - 0) / (4 - 0) = 2; its
			// own value plays no part.
			Tangent = Span > 0.0f ? (Next.Value - Previous.Value) / Span : 0.0f;
		}
		Key.ArriveTangent = Tangent;
		Key.LeaveTangent = Tangent;
	}
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	if (Keys.IsEmpty())
	{
		return DefaultValue != MAX_flt ? DefaultValue : InDefaultValue;
	}
	// Written so that a NaN time lands on the first key rather than past the end.
	if (!(InTime > Keys[0].Time))
	{
		return Keys[0].Value;
	}
	// Besides holding the last value, this ensures the search below finds a later key, so After is
	// never the end.
	if (InTime >= Keys.Last().Time)
	{
		return Keys.Last().Value;
	}
	const auto After = std::upper_bound(Keys.begin(), Keys.end(), InTime,
	                                    [](float Time, const FRichCurveKey& Key) { return Time < Key.Time; });
	// InTime is past the first key, so After - 1 exists. Where several keys share that time, the
	// last of them starts the segment.
	return EvalSegment(*(After - 1), *After, InTime);
}

void FRichCurve::GetTimeRange(float& OutMinTime, float& OutMaxTime) const
{
	OutMinTime = Keys.IsEmpty() ? 0.0f : Keys[0].Time;
	OutMaxTime = Keys.IsEmpty() ? 0.0f : Keys.Last().Time;
}

void FRichCurve::GetValueRange(float& OutMinValue, float& OutMaxValue) const
{
	OutMinValue = 0.0f;
	OutMaxValue = 0.0f;
	if (Keys.IsEmpty())
	{
		return;
	}
	// Looks at key values only; a cubic segment with steep tangents can pass outside this range
	// between keys.
	const auto [Lowest, Highest] = std::minmax_element(
	    Keys.begin(), Keys.end(), [](const FRichCurveKey& A, const FRichCurveKey& B) { return A.Value < B.Value; });
	OutMinValue = Lowest->Value;
	OutMaxValue = Highest->Value;
}

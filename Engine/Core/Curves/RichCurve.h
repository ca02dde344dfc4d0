#pragma once

#include "Containers/Array.h"

enum ERichCurveInterpMode : uint8
{
	RCIM_Linear,
	RCIM_Constant,
	RCIM_Cubic,
	RCIM_None,
};

enum ERichCurveTangentMode : uint8
{
	// Tangents follow the neighbouring keys whenever keys change.
	RCTM_Auto,
	RCTM_User,
	RCTM_Break,
	RCTM_None,
};

// Only constant extrapolation is modelled; the other modes behave as constant.
enum ERichCurveExtrapolation : uint8
{
	RCCE_Cycle,
	RCCE_CycleWithOffset,
	RCCE_Oscillate,
	RCCE_Linear,
	RCCE_Constant,
	RCCE_None,
};

struct FRichCurveKey
{
	ERichCurveInterpMode InterpMode = RCIM_Linear;
	ERichCurveTangentMode TangentMode = RCTM_Auto;
	float Time = 0.0f;
	float Value = 0.0f;
	float ArriveTangent = 0.0f;
	float LeaveTangent = 0.0f;

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue) : Time(InTime), Value(InValue) {}
	FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent,
	              ERichCurveInterpMode InInterpMode)
	    : InterpMode(InInterpMode), TangentMode(RCTM_User), Time(InTime), Value(InValue),
	      ArriveTangent(InArriveTangent), LeaveTangent(InLeaveTangent)
	{
	}
};

// A float curve over time: keys sorted by time, each segment shaped by the interpolation mode of its first key.
struct FRichCurve
{
	TArray<FRichCurveKey> Keys;
	ERichCurveExtrapolation PreInfinityExtrap = RCCE_Constant;
	ERichCurveExtrapolation PostInfinityExtrap = RCCE_Constant;
	// What an empty curve evaluates to; MAX_flt means unset, and Eval's default is used instead.
	float DefaultValue = MAX_flt;

	// Inserts after any keys at the same time and returns the new key's index.
	int32 AddKey(float InTime, float InValue);
	// Moves the value of a key within Tolerance of InTime, or adds one; returns the key's index.
	int32 UpdateOrAddKey(float InTime, float InValue, float Tolerance = KINDA_SMALL_NUMBER);
	void DeleteKey(int32 KeyIndex);
	void Reset();

	void SetKeyInterpMode(int32 KeyIndex, ERichCurveInterpMode InterpMode);
	void SetKeyTangentMode(int32 KeyIndex, ERichCurveTangentMode TangentMode);
	// Makes the key's tangents the user's, so that automatic tangents leave them alone.
	void SetKeyTangents(int32 KeyIndex, float ArriveTangent, float LeaveTangent);
	// For auto-tangent keys: the slope between the neighbours for inner keys, flat at either end.
	void AutoSetTangents();

	int32 GetNumKeys() const { return Keys.Num(); }
	bool IsEmpty() const { return Keys.IsEmpty(); }
	bool IsKeyIndexValid(int32 KeyIndex) const { return Keys.IsValidIndex(KeyIndex); }
	const FRichCurveKey& GetKey(int32 KeyIndex) const { return Keys[KeyIndex]; }
	const FRichCurveKey& GetFirstKey() const { return Keys[0]; }
	const FRichCurveKey& GetLastKey() const { return Keys.Last(); }

	float Eval(float InTime, float InDefaultValue = 0.0f) const;
	// Zero for both ends when there are no keys.
	void GetTimeRange(float& OutMinTime, float& OutMaxTime) const;
	// The lowest and highest key values; zero for both when there are no keys.
	void GetValueRange(float& OutMinValue, float& OutMaxValue) const;
};

/*
 * Checks how a keyed curve evaluates, orders its keys and derives tangents. Most cases use keys at
 * times 0 and 2 or small hand-made sets, so each expected value can be worked out on paper. The
 * tests rely on edits taking effect at once: adding, updating or deleting a key changes later
 * evaluations and the neighbours' automatic tangents without a separate call.
 */
#include "Curves/RichCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Two keys, (0, 10) and (2, 30), the first using the given mode.
FRichCurve MakeTwoKeyCurve(ERichCurveInterpMode Mode)
{
	FRichCurve Curve;
	Curve.AddKey(0.0f, 10.0f);
	Curve.AddKey(2.0f, 30.0f);
	// Only the first key's mode is set, because a segment takes its shape from the key it starts
	// at.
	Curve.SetKeyInterpMode(0, Mode);
	return Curve;
}
} // namespace

TEST(RichCurveTest, EmptyCurveGivesTheDefault)
{
	FRichCurve Curve;
	EXPECT_TRUE(Curve.IsEmpty());
	EXPECT_EQ(Curve.Eval(5.0f), 0.0f);
	EXPECT_EQ(Curve.Eval(5.0f, 7.0f), 7.0f);
	Curve.DefaultValue = 2.0f;
	// A default set on the curve wins over the one passed in; the argument counts only while the
	// curve has none of its own.
	EXPECT_EQ(Curve.Eval(5.0f, 7.0f), 2.0f);

	// Starting at -1 shows that the empty curve writes zeros and does not leave the outputs alone.
	float Min = -1.0f;
	float Max = -1.0f;
	Curve.GetTimeRange(Min, Max);
	EXPECT_EQ(Min, 0.0f);
	EXPECT_EQ(Max, 0.0f);
}

TEST(RichCurveTest, SingleKeyIsConstantEverywhere)
{
	FRichCurve Curve;
	Curve.AddKey(1.0f, 4.0f);
	// Covers times before, at and after the key, and one that is not a number, which must not leak
	// into the result.
	for (const float Time : {-100.0f, 0.0f, 1.0f, 1.5f, 100.0f, NAN})
	{
		EXPECT_EQ(Curve.Eval(Time, 9.0f), 4.0f);
	}
}

TEST(RichCurveTest, SegmentsFollowTheFirstKeysMode)
{
	struct FCase
	{
		const char* Name;
		ERichCurveInterpMode Mode;
		float LeaveTangent;
		float ArriveTangent;
		float Time;
		float Expected;
	};
	// Cubic: P0 = 10, P1 = 10 + Leave * 2 / 3, P2 = 30 - Arrive * 2 / 3, P3 = 30 at Alpha = Time / 2.
	const FCase Cases[] = {
	    {"constant", RCIM_Constant, 0.0f, 0.0f, 1.5f, 10.0f},
	    {"none acts as constant", RCIM_None, 0.0f, 0.0f, 1.5f, 10.0f},
	    {"linear", RCIM_Linear, 0.0f, 0.0f, 0.5f, 15.0f},
	    {"linear at a key", RCIM_Linear, 0.0f, 0.0f, 0.0f, 10.0f},
	    // 0.421875 * 10 + 0.421875 * 10 + 0.140625 * 30 + 0.015625 * 30
	    {"cubic with flat tangents", RCIM_Cubic, 0.0f, 0.0f, 0.5f, 13.125f},
	    // 0.421875 * 10 + 0.421875 * 18 + 0.140625 * 34 + 0.015625 * 30
	    {"cubic with tangents", RCIM_Cubic, 12.0f, -6.0f, 0.5f, 17.0625f},
	    // The halfway point of a symmetric Bezier: (10 + 3 * 18 + 3 * 34 + 30) / 8
	    {"cubic halfway", RCIM_Cubic, 12.0f, -6.0f, 1.0f, 24.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRichCurve Curve = MakeTwoKeyCurve(Case.Mode);
		// Arrive comes before leave in the arguments. The two outer sides are set to zero, as only
		// the first key's leave and the second key's arrive shape the segment between them.
		Curve.SetKeyTangents(0, 0.0f, Case.LeaveTangent);
		Curve.SetKeyTangents(1, Case.ArriveTangent, 0.0f);
		EXPECT_FLOAT_EQ(Curve.Eval(Case.Time), Case.Expected);
		// Outside the keys the curve holds its end values in every mode, whatever the tangents
		// are.
		EXPECT_EQ(Curve.Eval(-5.0f), 10.0f);
		EXPECT_EQ(Curve.Eval(2.0f), 30.0f);
		EXPECT_EQ(Curve.Eval(50.0f), 30.0f);
	}
}

TEST(RichCurveTest, KeysAddedOutOfOrderAreSorted)
{
	FRichCurve Curve;
	EXPECT_EQ(Curve.AddKey(2.0f, 30.0f), 0);
	// The returned index is the place the key took after sorting, so this one goes in front and
	// pushes the key at time 2 to index 1.
	EXPECT_EQ(Curve.AddKey(0.0f, 10.0f), 0);
	EXPECT_EQ(Curve.AddKey(1.0f, 0.0f), 1);
	// A key with an equal time goes after the one already there, at index 2, and both are kept.
	EXPECT_EQ(Curve.AddKey(1.0f, 5.0f), 2);
	ASSERT_EQ(Curve.GetNumKeys(), 4);
	EXPECT_EQ(Curve.GetKey(0).Time, 0.0f);
	EXPECT_EQ(Curve.GetKey(1).Value, 0.0f);
	EXPECT_EQ(Curve.GetKey(2).Value, 5.0f);
	EXPECT_EQ(Curve.GetLastKey().Time, 2.0f);
	// The later of two keys at one time starts the next segment.
	EXPECT_FLOAT_EQ(Curve.Eval(0.5f), 5.0f);
	EXPECT_FLOAT_EQ(Curve.Eval(1.0f), 5.0f);
	// Halfway between (1, 5) and (2, 30): (5 + 30) / 2.
	EXPECT_FLOAT_EQ(Curve.Eval(1.5f), 17.5f);

	float Min = 0.0f;
	float Max = 0.0f;
	Curve.GetTimeRange(Min, Max);
	EXPECT_EQ(Min, 0.0f);
	EXPECT_EQ(Max, 2.0f);
	Curve.GetValueRange(Min, Max);
	// The minimum comes from the first of the two keys at time 1, which still counts although the
	// curve takes 5 there.
	EXPECT_EQ(Min, 0.0f);
	EXPECT_EQ(Max, 30.0f);
}

TEST(RichCurveTest, AutoTangentsFollowTheNeighbours)
{
	FRichCurve Curve;
	Curve.AddKey(0.0f, 0.0f);
	Curve.AddKey(1.0f, 10.0f);
	Curve.AddKey(3.0f, 30.0f);
	// Inner key: (30 - 0) / (3 - 0); the ends are flat.
	EXPECT_EQ(Curve.GetKey(1).ArriveTangent, 10.0f);
	EXPECT_EQ(Curve.GetKey(1).LeaveTangent, 10.0f);
	EXPECT_EQ(Curve.GetKey(0).LeaveTangent, 0.0f);
	EXPECT_EQ(Curve.GetKey(2).ArriveTangent, 0.0f);

	// P0 = 0, P1 = 0, P2 = 10 - 10 / 3, P3 = 10 at Alpha 0.5: 0.375 * 20 / 3 + 0.125 * 10
	Curve.SetKeyInterpMode(0, RCIM_Cubic);
	EXPECT_FLOAT_EQ(Curve.Eval(0.5f), 3.75f);

	// Setting tangents by hand takes the key out of automatic mode.
	Curve.SetKeyTangents(1, 1.0f, 2.0f);
	EXPECT_EQ(Curve.GetKey(1).TangentMode, RCTM_Break);
	Curve.UpdateOrAddKey(3.0f, 60.0f);
	// The new value at time 3 would give an automatic tangent of 60 / 3 = 20, but the hand-set 1
	// stays.
	EXPECT_EQ(Curve.GetKey(1).ArriveTangent, 1.0f);
	EXPECT_EQ(Curve.GetNumKeys(), 3);
	EXPECT_EQ(Curve.Eval(3.0f), 60.0f);
	// No key exists at time 4, so one is added at the end and its index returned.
	EXPECT_EQ(Curve.UpdateOrAddKey(4.0f, 1.0f), 3);

	Curve.DeleteKey(1);
	// An index out of range is ignored, so only one of the four keys has gone.
	Curve.DeleteKey(10);
	EXPECT_EQ(Curve.GetNumKeys(), 3);
	// The key at time 3 is now index 1, and its tangent has been worked out afresh from its new
	// neighbours (0, 0) and (4, 1), giving 0.25.
	EXPECT_EQ(Curve.GetKey(1).ArriveTangent, (1.0f - 0.0f) / (4.0f - 0.0f));
}

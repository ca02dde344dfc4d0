/*
 * Tolerant comparisons for the maths tests, returning an assertion result so that a failure prints
 * both values instead of just "false". Rotations are compared by their effect on vectors, which
 * builds on the vector comparison.
 */
#pragma once

#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult VectorsNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1.e-4f)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "actual " << *Actual.ToString() << " expected " << *Expected.ToString()
	                                     << " (precise: " << Actual.X << ", " << Actual.Y << ", " << Actual.Z << ")";
}

// The tolerance is in degrees and applies to the angles as Equals compares them.
inline ::testing::AssertionResult RotatorsNear(const FRotator& Actual, const FRotator& Expected,
                                               float Tolerance = 1.e-3f)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "actual " << *Actual.ToString() << " expected " << *Expected.ToString();
}

// Two quaternions are the same rotation when they turn every axis alike, whichever sign they carry.
inline ::testing::AssertionResult SameRotation(const FQuat& Actual, const FQuat& Expected, float Tolerance = 1.e-4f)
{
	// Rotation is linear, so agreement on three perpendicular axes means agreement on every
	// vector; the first axis that differs is named in the message.
	for (const FVector& Axis : {FVector::ForwardVector, FVector::RightVector, FVector::UpVector})
	{
		::testing::AssertionResult Result =
		    VectorsNear(Actual.RotateVector(Axis), Expected.RotateVector(Axis), Tolerance);
		if (!Result)
		{
			return Result << " rotating " << *Axis.ToString();
		}
	}
	return ::testing::AssertionSuccess();
}

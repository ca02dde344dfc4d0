/*
 * Declares a matrix built from one uniform or three per-axis scales.
 */
#pragma once

#include "Math/Matrix.h"
#include "Math/Vector.h"

struct FScaleMatrix : public FMatrix
{
	explicit FScaleMatrix(float Scale);
	explicit FScaleMatrix(const FVector& Scale);
};

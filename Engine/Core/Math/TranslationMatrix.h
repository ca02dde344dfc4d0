/*
 * Declares a matrix that is built from a translation alone.
 */
#pragma once

#include "Math/Matrix.h"
#include "Math/Vector.h"

struct FTranslationMatrix : public FMatrix
{
	explicit FTranslationMatrix(const FVector& Delta);
};

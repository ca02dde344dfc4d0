#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

// Undoes FRotationMatrix of the same rotator.
struct FInverseRotationMatrix : public FMatrix
{
	explicit FInverseRotationMatrix(const FRotator& Rotation);
};

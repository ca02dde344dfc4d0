/*
 * Writes the scale factors to the diagonal, one for each axis.
 */
#include "Math/ScaleMatrix.h"

FScaleMatrix::FScaleMatrix(float Scale) : FScaleMatrix(FVector(Scale)) {}

FScaleMatrix::FScaleMatrix(const FVector& Scale)
{
	M[0][0] = Scale.X;
	M[1][1] = Scale.Y;
	M[2][2] = Scale.Z;
}

/*
 * Inverts a rotation by transposing its matrix, which suffices for orthonormal axes.
 */
#include "Math/InverseRotationMatrix.h"

#include "Math/RotationMatrix.h"

FInverseRotationMatrix::FInverseRotationMatrix(const FRotator& Rotation)
    : FMatrix(FRotationMatrix(Rotation).GetTransposed())
{
}

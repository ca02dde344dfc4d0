/*
 * Builds, combines, inverts and takes apart 4x4 transforms stored as axis rows plus an origin row.
 * Products and sums fill a fresh matrix, while the axis, origin and scale setters write rows in
 * place, and the copying variants run those setters on a copy. The determinant and the inverse
 * share one set of 2x2 minors, and the inverse transforms go through the full inverse. Conversions
 * to a rotator or a quaternion normalise the axis rows first, so scale does not reach the angles.
 */
#include "Math/Matrix.h"

#include "Math/MathUtility.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"

// The default constructor already yields the identity and is constexpr, so this is ready before
// any dynamic initialiser runs.
const FMatrix FMatrix::Identity;

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
    : M{{InX.X, InX.Y, InX.Z, 0.0f},
        {InY.X, InY.Y, InY.Z, 0.0f},
        {InZ.X, InZ.Y, InZ.Z, 0.0f},
        {InW.X, InW.Y, InW.Z, 1.0f}}
{
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			Result.M[Row][Column] = M[Row][0] * Other.M[0][Column] + M[Row][1] * Other.M[1][Column] +
			                        M[Row][2] * Other.M[2][Column] + M[Row][3] * Other.M[3][Column];
		}
	}
	return Result;
}

// The product is finished in a temporary before the assignment, so multiplying a matrix by itself
// works.
FMatrix& FMatrix::operator*=(const FMatrix& Other)
{
	*this = *this * Other;
	return *this;
}

// The last column is summed too: two matrices ending in 1 give M[3][3] = 2. A weighted blend keeps
// it at 1 only if the weights add up to 1.
FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			Result.M[Row][Column] = M[Row][Column] + Other.M[Row][Column];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(float Scale) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			Result.M[Row][Column] = M[Row][Column] * Scale;
		}
	}
	return Result;
}

// 0 and -0 compare equal, since their difference is zero.
bool FMatrix::operator==(const FMatrix& Other) const
{
	return Equals(Other, 0.0f);
}

// The tolerance is absolute and applies to each element separately, so large origins are held to
// the same margin as unit axes.
bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			if (FMath::Abs(M[Row][Column] - Other.M[Row][Column]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}

// There is no divide by a fourth component, so this suits matrices whose last column is (0, 0, 0,
// 1). With X row (0, 2, 0) and origin (5, 0, 0), the point (1, 0, 0) goes to (5, 2, 0).
FVector FMatrix::TransformPosition(const FVector& V) const
{
	return TransformVector(V) + GetOrigin();
}

FVector FMatrix::TransformVector(const FVector& V) const
{
	return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
	               V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
}

// Each call computes a whole inverse; for many points, invert once and reuse the result. A
// singular matrix returns V unchanged, because its inverse is given as the identity.
FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	return Inverse().TransformPosition(V);
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	return Inverse().TransformVector(V);
}

// For a pure rotation without translation or scale, this equals the inverse.
FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			Result.M[Row][Column] = M[Column][Row];
		}
	}
	return Result;
}

namespace
{
// The 2x2 minors of the top two rows (S) and of the bottom two rows (C), from which both the determinant and the
// adjugate follow.
struct FMatrixMinors
{
	// Both arrays hold the column pairs in the order 01, 02, 03, 12, 13, 23. Determinant and
	// Inverse index them by position, so the order must not change.
	float S[6];
	float C[6];

	explicit FMatrixMinors(const float (&M)[4][4])
	    : S{M[0][0] * M[1][1] - M[1][0] * M[0][1], M[0][0] * M[1][2] - M[1][0] * M[0][2],
	        M[0][0] * M[1][3] - M[1][0] * M[0][3], M[0][1] * M[1][2] - M[1][1] * M[0][2],
	        M[0][1] * M[1][3] - M[1][1] * M[0][3], M[0][2] * M[1][3] - M[1][2] * M[0][3]},
	      C{M[2][0] * M[3][1] - M[3][0] * M[2][1], M[2][0] * M[3][2] - M[3][0] * M[2][2],
	        M[2][0] * M[3][3] - M[3][0] * M[2][3], M[2][1] * M[3][2] - M[3][1] * M[2][2],
	        M[2][1] * M[3][3] - M[3][1] * M[2][3], M[2][2] * M[3][3] - M[3][2] * M[2][3]}
	{
	}

	float Determinant() const
	{
		// Each top minor meets the bottom minor of the other two columns, as S[0] of columns 01
		// with C[5] of columns 23. The signs follow the parity of the column order.
		return S[0] * C[5] - S[1] * C[4] + S[2] * C[3] + S[3] * C[2] - S[4] * C[1] + S[5] * C[0];
	}
};
} // namespace

float FMatrix::Determinant() const
{
	return FMatrixMinors(M).Determinant();
}

FMatrix FMatrix::Inverse() const
{
	const FMatrixMinors Minors(M);
	const float Det = Minors.Determinant();
	// Only an exact zero is caught; a nearly singular matrix still divides and can give very large
	// elements.
	if (Det == 0.0f)
	{
		return Identity;
	}
	const float* S = Minors.S;
	const float* C = Minors.C;
	const float InvDet = 1.0f / Det;
	FMatrix Result;
	// Each element is a cofactor with row and column swapped, over the determinant. Columns 0 and
	// 1 draw on the bottom minors C, columns 2 and 3 on the top minors S. For a diagonal of (2, 1,
	// 1, 1), Det is 2 and C[5] is 1, so this element is 1 * 1 * 0.5 = 0.5.
	Result.M[0][0] = (M[1][1] * C[5] - M[1][2] * C[4] + M[1][3] * C[3]) * InvDet;
	Result.M[0][1] = (-M[0][1] * C[5] + M[0][2] * C[4] - M[0][3] * C[3]) * InvDet;
	Result.M[0][2] = (M[3][1] * S[5] - M[3][2] * S[4] + M[3][3] * S[3]) * InvDet;
	Result.M[0][3] = (-M[2][1] * S[5] + M[2][2] * S[4] - M[2][3] * S[3]) * InvDet;
	Result.M[1][0] = (-M[1][0] * C[5] + M[1][2] * C[2] - M[1][3] * C[1]) * InvDet;
	Result.M[1][1] = (M[0][0] * C[5] - M[0][2] * C[2] + M[0][3] * C[1]) * InvDet;
	Result.M[1][2] = (-M[3][0] * S[5] + M[3][2] * S[2] - M[3][3] * S[1]) * InvDet;
	Result.M[1][3] = (M[2][0] * S[5] - M[2][2] * S[2] + M[2][3] * S[1]) * InvDet;
	Result.M[2][0] = (M[1][0] * C[4] - M[1][1] * C[2] + M[1][3] * C[0]) * InvDet;
	Result.M[2][1] = (-M[0][0] * C[4] + M[0][1] * C[2] - M[0][3] * C[0]) * InvDet;
	Result.M[2][2] = (M[3][0] * S[4] - M[3][1] * S[2] + M[3][3] * S[0]) * InvDet;
	Result.M[2][3] = (-M[2][0] * S[4] + M[2][1] * S[2] - M[2][3] * S[0]) * InvDet;
	Result.M[3][0] = (-M[1][0] * C[3] + M[1][1] * C[1] - M[1][2] * C[0]) * InvDet;
	Result.M[3][1] = (M[0][0] * C[3] - M[0][1] * C[1] + M[0][2] * C[0]) * InvDet;
	Result.M[3][2] = (-M[3][0] * S[3] + M[3][1] * S[1] - M[3][2] * S[0]) * InvDet;
	Result.M[3][3] = (M[2][0] * S[3] - M[2][1] * S[1] + M[2][2] * S[0]) * InvDet;
	return Result;
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X:
		return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y:
		return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z:
		return FVector(M[2][0], M[2][1], M[2][2]);
	// None has no row and falls through to the zero vector.
	case EAxis::None:
		break;
	}
	return FVector::ZeroVector;
}

void FMatrix::GetScaledAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const
{
	OutX = GetScaledAxis(EAxis::X);
	OutY = GetScaledAxis(EAxis::Y);
	OutZ = GetScaledAxis(EAxis::Z);
}

FVector FMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	return GetScaledAxis(Axis).GetSafeNormal();
}

void FMatrix::GetUnitAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const
{
	OutX = GetUnitAxis(EAxis::X);
	OutY = GetUnitAxis(EAxis::Y);
	OutZ = GetUnitAxis(EAxis::Z);
}

// Index must be 0 to 3, where 3 is the origin row. The last column is left as it was.
void FMatrix::SetAxis(int32 Index, const FVector& Axis)
{
	M[Index][0] = Axis.X;
	M[Index][1] = Axis.Y;
	M[Index][2] = Axis.Z;
}

void FMatrix::SetAxes(const FVector& InX, const FVector& InY, const FVector& InZ)
{
	SetAxis(0, InX);
	SetAxis(1, InY);
	SetAxis(2, InZ);
}

// Reads across the three axis rows and leaves out the origin row.
FVector FMatrix::GetColumn(int32 Index) const
{
	return FVector(M[0][Index], M[1][Index], M[2][Index]);
}

void FMatrix::SetOrigin(const FVector& Origin)
{
	SetAxis(3, Origin);
}

FMatrix FMatrix::RemoveTranslation() const
{
	FMatrix Result = *this;
	Result.SetOrigin(FVector::ZeroVector);
	return Result;
}

// The translation is added after the matrix has acted, so it is not turned or scaled by the axes.
FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	FMatrix Result = *this;
	Result.SetOrigin(GetOrigin() + Translation);
	return Result;
}

FVector FMatrix::GetScaleVector(float Tolerance) const
{
	FVector Scale;
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const float SquareSum = FVector(M[Row][0], M[Row][1], M[Row][2]).SizeSquared();
		// Tolerance is compared with the squared length: 0.01 zeroes rows up to 0.1 long. Lengths
		// are never negative, so a mirrored axis does not show here.
		Scale[Row] = SquareSum > Tolerance ? FMath::Sqrt(SquareSum) : 0.0f;
	}
	return Scale;
}

void FMatrix::RemoveScaling(float Tolerance)
{
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const FVector Axis(M[Row][0], M[Row][1], M[Row][2]);
		const float SquareSum = Axis.SizeSquared();
		if (SquareSum > Tolerance)
		{
			SetAxis(Row, Axis * FMath::InvSqrt(SquareSum));
		}
	}
}

FMatrix FMatrix::GetMatrixWithoutScale(float Tolerance) const
{
	FMatrix Result = *this;
	Result.RemoveScaling(Tolerance);
	return Result;
}

float FMatrix::GetMaximumAxisScale() const
{
	return GetScaleVector().GetMax();
}

// Infinities count as well, since the test is for finite values.
bool FMatrix::ContainsNaN() const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			if (!FMath::IsFinite(M[Row][Column]))
			{
				return true;
			}
		}
	}
	return false;
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetUnitAxis(EAxis::X);
	const FVector YAxis = GetUnitAxis(EAxis::Y);
	const FVector ZAxis = GetUnitAxis(EAxis::Z);
	FRotator Result = XAxis.Rotation();

	// On the right axis of the same yaw and pitch without roll, the right and up axes project to cos and sin of roll.
	const FVector UnrolledRight = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
	// Result must still be without roll when the unrolled axis is built above. If that axis is (0,
	// 1, 0), a Z axis of (0, 1, 0) and a Y axis of (0, 0, -1) give Atan2(1, 0), a roll of 90
	// degrees.
	Result.Roll = FMath::RadiansToDegrees(FMath::Atan2(ZAxis | UnrolledRight, YAxis | UnrolledRight));
	return Result;
}

FQuat FMatrix::ToQuat() const
{
	// The formulas below hold only for unit rows, as scale would distort the trace.
	const FMatrix R = GetMatrixWithoutScale();
	const float Trace = R.M[0][0] + R.M[1][1] + R.M[2][2];
	if (Trace > 0.0f)
	{
		// For a rotation the trace is 4W² - 1, so the root is 2W and InvS is 1 / (4W). The
		// identity has trace 3, giving InvS = 0.25 and W = 0.25 / 0.25 = 1.
		const float InvS = 0.5f / FMath::Sqrt(Trace + 1.0f);
		return FQuat((R.M[1][2] - R.M[2][1]) * InvS, (R.M[2][0] - R.M[0][2]) * InvS, (R.M[0][1] - R.M[1][0]) * InvS,
		             0.25f / InvS);
	}

	// Without a positive trace, W is small: build from the largest diagonal term to keep the division stable.
	if (R.M[0][0] >= R.M[1][1] && R.M[0][0] >= R.M[2][2])
	{
		// S is twice the size of X. A half turn about X has diagonal (1, -1, -1), so S = 2, X = 1
		// and the other components are 0.
		const float S = FMath::Sqrt(R.M[0][0] - R.M[1][1] - R.M[2][2] + 1.0f);
		const float InvS = 0.5f / S;
		return FQuat(0.5f * S, (R.M[0][1] + R.M[1][0]) * InvS, (R.M[0][2] + R.M[2][0]) * InvS,
		             (R.M[1][2] - R.M[2][1]) * InvS);
	}
	if (R.M[1][1] >= R.M[2][2])
	{
		const float S = FMath::Sqrt(R.M[1][1] - R.M[0][0] - R.M[2][2] + 1.0f);
		const float InvS = 0.5f / S;
		return FQuat((R.M[0][1] + R.M[1][0]) * InvS, 0.5f * S, (R.M[1][2] + R.M[2][1]) * InvS,
		             (R.M[2][0] - R.M[0][2]) * InvS);
	}
	// Z is the largest diagonal term here, so its root is the divisor.
	const float S = FMath::Sqrt(R.M[2][2] - R.M[0][0] - R.M[1][1] + 1.0f);
	const float InvS = 0.5f / S;
	return FQuat((R.M[0][2] + R.M[2][0]) * InvS, (R.M[1][2] + R.M[2][1]) * InvS, 0.5f * S,
	             (R.M[0][1] - R.M[1][0]) * InvS);
}

FString FMatrix::ToString() const
{
	FString Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		Result += FString::Printf(TEXT("[%g %g %g %g] "), M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	// Every row is printed with a trailing space, and the last one is trimmed.
	return Result.TrimEnd();
}

#include "Math/Quat.h"

#include "Math/MathUtility.h"
#include "Math/Matrix.h"

const FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);

FQuat::FQuat(const FVector& Axis, float AngleRad)
{
	float S = 0.0f;
	float C = 0.0f;
	FMath::SinCos(&S, &C, 0.5f * AngleRad);
	X = Axis.X * S;
	Y = Axis.Y * S;
	Z = Axis.Z * S;
	W = C;
}

FQuat::FQuat(const FRotator& Rotator)
{
	*this = Rotator.Quaternion();
}

FQuat::FQuat(const FMatrix& Matrix)
{
	*this = Matrix.ToQuat();
}

FQuat FQuat::operator/(float Scale) const
{
	const float InvScale = 1.0f / Scale;
	return *this * InvScale;
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

namespace
{
// NormAB is |A| |B|: W = |A||B| + A.B gives the half-angle quaternion without trigonometry.
FQuat FindBetweenHelper(const FVector& A, const FVector& B, float NormAB)
{
	const float W = NormAB + (A | B);
	if (W >= 1.e-6f * NormAB)
	{
		const FVector Axis = A ^ B;
		return FQuat(Axis.X, Axis.Y, Axis.Z, W).GetNormalized();
	}
	// Opposite vectors: any axis perpendicular to A turns it half way round.
	const FQuat HalfTurn =
	    FMath::Abs(A.X) > FMath::Abs(A.Z) ? FQuat(-A.Y, A.X, 0.0f, 0.0f) : FQuat(0.0f, -A.Z, A.Y, 0.0f);
	return HalfTurn.GetNormalized();
}
} // namespace

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	return FindBetweenHelper(A, B, 1.0f);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	return FindBetweenHelper(A, B, FMath::Sqrt(A.SizeSquared() * B.SizeSquared()));
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
{
	const float RawCosom = Quat1 | Quat2;
	// Taking the sign of the dot product follows the shorter arc.
	const float Cosom = FMath::Abs(RawCosom);
	float Scale0 = 1.0f - Alpha;
	float Scale1 = Alpha;
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.0f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0f - Alpha) * Omega) * InvSin;
		Scale1 = FMath::Sin(Alpha * Omega) * InvSin;
	}
	if (RawCosom < 0.0f)
	{
		Scale1 = -Scale1;
	}
	return Quat1 * Scale0 + Quat2 * Scale1;
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
{
	return Slerp_NotNormalized(Quat1, Quat2, Alpha).GetNormalized();
}

float FQuat::Size() const
{
	return FMath::Sqrt(SizeSquared());
}

bool FQuat::IsNormalized() const
{
	return FMath::Abs(1.0f - SizeSquared()) < 0.01f;
}

bool FQuat::IsIdentity(float Tolerance) const
{
	return Equals(Identity, Tolerance);
}

bool FQuat::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
}

FRotator FQuat::Rotator() const
{
	// The forward axis is (1 - 2(Y^2 + Z^2), 2(XY + WZ), 2(XZ - WY)); its Z is the sine of the pitch.
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.0f * (W * Z + X * Y);
	const float YawX = 1.0f - 2.0f * (FMath::Square(Y) + FMath::Square(Z));
	const float SingularityThreshold = 0.4999995f;
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(YawY, YawX));

	// Looking straight up or down, yaw and roll turn about the same axis: only their difference is known.
	if (SingularityTest < -SingularityThreshold)
	{
		return FRotator(-90.0f, Yaw,
		                FRotator::NormalizeAxis(-Yaw - 2.0f * FMath::RadiansToDegrees(FMath::Atan2(X, W))));
	}
	if (SingularityTest > SingularityThreshold)
	{
		return FRotator(90.0f, Yaw, FRotator::NormalizeAxis(Yaw - 2.0f * FMath::RadiansToDegrees(FMath::Atan2(X, W))));
	}
	const float Pitch = FMath::RadiansToDegrees(FMath::Asin(2.0f * SingularityTest));
	const float Roll = FMath::RadiansToDegrees(
	    FMath::Atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (FMath::Square(X) + FMath::Square(Y))));
	// Adding zero turns -0 into 0, so that an unrolled rotation does not print as "-0".
	return FRotator(Pitch + 0.0f, Yaw + 0.0f, Roll + 0.0f);
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

float FQuat::GetAngle() const
{
	return 2.0f * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
	// Any axis serves for no rotation; X keeps the result a unit vector.
	const float SinHalfSquared = FMath::Max(1.0f - W * W, 0.0f);
	if (SinHalfSquared < KINDA_SMALL_NUMBER)
	{
		return FVector::ForwardVector;
	}
	return FVector(X, Y, Z) * FMath::InvSqrt(SinHalfSquared);
}

void FQuat::ToAxisAndAngle(FVector& OutAxis, float& OutAngleRad) const
{
	OutAxis = GetRotationAxis();
	OutAngleRad = GetAngle();
}

float FQuat::AngularDistance(const FQuat& Q) const
{
	// cos(angle) = 2 (q1 . q2)^2 - 1, which is the same for q2 and -q2.
	const float InnerProduct = *this | Q;
	return FMath::Acos(2.0f * InnerProduct * InnerProduct - 1.0f);
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}

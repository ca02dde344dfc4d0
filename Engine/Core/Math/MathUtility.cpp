/*
 * Supplies the scalar, angle, interpolation, range and random helpers of FMath. The angle
 * functions wrap differences before using them, so that turns take the short way round. The
 * interpolation functions keep no state: the caller passes the current value in each frame and
 * stores the result. FRand draws from the platform generator and feeds the random ranges and
 * directions, while SRand runs on a separate state held here.
 */
#include "Math/MathUtility.h"

#include "HAL/PlatformRand.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <bit>
#include <cmath>

namespace
{
// The single state behind SRand, shared by all callers; each draw advances it.
uint32 SRandState = 0;

// Value is already whole; out-of-range values saturate and NaN gives zero, where a plain cast would be undefined.
int32 WholeFloatToInt(float Value)
{
	if (std::isnan(Value))
	{
		return 0;
	}
	// This limit is 2 to the power 31, which a float holds exactly, unlike MAX_int32; the next
	// float below it, 2147483520, still fits.
	if (Value >= 2147483648.0f)
	{
		return MAX_int32;
	}
	if (Value <= -2147483648.0f)
	{
		return MIN_int32;
	}
	return static_cast<int32>(Value);
}

// A unit vector at angle Theta from Axis, turned by Phi from Right towards Up.
FVector DirectionInCone(const FMatrix& Basis, float CosTheta, float Phi)
{
	// Rounding can push CosTheta slightly past 1, and the Max keeps the root's argument from going
	// negative.
	const float SinTheta = FMath::Sqrt(FMath::Max(0.0f, 1.0f - CosTheta * CosTheta));
	const FVector Axis = Basis.GetScaledAxis(EAxis::X);
	const FVector Right = Basis.GetScaledAxis(EAxis::Y);
	const FVector Up = Basis.GetScaledAxis(EAxis::Z);
	return (Axis * CosTheta + (Right * FMath::Cos(Phi) + Up * FMath::Sin(Phi)) * SinTheta).GetSafeNormal();
}

// Uniform in solid angle: the cosine of the angle from the axis is uniform over [cos(HalfAngle), 1].
float RandConeCosine(float HalfAngleRad)
{
	// Past PI the cosine would rise again and narrow the cone, so the cap makes the full sphere
	// the widest.
	const float CosMax = FMath::Cos(FMath::Min(HalfAngleRad, PI));
	return 1.0f - FMath::FRand() * (1.0f - CosMax);
}
} // namespace

FRotator FMath::Lerp(const FRotator& A, const FRotator& B, float Alpha)
{
	// The difference is normalised so that each axis takes the shorter way: from yaw 170 to -170
	// it is 20, not -340, and Alpha 0.5 gives 180. The sum itself is not normalised.
	return A + (B - A).GetNormalized() * Alpha;
}

FQuat FMath::Lerp(const FQuat& A, const FQuat& B, float Alpha)
{
	return FQuat::Slerp(A, B, Alpha);
}

float FMath::Sin(float Value)
{
	return std::sin(Value);
}

float FMath::Cos(float Value)
{
	return std::cos(Value);
}

float FMath::Tan(float Value)
{
	return std::tan(Value);
}

float FMath::Asin(float Value)
{
	// Rounding can leave an input just outside [-1, 1], for which std::asin would give NaN.
	return std::asin(Clamp(Value, -1.0f, 1.0f));
}

float FMath::Acos(float Value)
{
	return std::acos(Clamp(Value, -1.0f, 1.0f));
}

float FMath::Atan(float Value)
{
	return std::atan(Value);
}

float FMath::Atan2(float Y, float X)
{
	return std::atan2(Y, X);
}

// Both results are written, so neither pointer may be null.
void FMath::SinCos(float* OutSin, float* OutCos, float Value)
{
	*OutSin = std::sin(Value);
	*OutCos = std::cos(Value);
}

float FMath::Exp(float Value)
{
	return std::exp(Value);
}

float FMath::Loge(float Value)
{
	return std::log(Value);
}

float FMath::Pow(float Base, float Exponent)
{
	return std::pow(Base, Exponent);
}

float FMath::Fmod(float X, float Y)
{
	// A divisor at or near zero gives 0, where std::fmod by zero would give NaN. Otherwise the
	// result keeps the sign of X, so -30 by 360 stays -30.
	if (Abs(Y) <= SMALL_NUMBER)
	{
		return 0.0f;
	}
	return std::fmod(X, Y);
}

bool FMath::IsNaN(float Value)
{
	return std::isnan(Value);
}

bool FMath::IsFinite(float Value)
{
	return std::isfinite(Value);
}

int32 FMath::TruncToInt(float Value)
{
	return WholeFloatToInt(std::trunc(Value));
}

int32 FMath::FloorToInt(float Value)
{
	return WholeFloatToInt(std::floor(Value));
}

int32 FMath::CeilToInt(float Value)
{
	return WholeFloatToInt(std::ceil(Value));
}

int32 FMath::RoundToInt(float Value)
{
	// Halves go upwards: 2.5 gives 3 and -2.5 gives -2.
	return FloorToInt(Value + 0.5f);
}

float FMath::TruncToFloat(float Value)
{
	return std::trunc(Value);
}

float FMath::FloorToFloat(float Value)
{
	return std::floor(Value);
}

float FMath::CeilToFloat(float Value)
{
	return std::ceil(Value);
}

float FMath::RoundToFloat(float Value)
{
	return std::floor(Value + 0.5f);
}

float FMath::Frac(float Value)
{
	// Measured from the floor, so -1.25 gives 0.75, where Fractional gives -0.25.
	return Value - FloorToFloat(Value);
}

float FMath::Fractional(float Value)
{
	return Value - TruncToFloat(Value);
}

bool FMath::IsNearlyEqual(float A, float B, float Tolerance)
{
	return Abs(A - B) <= Tolerance;
}

bool FMath::IsNearlyZero(float Value, float Tolerance)
{
	return Abs(Value) <= Tolerance;
}

float FMath::SmoothStep(float A, float B, float X)
{
	if (X < A)
	{
		return 0.0f;
	}
	if (X >= B)
	{
		return 1.0f;
	}
	// When A equals B, an ordinary X has already returned, so the divisor is not zero. A quarter
	// of the way gives 0.0625 * 2.5 = 0.15625.
	const float Fraction = (X - A) / (B - A);
	return Fraction * Fraction * (3.0f - 2.0f * Fraction);
}

float FMath::DegreesToRadians(float Degrees)
{
	return Degrees * (PI / 180.0f);
}

float FMath::RadiansToDegrees(float Radians)
{
	return Radians * (180.0f / PI);
}

float FMath::UnwindDegrees(float Degrees)
{
	// The remainder lies between -360 and 360, so one turn at most brings it into range: 190
	// becomes -170. Both 180 and -180 stay as they are.
	Degrees = Fmod(Degrees, 360.0f);
	if (Degrees > 180.0f)
	{
		Degrees -= 360.0f;
	}
	else if (Degrees < -180.0f)
	{
		Degrees += 360.0f;
	}
	return Degrees;
}

float FMath::UnwindRadians(float Radians)
{
	Radians = Fmod(Radians, 2.0f * PI);
	if (Radians > PI)
	{
		Radians -= 2.0f * PI;
	}
	else if (Radians < -PI)
	{
		Radians += 2.0f * PI;
	}
	return Radians;
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	// Working from the range's centre and half width lets it cross 0. For 350 to 10 the half width
	// is 10 around 0, so an angle of 30 is limited to 10.
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

float FMath::FindDeltaAngleDegrees(float A1Degrees, float A2Degrees)
{
	return UnwindDegrees(A2Degrees - A1Degrees);
}

float FMath::FindDeltaAngleRadians(float A1Radians, float A2Radians)
{
	return UnwindRadians(A2Radians - A1Radians);
}

float FMath::FixedTurn(float InCurrent, float InDesired, float InDeltaRate)
{
	const float Current = FRotator::ClampAxis(InCurrent);
	if (InDeltaRate == 0.0f)
	{
		return Current;
	}
	const float Desired = FRotator::ClampAxis(InDesired);
	// The forward arc from Current to Desired, in [0, 360); the other way round is the rest of the circle. Half a
	// turn either way goes forward from above Desired and backward from below it.
	const float Forward = FRotator::ClampAxis(Desired - Current);
	const bool bTurnForward = Forward < 180.0f || (Forward == 180.0f && Current > Desired);
	// The sign of the rate is ignored; the direction comes from the arcs alone.
	const float MaxTurn = Abs(InDeltaRate);
	// Min stops the turn at Desired: from 350 to 10 at rate 30, Forward is 20, so Turned is 370
	// and wraps to 10.
	const float Turned = bTurnForward ? Current + Min(Forward, MaxTurn) : Current - Min(360.0f - Forward, MaxTurn);
	return FRotator::ClampAxis(Turned);
}

float FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin)
{
	const FVector SafeDirection = Direction.GetSafeNormal();
	// The dot product is the signed distance along the line from Origin, so the line runs on
	// without ends both ways.
	const FVector Closest = Origin + SafeDirection * ((Point - Origin) | SafeDirection);
	return (Closest - Point).Size();
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means jump to the target, not stand still.
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float Distance = Target - Current;
	// Each partial step leaves some of the gap, so the last bit is closed by snapping.
	if (Square(Distance) < SMALL_NUMBER)
	{
		return Target;
	}
	// The clamp prevents overshoot on long frames: speed 5 covers half the gap in 0.1 seconds and
	// all of it from 0.2 seconds on.
	return Current + Distance * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Distance = Target - Current;
	if (Square(Distance) < SMALL_NUMBER)
	{
		return Target;
	}
	const float Step = InterpSpeed * DeltaTime;
	// Moves by a fixed amount, not a share of the gap: speed 10 over 0.1 seconds moves at most 1.
	// Step must not be negative, and a zero step holds the value, unlike in FInterpTo.
	return Current + Clamp(Distance, -Step, Step);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Distance = Target - Current;
	if (Distance.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	return Current + Distance * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float DeltaSize = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;
	// A gap within one step lands exactly on the target, which also keeps a tiny DeltaSize out of
	// the division below.
	if (DeltaSize <= MaxStep || DeltaSize < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	if (MaxStep <= 0.0f)
	{
		return Current;
	}
	// Scaling the whole vector keeps the path straight: a gap of (3, 4, 0) with a step of 1 moves
	// (0.6, 0.8, 0).
	return Current + Delta * (MaxStep / DeltaSize);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// Tested before the speed, so that a frame of zero length holds the rotation even where the
	// speed would mean a jump.
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp(InterpSpeed * DeltaTime, 0.0f, 1.0f)).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float Step = InterpSpeed * DeltaTime;
	const FRotator Delta = (Target - Current).GetNormalized();
	// Each axis is limited by itself, so they can arrive at different times: with a step of 5,
	// gaps of 3 and 20 move by 3 and 5.
	const FRotator Move(Clamp(Delta.Pitch, -Step, Step), Clamp(Delta.Yaw, -Step, Step), Clamp(Delta.Roll, -Step, Step));
	return (Current + Move).GetNormalized();
}

float FMath::GetRangePct(float MinValue, float MaxValue, float Value)
{
	const float Divisor = MaxValue - MinValue;
	// A range without width has no fractions, so it acts as a switch at MaxValue.
	if (IsNearlyZero(Divisor))
	{
		return Value >= MaxValue ? 1.0f : 0.0f;
	}
	// The result is not clamped, and a reversed range works too: 2.5 in 10 to 0 gives 0.75.
	return (Value - MinValue) / Divisor;
}

float FMath::GetRangePct(const FVector2D& Range, float Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

float FMath::GetRangeValue(const FVector2D& Range, float Pct)
{
	return Lerp(Range.X, Range.Y, Pct);
}

float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	// Clamping the fraction instead of the output also suits reversed outputs: 12 in 0 to 10
	// becomes 1, which maps to 0 in 100 to 0.
	return GetRangeValue(OutputRange, Clamp(GetRangePct(InputRange, Value), 0.0f, 1.0f));
}

float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}

int32 FMath::Rand()
{
	return FPlatformRand::Rand();
}

void FMath::RandInit(int32 Seed)
{
	FPlatformRand::Seed(static_cast<uint32>(Seed));
}

float FMath::FRand()
{
	// Dividing by one more than the largest draw keeps the result below 1.
	return static_cast<float>(Rand()) / (static_cast<float>(FPlatformRand::MaxValue) + 1.0f);
}

int32 FMath::RandHelper(int32 A)
{
	// For a large A the float product can round up to A itself, so Min keeps the result below it.
	// Zero or negative A gives 0.
	return A > 0 ? Min(TruncToInt(FRand() * static_cast<float>(A)), A - 1) : 0;
}

int32 FMath::RandRange(int32 MinValue, int32 MaxValue)
{
	// Unsigned arithmetic wraps as the 32-bit computation does, without signed overflow.
	const int32 Range = static_cast<int32>(static_cast<uint32>(MaxValue) - static_cast<uint32>(MinValue) + 1u);
	// Both ends are included: 3 to 5 has Range 3 and adds 0, 1 or 2. A Range of zero or less
	// yields MinValue, as for 5 and 3.
	return static_cast<int32>(static_cast<uint32>(MinValue) + static_cast<uint32>(RandHelper(Range)));
}

float FMath::RandRange(float MinValue, float MaxValue)
{
	return FRandRange(MinValue, MaxValue);
}

float FMath::FRandRange(float MinValue, float MaxValue)
{
	return MinValue + (MaxValue - MinValue) * FRand();
}

bool FMath::RandBool()
{
	return RandRange(0, 1) == 1;
}

FVector FMath::VRand()
{
	// Rejection keeps the directions uniform; points too near the centre would lose precision when normalised.
	for (;;)
	{
		const FVector Candidate(FRand() * 2.0f - 1.0f, FRand() * 2.0f - 1.0f, FRand() * 2.0f - 1.0f);
		const float SquaredSize = Candidate.SizeSquared();
		if (SquaredSize <= 1.0f && SquaredSize >= KINDA_SMALL_NUMBER)
		{
			return Candidate * InvSqrt(SquaredSize);
		}
	}
}

FVector FMath::VRandCone(const FVector& Dir, float ConeHalfAngleRad)
{
	if (ConeHalfAngleRad <= 0.0f)
	{
		return Dir.GetSafeNormal();
	}
	// The matrix's X axis follows Dir, and DirectionInCone takes that axis as the middle of the
	// cone.
	const FMatrix Basis = FRotationMatrix(Dir.Rotation());
	const float CosTheta = RandConeCosine(ConeHalfAngleRad);
	const float Phi = 2.0f * PI * FRand();
	return DirectionInCone(Basis, CosTheta, Phi);
}

FVector FMath::VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad)
{
	if (HorizontalConeHalfAngleRad <= 0.0f || VerticalConeHalfAngleRad <= 0.0f)
	{
		return Dir.GetSafeNormal();
	}
	const FMatrix Basis = FRotationMatrix(Dir.Rotation());
	// Phi is drawn first because the half angle depends on it.
	const float Phi = 2.0f * PI * FRand();
	// The cone's half angle in the direction Phi is the radius of the ellipse with the two half angles as its axes.
	const float Horizontal = HorizontalConeHalfAngleRad;
	const float Vertical = VerticalConeHalfAngleRad;
	// Phi 0 gives the horizontal half angle and a quarter turn the vertical one. Both are positive
	// here, so the root is not zero.
	const float HalfAngle = Horizontal * Vertical / Sqrt(Square(Vertical * Cos(Phi)) + Square(Horizontal * Sin(Phi)));
	return DirectionInCone(Basis, RandConeCosine(HalfAngle), Phi);
}

void FMath::SRandInit(int32 Seed)
{
	SRandState = static_cast<uint32>(Seed);
}

float FMath::SRand()
{
	// The top 23 bits of the state become the mantissa of a float in [1, 2).
	SRandState = SRandState * 196314165u + 907633515u;
	// Subtracting 1 moves the range to [0, 1): a state of 0x80000000 makes the float 1.5 and the
	// result 0.5.
	return std::bit_cast<float>(0x3f800000u | (SRandState >> 9)) - 1.0f;
}

int32 FMath::GetRandSeed()
{
	// Gives the current state, not the original seed; handing it to SRandInit later resumes the
	// sequence from this point.
	return static_cast<int32>(SRandState);
}

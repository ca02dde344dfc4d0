#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"

struct FQuat;

// An orientation in degrees: yaw about Z, then pitch about the turned Y, then roll about the resulting X.
struct FRotator
{
	// Positive raises the forward axis towards Z.
	float Pitch = 0.0f;
	// Positive turns the forward axis towards Y.
	float Yaw = 0.0f;
	// Positive lowers the right side.
	float Roll = 0.0f;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(const FQuat& Quat);

	FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	friend FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }
	FRotator& operator+=(const FRotator& R);
	FRotator& operator-=(const FRotator& R);
	FRotator& operator*=(float Scale);
	bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	bool operator!=(const FRotator& R) const { return !(*this == R); }

	// Into [0, 360).
	static float ClampAxis(float Angle);
	// Into (-180, 180].
	static float NormalizeAxis(float Angle);
	// From (Roll, Pitch, Yaw) in X, Y, Z, as Euler() gives them.
	static FRotator MakeFromEuler(const FVector& Euler);

	// The forward axis.
	FVector Vector() const;
	FQuat Quaternion() const;
	// (Roll, Pitch, Yaw) in X, Y, Z.
	FVector Euler() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	FVector GetForwardVector() const { return Vector(); }
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	// Each axis into (-180, 180].
	FRotator GetNormalized() const;
	void Normalize();
	// Each axis into [0, 360).
	FRotator Clamp() const;
	FRotator GetDenormalized() const { return Clamp(); }
	FRotator GetInverse() const;
	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll);

	// Compares angles modulo 360.
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	bool IsZero() const;
	bool ContainsNaN() const;

	FString ToString() const;
	// Reads the "P= Y= R=" form of ToString.
	bool InitFromString(const FString& Text);
};

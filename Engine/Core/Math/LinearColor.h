#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/Color.h"

struct FColor;
struct FVector;

// A colour in linear space with floating-point channels; conversions to and from 8-bit FColor go through sRGB.
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// Decodes the sRGB channels; alpha is linear.
	explicit FLinearColor(const FColor& Color);
	explicit FLinearColor(const FVector& Vector);

	static FLinearColor FromSRGBColor(const FColor& Color);
	// Hue, saturation and value from 0..255 each, with hue 255 a full turn.
	static FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);
	// Blends through HSV along the shorter way round the hue circle.
	static FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress);
	static float Dist(const FLinearColor& V1, const FLinearColor& V2);

	FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	FLinearColor operator*(float Scale) const { return FLinearColor(R * Scale, G * Scale, B * Scale, A * Scale); }
	FLinearColor operator/(float Scale) const;
	friend FLinearColor operator*(float Scale, const FLinearColor& C) { return C * Scale; }
	FLinearColor& operator+=(const FLinearColor& C);
	FLinearColor& operator-=(const FLinearColor& C);
	FLinearColor& operator*=(const FLinearColor& C);
	FLinearColor& operator*=(float Scale);
	FLinearColor& operator/=(float Scale);
	bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	// Clamps to [0, 1] and quantises; with bSRGB the colour channels are sRGB-encoded first.
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const;
	FColor QuantizeRound() const;

	// Hue in degrees [0, 360) in R, saturation in G, value in B; alpha kept.
	FLinearColor LinearRGBToHSV() const;
	// The inverse of LinearRGBToHSV; hue wraps into [0, 360).
	FLinearColor HSVToLinearRGB() const;

	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const;
	// Blends towards grey of the same luminance; alpha kept.
	FLinearColor Desaturate(float Desaturation) const;
	FLinearColor CopyWithNewOpacity(float NewOpacity) const;
	float GetLuminance() const;
	float GetMax() const;
	float GetMin() const;
	bool IsAlmostBlack() const;
	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const;

	FString ToString() const;
	// Reads the "(R=,G=,B=,A=)" form of ToString; A may be missing and then is 1. Leaves the colour unchanged on
	// failure.
	bool InitFromString(const FString& Text);
};

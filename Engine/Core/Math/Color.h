#pragma once

#include "Containers/String.h"
#include "CoreTypes.h"
#include "Math/LinearColor.h"

struct FLinearColor;

// An 8-bit sRGB colour, stored in B, G, R, A order as a little-endian ARGB word.
struct FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;

	constexpr FColor() = default;
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// From 0xAARRGGBB.
	constexpr explicit FColor(uint32 InColor)
	    : B(static_cast<uint8>(InColor)), G(static_cast<uint8>(InColor >> 8)), R(static_cast<uint8>(InColor >> 16)),
	      A(static_cast<uint8>(InColor >> 24))
	{
	}

	// "RGB", "RRGGBB" or "RRGGBBAA", with or without a leading '#'; any other length gives zero in all channels.
	static FColor FromHex(const FString& HexString);

	bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	bool operator!=(const FColor& C) const { return !(*this == C); }

	// 0xAARRGGBB.
	uint32 DWColor() const;
	// Channels divided by 255, without sRGB decoding.
	FLinearColor ReinterpretAsLinear() const;
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
	// "RRGGBBAA".
	FString ToHex() const;
	FString ToString() const;
};

uint32 GetTypeHash(const FColor& Color);

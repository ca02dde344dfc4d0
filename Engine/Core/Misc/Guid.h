#pragma once

#include "Containers/String.h"

enum class EGuidFormats
{
	// 32 uppercase hex digits: AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD.
	Digits,
	// AAAAAAAA-BBBB-BBBB-CCCC-CCCCDDDDDDDD.
	DigitsWithHyphens,
};

// A 128-bit identifier; all zero means invalid.
struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	FGuid() = default;
	FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate();
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	// Accepts either format, in either letter case; leaves OutGuid untouched when the text is not a GUID.
	static bool Parse(const FString& Text, FGuid& OutGuid);

	// Draws from the platform, unless a deterministic seed is set.
	static FGuid NewGuid();
	// From now on NewGuid replays a fixed sequence that depends only on Seed, so whole runs can be repeated.
	static void SetDeterministicSeed(uint64 Seed);
	static void ClearDeterministicSeed();

	friend bool operator==(const FGuid& Left, const FGuid& Right) = default;
	friend bool operator<(const FGuid& Left, const FGuid& Right);
};

uint32 GetTypeHash(const FGuid& Guid);

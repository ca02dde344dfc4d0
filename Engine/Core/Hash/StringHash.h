#pragma once

#include "CoreTypes.h"

#include <string_view>

// A keyed hash of text (SipHash-2-4) for the sets and maps that hold strings read from files: without the key,
// outside data cannot pick strings that share a hash and so pile them into one bucket. Each process draws its
// own key, so hash values differ from run to run; the engine's containers iterate in insertion order, so
// nothing a replay depends on sees them.
class FStringHash
{
public:
	struct FKey
	{
		uint64 K0 = 0;
		uint64 K1 = 0;
		bool operator==(const FKey& Other) const = default;
	};

	static uint64 Hash(std::string_view Text, const FKey& Key);
	// ASCII letters count as their lower case, so that strings equal but for case hash alike.
	static uint64 HashIgnoreCase(std::string_view Text, const FKey& Key);

	// Drawn once per process, on first use.
	static const FKey& GetProcessKey();
	// A fresh key from the platform's entropy.
	static FKey DrawKey();
};

// For the standard containers keyed by std::string: case-sensitive, with the process's key.
struct FKeyedStringHasher
{
	SIZE_T operator()(std::string_view Text) const
	{
		return static_cast<SIZE_T>(FStringHash::Hash(Text, FStringHash::GetProcessKey()));
	}
};

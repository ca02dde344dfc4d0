/*
 * Makes, prints, parses, orders and hashes 128-bit identifiers held as four 32-bit words. NewGuid
 * takes its bits from one process-wide source, which is the platform's random device until a seed
 * is set and a repeatable generator from then until the seed is cleared. The seed functions and
 * NewGuid share that source's mutex. Both text formats end in the same digit parser, so what
 * ToString prints, Parse reads back.
 */
#include "Misc/Guid.h"

#include "Templates/TypeHash.h"

#include <mutex>
#include <optional>
#include <random>
#include <tuple>

namespace
{
// Mutex guards the state. An empty state means the random device is used; being optional, it
// leaves 0 free as an ordinary seed.
struct FGuidSource
{
	std::mutex Mutex;
	std::optional<uint64> DeterministicState;
};

FGuidSource& GetGuidSource()
{
	// Built on first use, so NewGuid also works from the initialisers of other static objects.
	static FGuidSource Source;
	return Source;
}

// The step and the mixing are both reversible, so two draws in a row always differ. High and Low
// in NewGuid thus cannot both be zero, and the seeded path needs no validity loop.
uint64 NextSplitMix64(uint64& State)
{
	State += 0x9E3779B97F4A7C15ull;
	uint64 Mixed = State;
	Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
	Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBull;
	return Mixed ^ (Mixed >> 31);
}

int32 HexDigitValue(TCHAR Character)
{
	if (Character >= '0' && Character <= '9')
	{
		return Character - '0';
	}
	if (Character >= 'a' && Character <= 'f')
	{
		return Character - 'a' + 10;
	}
	if (Character >= 'A' && Character <= 'F')
	{
		return Character - 'A' + 10;
	}
	return INDEX_NONE;
}

bool ParseHexDigits(const FString& Digits, FGuid& OutGuid)
{
	if (Digits.Len() != 32)
	{
		return false;
	}
	uint32 Words[4] = {};
	for (int32 Index = 0; Index < 32; ++Index)
	{
		const int32 Value = HexDigitValue(Digits[Index]);
		if (Value == INDEX_NONE)
		{
			return false;
		}
		// Eight digits fill each word, highest first: 0000001A shifts in 1, then A, giving 26.
		Words[Index / 8] = (Words[Index / 8] << 4) | static_cast<uint32>(Value);
	}
	OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
	return true;
}
} // namespace

void FGuid::Invalidate()
{
	*this = FGuid();
}

FString FGuid::ToString(EGuidFormats Format) const
{
	if (Format == EGuidFormats::DigitsWithHyphens)
	{
		// B is cut into two groups, and the low half of C joins D in the last: B = 0x12345678
		// prints as 1234-5678.
		return FString::Printf("%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFFu, C >> 16, C & 0xFFFFu, D);
	}
	return FString::Printf("%08X%08X%08X%08X", A, B, C, D);
}

// The length alone picks the format, so braces or surrounding spaces are refused. Thirty-two zeros
// do parse, and give an invalid GUID.
bool FGuid::Parse(const FString& Text, FGuid& OutGuid)
{
	if (Text.Len() == 32)
	{
		return ParseHexDigits(Text, OutGuid);
	}
	if (Text.Len() != 36)
	{
		return false;
	}
	for (const int32 HyphenIndex : {8, 13, 18, 23})
	{
		if (Text[HyphenIndex] != '-')
		{
			return false;
		}
	}
	// The pieces skip the four hyphens and add up to 8+4+4+4+12 = 32 digits. A hyphen anywhere
	// else fails as a digit.
	return ParseHexDigits(Text.Mid(0, 8) + Text.Mid(9, 4) + Text.Mid(14, 4) + Text.Mid(19, 4) + Text.Mid(24, 12),
	                      OutGuid);
}

FGuid FGuid::NewGuid()
{
	FGuidSource& Source = GetGuidSource();
	const std::lock_guard Lock(Source.Mutex);
	if (Source.DeterministicState)
	{
		// Two statements fix the order of the draws, which would be unspecified for two arguments
		// of one call.
		const uint64 High = NextSplitMix64(*Source.DeterministicState);
		const uint64 Low = NextSplitMix64(*Source.DeterministicState);
		return FGuid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32),
		             static_cast<uint32>(Low));
	}
	// Shared by all threads, so it is used only under the lock above.
	static std::random_device Device;
	FGuid Guid;
	// An all-zero draw would read as "no GUID".
	while (!Guid.IsValid())
	{
		Guid = FGuid(Device(), Device(), Device(), Device());
	}
	return Guid;
}

void FGuid::SetDeterministicSeed(uint64 Seed)
{
	FGuidSource& Source = GetGuidSource();
	const std::lock_guard Lock(Source.Mutex);
	// Setting the same seed again restarts its sequence.
	Source.DeterministicState = Seed;
}

void FGuid::ClearDeterministicSeed()
{
	FGuidSource& Source = GetGuidSource();
	const std::lock_guard Lock(Source.Mutex);
	Source.DeterministicState.reset();
}

bool operator<(const FGuid& Left, const FGuid& Right)
{
	// A weighs most, so the order matches that of the Digits text.
	return std::tie(Left.A, Left.B, Left.C, Left.D) < std::tie(Right.A, Right.B, Right.C, Right.D);
}

uint32 GetTypeHash(const FGuid& Guid)
{
	return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D));
}

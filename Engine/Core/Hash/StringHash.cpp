/*
 * Computes a keyed 64-bit hash by packing text into eight-byte words and mixing each into a
 * four-word state. The case-sensitive and case-ignoring versions differ only in the transform
 * applied to each byte, so both share one loop. The process key is drawn once and then reused,
 * which keeps hashes comparable within a run.
 */
#include "Hash/StringHash.h"

#include "Containers/String.h"

#include <bit>
#include <random>
#include <sys/random.h>

namespace
{
struct FSipState
{
	uint64 V0;
	uint64 V1;
	uint64 V2;
	uint64 V3;

	explicit FSipState(const FStringHash::FKey& Key)
	    : V0(Key.K0 ^ 0x736f6d6570736575ull), V1(Key.K1 ^ 0x646f72616e646f6dull), V2(Key.K0 ^ 0x6c7967656e657261ull),
	      V3(Key.K1 ^ 0x7465646279746573ull)
	{
	}

	void Round()
	{
		V0 += V1;
		V1 = std::rotl(V1, 13) ^ V0;
		V0 = std::rotl(V0, 32);
		V2 += V3;
		V3 = std::rotl(V3, 16) ^ V2;
		V0 += V3;
		V3 = std::rotl(V3, 21) ^ V0;
		V2 += V1;
		V1 = std::rotl(V1, 17) ^ V2;
		V2 = std::rotl(V2, 32);
	}

	void Compress(uint64 Word)
	{
		V3 ^= Word;
		Round();
		Round();
		V0 ^= Word;
	}

	uint64 Finish()
	{
		V2 ^= 0xff;
		for (int32 Pass = 0; Pass < 4; ++Pass)
		{
			Round();
		}
		return V0 ^ V1 ^ V2 ^ V3;
	}
};

// Little-endian words of the transformed bytes, the last one carrying the length in its top byte.
template <typename TransformType>
uint64 HashBytes(std::string_view Text, const FStringHash::FKey& Key, TransformType Transform)
{
	FSipState State(Key);
	uint64 Word = 0;
	SIZE_T Index = 0;
	for (; Index < Text.size(); ++Index)
	{
		// Without the unsigned cast, a negative char would sign-extend and overwrite the higher
		// bytes of the word.
		Word |= static_cast<uint64>(static_cast<unsigned char>(Transform(Text[Index]))) << (8 * (Index % 8));
		if (Index % 8 == 7)
		{
			State.Compress(Word);
			Word = 0;
		}
	}
	// At most seven bytes are pending here, so the top byte is free for the length modulo 256.
	// "abc" gives 0x0300000000636261.
	State.Compress(Word | (static_cast<uint64>(Text.size()) << 56));
	return State.Finish();
}
} // namespace

uint64 FStringHash::Hash(std::string_view Text, const FKey& Key)
{
	return HashBytes(Text, Key, [](TCHAR Character) { return Character; });
}

uint64 FStringHash::HashIgnoreCase(std::string_view Text, const FKey& Key)
{
	return HashBytes(Text, Key, ToLowerChar);
}

const FStringHash::FKey& FStringHash::GetProcessKey()
{
	static const FKey Key = DrawKey();
	return Key;
}

FStringHash::FKey FStringHash::DrawKey()
{
	FKey Key;
	// Anything but a full read counts as failure, and both halves are then drawn from
	// random_device.
	if (::getrandom(&Key, sizeof(Key), 0) == static_cast<ssize_t>(sizeof(Key)))
	{
		return Key;
	}
	std::random_device Device;
	Key.K0 = (static_cast<uint64>(Device()) << 32) | Device();
	Key.K1 = (static_cast<uint64>(Device()) << 32) | Device();
	return Key;
}

#include "Hash/StringHash.h"

#include "Containers/Set.h"
#include "Containers/String.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
// The unkeyed case-insensitive 32-bit hash strings once had: anyone can compute it, and so aim at it.
uint32 UnkeyedHash(uint32 Hash, std::string_view Text)
{
	for (const char Character : Text)
	{
		Hash = (Hash ^ static_cast<unsigned char>(ToLowerChar(Character))) * 16777619u;
	}
	return Hash;
}

// 2^Levels distinct names that all share one unkeyed hash, as a hostile save would hold them: at each level two
// blocks of eight characters that lead from the same hash to the same hash, so any choice of blocks collides.
std::vector<std::string> MakeUnkeyedCollisions(int32 Levels)
{
	std::mt19937 Generator(20261227);
	const auto RandomBlock = [&Generator]()
	{
		const char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
		std::string Block(8, ' ');
		for (char& Character : Block)
		{
			Character = Alphabet[Generator() % 36];
		}
		return Block;
	};
	std::vector<std::string> Names = {""};
	uint32 State = 2166136261u;
	for (int32 Level = 0; Level < Levels; ++Level)
	{
		std::unordered_map<uint32, std::string> Seen;
		std::string Pair[2];
		while (Pair[1].empty())
		{
			const std::string Block = RandomBlock();
			const auto [Found, bAdded] = Seen.emplace(UnkeyedHash(State, Block), Block);
			if (!bAdded && Found->second != Block)
			{
				Pair[0] = Found->second;
				Pair[1] = Block;
			}
		}
		State = UnkeyedHash(State, Pair[0]);
		std::vector<std::string> Longer;
		for (const std::string& Name : Names)
		{
			Longer.push_back(Name + Pair[0]);
			Longer.push_back(Name + Pair[1]);
		}
		Names = std::move(Longer);
	}
	return Names;
}

// The key of the reference test vectors: bytes 00 to 0f.
constexpr FStringHash::FKey ReferenceKey{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};

std::string ReferenceMessage(int32 Length)
{
	std::string Message;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		Message += static_cast<char>(Index);
	}
	return Message;
}
} // namespace

TEST(StringHashTest, MatchesTheReferenceVectors)
{
	const struct
	{
		int32 Length;
		uint64 Expected;
	} Cases[] = {
	    {0, 0x726fdb47dd0e0e31ull},
	    {7, 0xab0200f58b01d137ull},
	    {8, 0x93f5f5799a932462ull},
	    {15, 0xa129ca6149be45e5ull},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Length);
		EXPECT_EQ(FStringHash::Hash(ReferenceMessage(Case.Length), ReferenceKey), Case.Expected);
	}
}

TEST(StringHashTest, IgnoringCaseFoldsOnlyLetters)
{
	const FStringHash::FKey Key = FStringHash::DrawKey();
	EXPECT_EQ(FStringHash::HashIgnoreCase("Golden Gun-7", Key), FStringHash::HashIgnoreCase("gOLDEN gUN-7", Key));
	EXPECT_EQ(FStringHash::HashIgnoreCase("Golden Gun-7", Key), FStringHash::Hash("golden gun-7", Key));
	EXPECT_NE(FStringHash::Hash("Golden Gun-7", Key), FStringHash::Hash("golden gun-7", Key));
	EXPECT_NE(FStringHash::HashIgnoreCase("Golden Gun-7", Key), FStringHash::HashIgnoreCase("Golden Gun-8", Key));
	EXPECT_EQ(GetTypeHash(FString("Golden Gun")), GetTypeHash(FString("GOLDEN GUN")));
}

TEST(StringHashTest, EachProcessHashesWithAKeyOfItsOwn)
{
	const FStringHash::FKey& Key = FStringHash::GetProcessKey();
	EXPECT_NE(Key, FStringHash::FKey{});
	EXPECT_EQ(&Key, &FStringHash::GetProcessKey());
	EXPECT_NE(FStringHash::DrawKey(), FStringHash::DrawKey());
	for (const char* Text : {"", "Pistol", "A rather longer gun name than eight bytes"})
	{
		SCOPED_TRACE(Text);
		EXPECT_EQ(GetTypeHash(FString(Text)), static_cast<uint32>(FStringHash::HashIgnoreCase(Text, Key)));
	}
}

TEST(StringHashTest, NamesMadeToShareAnUnkeyedHashSpreadOverTheKeyedOne)
{
	const std::vector<std::string> Names = MakeUnkeyedCollisions(10);
	ASSERT_EQ(Names.size(), 1024u);
	std::unordered_set<uint32> Unkeyed;
	std::unordered_set<uint32> Keyed;
	TSet<FString> Set;
	for (const std::string& Name : Names)
	{
		Unkeyed.insert(UnkeyedHash(2166136261u, Name));
		Keyed.insert(GetTypeHash(FString(Name)));
		Set.Add(FString(Name));
	}
	ASSERT_EQ(Unkeyed.size(), 1u);
	// Random 32-bit values: among 1024 a single repeat is already rare.
	EXPECT_GE(Keyed.size(), 1020u);

	// The set still holds each name once and walks them in the order they came.
	ASSERT_EQ(Set.Num(), 1024);
	int32 Index = 0;
	for (const FString& Name : Set)
	{
		EXPECT_EQ(Name.ToStdString(), Names[static_cast<size_t>(Index++)]);
	}
	EXPECT_TRUE(Set.Contains(FString(Names.back())));
}

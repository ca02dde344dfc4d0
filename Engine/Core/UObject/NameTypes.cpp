#include "UObject/NameTypes.h"

#include "Hash/StringHash.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// More digits than this could overflow the number, so such a suffix stays part of the base.
constexpr size_t MaxSuffixDigits = 9;

struct FNameTable
{
	std::vector<std::string> Spellings{"None"};
	// Names are interned from files too, so the table hashes with the process's key.
	std::unordered_map<std::string, uint32, FKeyedStringHasher> IndexByLowerCase{{"none", 0u}, {"", 0u}};

	static FNameTable& Get()
	{
		static FNameTable Table;
		return Table;
	}

	uint32 Intern(const std::string& Text)
	{
		std::string Lower = Text;
		for (TCHAR& Character : Lower)
		{
			Character = ToLowerChar(Character);
		}
		const auto Found = IndexByLowerCase.find(Lower);
		if (Found != IndexByLowerCase.end())
		{
			return Found->second;
		}
		const uint32 NewIndex = static_cast<uint32>(Spellings.size());
		Spellings.push_back(Text);
		IndexByLowerCase.emplace(std::move(Lower), NewIndex);
		return NewIndex;
	}
};

// Where "_N" begins in Text, when it ends in one that reads back the same: digits without a leading zero after a
// non-empty base; npos otherwise.
size_t FindNumberSuffix(const std::string& Text)
{
	const size_t Underscore = Text.find_last_of('_');
	if (Underscore == std::string::npos || Underscore == 0)
	{
		return std::string::npos;
	}
	const size_t NumDigits = Text.size() - Underscore - 1;
	if (NumDigits == 0 || NumDigits > MaxSuffixDigits || (Text[Underscore + 1] == '0' && NumDigits > 1))
	{
		return std::string::npos;
	}
	for (size_t Position = Underscore + 1; Position < Text.size(); ++Position)
	{
		if (Text[Position] < '0' || Text[Position] > '9')
		{
			return std::string::npos;
		}
	}
	return Underscore;
}
} // namespace

FName::FName(const TCHAR* Text)
{
	Assign(Text ? Text : "");
}

FName::FName(const FString& Text)
{
	Assign(Text.ToStdString());
}

FName::FName(const FName& Base, int32 InNumber) : Index(Base.Index), Number(InNumber) {}

void FName::Assign(const std::string& Text)
{
	const size_t Suffix = FindNumberSuffix(Text);
	if (Suffix == std::string::npos)
	{
		Index = FNameTable::Get().Intern(Text);
		return;
	}
	Index = FNameTable::Get().Intern(Text.substr(0, Suffix));
	Number = std::stoi(Text.substr(Suffix + 1)) + 1;
}

FString FName::ToString() const
{
	const std::string& Base = FNameTable::Get().Spellings[Index];
	if (Number == 0)
	{
		return FString(Base);
	}
	return FString(Base + "_" + std::to_string(Number - 1));
}

bool FName::LexicalLess(const FName& Other) const
{
	return *this != Other && ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0;
}

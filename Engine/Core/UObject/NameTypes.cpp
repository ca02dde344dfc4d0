#include "UObject/NameTypes.h"

#include "Hash/StringHash.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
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
} // namespace

FName::FName(const TCHAR* Text) : Index(FNameTable::Get().Intern(Text ? Text : "")) {}

FName::FName(const FString& Text) : Index(FNameTable::Get().Intern(Text.ToStdString())) {}

FString FName::ToString() const
{
	return FString(FNameTable::Get().Spellings[Index]);
}

bool FName::LexicalLess(const FName& Other) const
{
	return Index != Other.Index && ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0;
}

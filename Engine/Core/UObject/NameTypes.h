#pragma once

#include "Containers/String.h"

// A case-insensitive name: a base interned in a process-wide table and a number, so that "Bullet_7" and
// "Bullet_8" share one table entry and names made in a long run do not grow the table. The number is 0 for a name
// without a suffix and N + 1 for the suffix "_N". The empty name and "None" are the same name.
class FName
{
public:
	FName() = default;
	FName(const TCHAR* Text);
	FName(const FString& Text);
	// The base with the number as given: 0 for none, N + 1 for "_N".
	FName(const FName& Base, int32 InNumber);

	bool IsNone() const { return Index == 0 && Number == 0; }
	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	uint32 GetComparisonIndex() const { return Index; }
	int32 GetNumber() const { return Number; }

	bool IsEqual(const FName& Other) const { return *this == Other; }
	friend bool operator==(const FName& Left, const FName& Right)
	{
		return Left.Index == Right.Index && Left.Number == Right.Number;
	}
	// Lexical order, case-insensitive, so sorted names do not depend on when they were interned.
	friend bool operator<(const FName& Left, const FName& Right) { return Left.LexicalLess(Right); }

private:
	void Assign(const std::string& Text);
	bool LexicalLess(const FName& Other) const;

	uint32 Index = 0;
	int32 Number = 0;
};

inline const FName NAME_None;

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex() ^ (static_cast<uint32>(Name.GetNumber()) * 0x9e3779b9u);
}

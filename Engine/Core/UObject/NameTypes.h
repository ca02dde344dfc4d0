#pragma once

#include "Containers/String.h"

// A case-insensitive name interned in a process-wide table; the empty name and "None" are the same name.
class FName
{
public:
	FName() = default;
	FName(const TCHAR* Text);
	FName(const FString& Text);

	bool IsNone() const { return Index == 0; }
	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	uint32 GetComparisonIndex() const { return Index; }

	bool IsEqual(const FName& Other) const { return Index == Other.Index; }
	friend bool operator==(const FName& Left, const FName& Right) { return Left.Index == Right.Index; }
	// Lexical order, case-insensitive, so sorted names do not depend on when they were interned.
	friend bool operator<(const FName& Left, const FName& Right) { return Left.LexicalLess(Right); }

private:
	bool LexicalLess(const FName& Other) const;

	uint32 Index = 0;
};

inline const FName NAME_None;

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex();
}

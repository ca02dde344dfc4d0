/*
 * Declares a string class that owns its text in a std::string, and the free functions and number
 * conversions around it. The operators == and <, the searches and the type hash agree on ignoring
 * case, which lets strings serve as keys in sorted and hashed containers. The named Equals and
 * Compare are case-sensitive by default. Methods that cut or convert return new strings, while
 * Append, the += operators and Empty change the string in place.
 */
#pragma once

#include "CoreTypes.h"

#include <compare>
#include <string>
#include <string_view>

enum class ESearchCase
{
	CaseSensitive,
	IgnoreCase
};

enum class ESearchDir
{
	FromStart,
	FromEnd
};

// A declaration is enough because the class only takes arrays by reference; code calling Join or
// ParseIntoArray needs the full type from Containers/Array.h.
template <typename T> class TArray;

// A string as the engine's game code uses it: comparisons ignore case unless asked otherwise.
class FString
{
public:
	FString() = default;
	// A null pointer gives an empty string, so every method taking an FString also accepts null
	// text.
	FString(const TCHAR* Text) : Data(Text ? Text : "") {}
	FString(std::string Text) : Data(std::move(Text)) {}
	FString(std::string_view Text) : Data(Text) {}
	// Copies exactly Count characters, so Text needs no terminator but must hold that many.
	FString(int32 Count, const TCHAR* Text) : Data(Text, static_cast<SIZE_T>(Count)) {}

	// The attribute has the compiler check arguments against the format. Its positions start at 1
	// because a static method has no hidden this argument. FString arguments must be passed as
	// *Text to match %s.
	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString FromInt(int32 Value);
	static FString SanitizeFloat(double Value);
	static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);
	static FString ChrN(int32 Count, TCHAR Character);

	// The pointer belongs to this string and is valid only until the string is changed or
	// destroyed; the same goes for View.
	const TCHAR* operator*() const { return Data.c_str(); }
	const std::string& ToStdString() const { return Data; }
	std::string_view View() const { return Data; }

	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	TCHAR& operator[](int32 Index) { return Data[static_cast<SIZE_T>(Index)]; }
	TCHAR operator[](int32 Index) const { return Data[static_cast<SIZE_T>(Index)]; }

	FString& Append(const FString& Text);
	FString& AppendChar(TCHAR Character);
	FString& operator+=(const FString& Text) { return Append(Text); }
	FString& operator+=(const TCHAR* Text) { return Append(FString(Text)); }
	FString& operator+=(TCHAR Character) { return AppendChar(Character); }
	// Left is taken by value, so appending to it leaves the caller's operand as it was.
	friend FString operator+(FString Left, const FString& Right) { return Left.Append(Right); }
	friend FString operator+(FString Left, const TCHAR* Right) { return Left.Append(FString(Right)); }
	friend FString operator+(const TCHAR* Left, const FString& Right) { return FString(Left).Append(Right); }

	// Unlike ==, this tells "Name" from "name" unless IgnoreCase is passed.
	bool Equals(const FString& Other, ESearchCase SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase SearchCase = ESearchCase::CaseSensitive) const;
	friend bool operator==(const FString& Left, const FString& Right)
	{
		return Left.Equals(Right, ESearchCase::IgnoreCase);
	}
	friend bool operator==(const FString& Left, const TCHAR* Right)
	{
		return Left.Equals(FString(Right), ESearchCase::IgnoreCase);
	}
	// Ignores case as == does, so two strings that are equal never order before one another.
	friend bool operator<(const FString& Left, const FString& Right)
	{
		return Left.Compare(Right, ESearchCase::IgnoreCase) < 0;
	}

	int32 Find(const FString& SubString, ESearchCase SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	// An empty SubString is found in every string, even an empty one.
	bool Contains(const FString& SubString, ESearchCase SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(SubString, SearchCase) != INDEX_NONE;
	}
	bool FindChar(TCHAR Character, int32& OutIndex) const;
	bool FindLastChar(TCHAR Character, int32& OutIndex) const;
	bool StartsWith(const FString& Prefix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;

	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString RightChop(int32 Count) const;
	// The default Count reaches the end of the text from any Start.
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	FString ToUpper() const;
	FString ToLower() const;
	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
	bool Split(const FString& Separator, FString* OutLeft, FString* OutRight,
	           ESearchCase SearchCase = ESearchCase::IgnoreCase, ESearchDir SearchDir = ESearchDir::FromStart) const;
	// Returns the number of parts and replaces what OutParts held. By default "a,,b" gives "a" and
	// "b"; without culling, an empty part stands between them.
	int32 ParseIntoArray(TArray<FString>& OutParts, const TCHAR* Separator, bool bCullEmpty = true) const;
	bool IsNumeric() const;

	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	std::string Data;
};

// Case-insensitive, as FString equality is, and keyed per process (see FStringHash).
uint32 GetTypeHash(const FString& Text);

// Number conversions that never throw: unreadable text gives 0.
struct FCString
{
	static int32 Atoi(const TCHAR* Text);
	static int64 Atoi64(const TCHAR* Text);
	static float Atof(const TCHAR* Text);
	static double Atod(const TCHAR* Text);
	static bool ToBool(const TCHAR* Text);
	static int32 Stricmp(const TCHAR* Left, const TCHAR* Right);
};

TCHAR ToLowerChar(TCHAR Character);

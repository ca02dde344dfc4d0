/*
 * Implements the string operations on top of a std::string, working byte by byte. Searching,
 * replacing and splitting all rest on Find, which compares a window of the text through
 * RangeEquals, and the cutting methods rest on Mid, which clamps its range. Out-of-range counts
 * therefore give shorter or empty strings rather than errors. The number conversions wrap the C
 * library and read null as zero.
 */
#include "Containers/String.h"

#include "Containers/Array.h"
#include "Hash/StringHash.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

TCHAR ToLowerChar(TCHAR Character)
{
	// The cast to unsigned char is required: std::tolower is undefined for negative values, which
	// bytes above 127 would give where char is signed.
	return static_cast<TCHAR>(std::tolower(static_cast<unsigned char>(Character)));
}

namespace
{
bool CharsEqual(TCHAR Left, TCHAR Right, ESearchCase SearchCase)
{
	return SearchCase == ESearchCase::CaseSensitive ? Left == Right : ToLowerChar(Left) == ToLowerChar(Right);
}

bool RangeEquals(std::string_view Left, std::string_view Right, ESearchCase SearchCase)
{
	// The size check must come first, because std::equal reads as many characters from Right as
	// Left has.
	return Left.size() == Right.size() &&
	       std::equal(Left.begin(), Left.end(), Right.begin(),
	                  [SearchCase](TCHAR A, TCHAR B) { return CharsEqual(A, B, SearchCase); });
}
} // namespace

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Arguments;
	va_start(Arguments, Format);
	va_list Measure;
	// Measuring uses up an argument list, so it works on a copy and leaves Arguments for the real
	// formatting.
	va_copy(Measure, Arguments);
	const int Length = std::vsnprintf(nullptr, 0, Format, Measure);
	va_end(Measure);
	// One extra byte makes room for the terminator vsnprintf writes; the resize below drops it
	// again. A formatting error gives a negative length, which ends as an empty string.
	std::string Buffer(static_cast<SIZE_T>(std::max(Length, 0)) + 1, '\0');
	std::vsnprintf(Buffer.data(), Buffer.size(), Format, Arguments);
	va_end(Arguments);
	Buffer.resize(static_cast<SIZE_T>(std::max(Length, 0)));
	return FString(std::move(Buffer));
}

FString FString::FromInt(int32 Value)
{
	return FString(std::to_string(Value));
}

FString FString::SanitizeFloat(double Value)
{
	FString Text = Printf("%f", Value);
	// Trims trailing zeros but keeps one digit after the point: 2.5 goes from "2.500000" to "2.5",
	// and 3 from "3.000000" to "3.0".
	while (Text.EndsWith("0") && !Text.EndsWith(".0"))
	{
		Text = Text.LeftChop(1);
	}
	return Text;
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Separator;
		}
		Result += Parts[Index];
	}
	return Result;
}

FString FString::ChrN(int32 Count, TCHAR Character)
{
	return FString(std::string(static_cast<SIZE_T>(std::max(Count, 0)), Character));
}

FString& FString::Append(const FString& Text)
{
	Data += Text.Data;
	return *this;
}

FString& FString::AppendChar(TCHAR Character)
{
	Data += Character;
	return *this;
}

bool FString::Equals(const FString& Other, ESearchCase SearchCase) const
{
	return RangeEquals(Data, Other.Data, SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase SearchCase) const
{
	const SIZE_T Common = std::min(Data.size(), Other.Data.size());
	for (SIZE_T Index = 0; Index < Common; ++Index)
	{
		const TCHAR Left = SearchCase == ESearchCase::IgnoreCase ? ToLowerChar(Data[Index]) : Data[Index];
		const TCHAR Right = SearchCase == ESearchCase::IgnoreCase ? ToLowerChar(Other.Data[Index]) : Other.Data[Index];
		if (Left != Right)
		{
			// Compared as unsigned so that bytes above 127 sort after ASCII, whether or not char
			// is signed.
			return static_cast<unsigned char>(Left) < static_cast<unsigned char>(Right) ? -1 : 1;
		}
	}
	// With the common part equal, the shorter string sorts first: "abc" against "abcd" gives -1.
	return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

int32 FString::Find(const FString& SubString, ESearchCase SearchCase, ESearchDir SearchDir, int32 StartPosition) const
{
	const int32 SubLength = SubString.Len();
	if (SubLength > Len())
	{
		return INDEX_NONE;
	}
	const auto MatchesAt = [&](int32 Index)
	{
		return RangeEquals(View().substr(static_cast<SIZE_T>(Index), static_cast<SIZE_T>(SubLength)), SubString.View(),
		                   SearchCase);
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		// INDEX_NONE, the default start, is raised to 0 here. An empty SubString matches at once
		// at the start position, if that lies within the string.
		for (int32 Index = std::max(StartPosition, 0); Index + SubLength <= Len(); ++Index)
		{
			if (MatchesAt(Index))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// When searching backwards, a match must end at or before StartPosition. For "." in "a.b.c",
	// no start position begins at 5 - 1 = 4 and finds 3, while StartPosition 3 begins at 2 and
	// finds 1.
	const int32 Last =
	    StartPosition == INDEX_NONE ? Len() - SubLength : std::min(StartPosition - SubLength, Len() - SubLength);
	for (int32 Index = Last; Index >= 0; --Index)
	{
		if (MatchesAt(Index))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Character, int32& OutIndex) const
{
	const SIZE_T Found = Data.find(Character);
	OutIndex = Found == std::string::npos ? INDEX_NONE : static_cast<int32>(Found);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Character, int32& OutIndex) const
{
	const SIZE_T Found = Data.rfind(Character);
	OutIndex = Found == std::string::npos ? INDEX_NONE : static_cast<int32>(Found);
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase SearchCase) const
{
	return Prefix.Len() <= Len() && RangeEquals(View().substr(0, Prefix.Data.size()), Prefix.View(), SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase SearchCase) const
{
	// The length test guards the subtraction, which would wrap for a suffix longer than the text.
	return Suffix.Len() <= Len() &&
	       RangeEquals(View().substr(Data.size() - Suffix.Data.size()), Suffix.View(), SearchCase);
}

FString FString::Left(int32 Count) const
{
	return Mid(0, Count);
}

FString FString::Right(int32 Count) const
{
	const int32 Kept = std::clamp(Count, 0, Len());
	return Mid(Len() - Kept, Kept);
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than the length makes the count negative, which Mid treats as zero.
	return Mid(0, Len() - Count);
}

FString FString::RightChop(int32 Count) const
{
	return Mid(Count);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Computed in 64 bits because Start plus the default Count of MAX_int32 would overflow int32.
	// The end is measured from the unclamped Start, so Mid(-2, 5) on "Hello" covers 0 to 3 and
	// gives "Hel".
	const int64 First = std::clamp<int64>(Start, 0, Len());
	const int64 Last = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), First, Len());
	return FString(Data.substr(static_cast<SIZE_T>(First), static_cast<SIZE_T>(Last - First)));
}

FString FString::ToUpper() const
{
	std::string Result = Data;
	std::transform(Result.begin(), Result.end(), Result.begin(),
	               [](TCHAR C) { return static_cast<TCHAR>(std::toupper(static_cast<unsigned char>(C))); });
	return FString(std::move(Result));
}

FString FString::ToLower() const
{
	std::string Result = Data;
	std::transform(Result.begin(), Result.end(), Result.begin(), ToLowerChar);
	return FString(std::move(Result));
}

FString FString::TrimStart() const
{
	const SIZE_T First = Data.find_first_not_of(" \t\r\n");
	return First == std::string::npos ? FString() : FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
	const SIZE_T Last = Data.find_last_not_of(" \t\r\n");
	return Last == std::string::npos ? FString() : FString(Data.substr(0, Last + 1));
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase SearchCase) const
{
	const FString Pattern(From);
	// An empty pattern matches everywhere without moving Position forward, so the loop below would
	// never end.
	if (Pattern.IsEmpty())
	{
		return *this;
	}
	FString Result;
	int32 Position = 0;
	for (int32 Found = Find(Pattern, SearchCase); Found != INDEX_NONE;
	     Found = Find(Pattern, SearchCase, ESearchDir::FromStart, Position))
	{
		Result += Mid(Position, Found - Position);
		Result += To;
		// Resumes after the match in the source text, so inserted text is never searched and
		// matches don't overlap: replacing "aa" with "b" in "aaa" gives "ba".
		Position = Found + Pattern.Len();
	}
	Result += Mid(Position);
	return Result;
}

bool FString::Split(const FString& Separator, FString* OutLeft, FString* OutRight, ESearchCase SearchCase,
                    ESearchDir SearchDir) const
{
	// The direction picks which separator counts: "a=b=c" splits at "=" into "a" and "b=c" from
	// the start, or "a=b" and "c" from the end. Without a match, neither output is touched.
	const int32 Found = Find(Separator, SearchCase, SearchDir);
	if (Found == INDEX_NONE)
	{
		return false;
	}
	// Written before the right part is read from this string, so OutLeft must not point to this
	// string itself.
	if (OutLeft)
	{
		*OutLeft = Left(Found);
	}
	if (OutRight)
	{
		*OutRight = Mid(Found + Separator.Len());
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutParts, const TCHAR* Separator, bool bCullEmpty) const
{
	OutParts.Reset();
	const FString Delimiter(Separator);
	int32 Position = 0;
	// Includes Position == Len(), so a trailing separator yields a last empty part: "a,b," gives
	// three parts when empty ones are kept.
	while (Position <= Len())
	{
		int32 Found = Delimiter.IsEmpty()
		                  ? INDEX_NONE
		                  : Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, Position);
		if (Found == INDEX_NONE)
		{
			Found = Len();
		}
		const FString Part = Mid(Position, Found - Position);
		if (!bCullEmpty || !Part.IsEmpty())
		{
			OutParts.Add(Part);
		}
		// Stepping by at least one ends the loop for an empty separator, which yields the whole
		// text as one part.
		Position = Found + std::max(Delimiter.Len(), 1);
	}
	return OutParts.Num();
}

bool FString::IsNumeric() const
{
	if (Data.empty())
	{
		return false;
	}
	char* End = nullptr;
	std::strtod(Data.c_str(), &End);
	// The whole text must be consumed, so "12 " fails. Whatever strtod reads passes, including
	// leading spaces and exponents such as "1e3".
	return End == Data.c_str() + Data.size();
}

uint32 GetTypeHash(const FString& Text)
{
	return static_cast<uint32>(FStringHash::HashIgnoreCase(Text.View(), FStringHash::GetProcessKey()));
}

int32 FCString::Atoi(const TCHAR* Text)
{
	// strtoll stops at the int64 limits, and the cast then keeps only the low 32 bits.
	return static_cast<int32>(Atoi64(Text));
}

int64 FCString::Atoi64(const TCHAR* Text)
{
	return Text ? std::strtoll(Text, nullptr, 10) : 0;
}

float FCString::Atof(const TCHAR* Text)
{
	return static_cast<float>(Atod(Text));
}

double FCString::Atod(const TCHAR* Text)
{
	return Text ? std::strtod(Text, nullptr) : 0.0;
}

bool FCString::ToBool(const TCHAR* Text)
{
	const FString Value = FString(Text).TrimStartAndEnd();
	// FString's == ignores case, so "TRUE" and "On" count too. Otherwise a nonzero leading integer
	// decides: "2" is true, while "0.5" reads as 0 and is false.
	return Value == "true" || Value == "yes" || Value == "on" || Atoi(Text) != 0;
}

int32 FCString::Stricmp(const TCHAR* Left, const TCHAR* Right)
{
	return FString(Left).Compare(FString(Right), ESearchCase::IgnoreCase);
}

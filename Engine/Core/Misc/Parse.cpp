/*
 * Looks up values, switches and tokens in command-line style text. NextRawToken does the cutting
 * for all of them and moves a cursor past each token; Value and Param rescan from the start on
 * every call, while Token moves the caller's own pointer. The typed Value overloads fetch the text
 * first and then convert it.
 */
#include "Misc/Parse.h"

#include "Misc/ValueText.h"

#include <cctype>

namespace
{
bool IsSpace(TCHAR Character)
{
	return std::isspace(static_cast<unsigned char>(Character)) != 0;
}

const TCHAR* SkipSpaces(const TCHAR* Cursor)
{
	while (*Cursor && IsSpace(*Cursor))
	{
		++Cursor;
	}
	return Cursor;
}

// A token runs to the next whitespace outside quotes; its quotes are kept.
std::string_view NextRawToken(const TCHAR*& Cursor)
{
	Cursor = SkipSpaces(Cursor);
	const TCHAR* Start = Cursor;
	bool bInQuotes = false;
	// Quotes may open in mid-token, so -Name="A B" is one token. One that never closes carries the
	// token to the end of the text.
	while (*Cursor && (bInQuotes || !IsSpace(*Cursor)))
	{
		bInQuotes = *Cursor == '"' ? !bInQuotes : bInQuotes;
		++Cursor;
	}
	return std::string_view(Start, static_cast<SIZE_T>(Cursor - Start));
}

FString Unquoted(std::string_view Text)
{
	FString Result;
	for (const TCHAR Character : Text)
	{
		if (Character != '"')
		{
			Result += Character;
		}
	}
	return Result;
}

// Only the first token that matches is tried: if its text does not convert, the result is false
// even when a later one would.
template <typename NumberType, typename ParserType>
bool ParsedValue(const TCHAR* Stream, const TCHAR* Match, NumberType& OutValue, ParserType Parser)
{
	FString Text;
	return FParse::Value(Stream, Match, Text) && Parser(Text, OutValue);
}
} // namespace

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue)
{
	if (!Stream || !Match || !*Match)
	{
		return false;
	}
	// Port, -Port and -Port= all become Port=. The equals sign keeps Port from matching
	// PortRange=1.
	FString Key = FString(Match).StartsWith("-") ? FString(Match + 1) : FString(Match);
	if (!Key.EndsWith("="))
	{
		Key += '=';
	}
	// Looks past the spaces without moving Cursor, so trailing blanks end the loop instead of
	// yielding an empty token.
	for (const TCHAR* Cursor = Stream; *SkipSpaces(Cursor);)
	{
		FString Token(NextRawToken(Cursor));
		if (Token.StartsWith("-"))
		{
			Token = Token.RightChop(1);
		}
		if (!Token.StartsWith(Key))
		{
			continue;
		}
		const FString Rest = Token.RightChop(Key.Len());
		int32 ClosingQuote = INDEX_NONE;
		// ClosingQuote counts from just after the opening quote, so it is also the content's
		// length. For "A B"x it is 3, giving A B and dropping the x. An empty pair of quotes is
		// found as an empty value.
		if (Rest.StartsWith("\"") && Rest.RightChop(1).FindChar('"', ClosingQuote))
		{
			OutValue = Rest.Mid(1, ClosingQuote);
		}
		else
		{
			// Reached when the value does not open with a quote or never closes it: A"B C" becomes
			// AB C.
			OutValue = Unquoted(Rest.View());
		}
		return true;
	}
	return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue)
{
	return ParsedValue(Stream, Match, OutValue, FValueText::TryParseInt32);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& OutValue)
{
	return ParsedValue(Stream, Match, OutValue, FValueText::TryParseUInt32);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint64& OutValue)
{
	return ParsedValue(Stream, Match, OutValue, FValueText::TryParseUInt64);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& OutValue)
{
	return ParsedValue(Stream, Match, OutValue, FValueText::TryParseFloat);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, bool& OutValue)
{
	return ParsedValue(Stream, Match, OutValue, FValueText::TryParseBool);
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	// The whole token must match, dash included, so -log=1 does not count as the switch log. Param
	// is given without its dash.
	const FString Switch = FString("-") + Param;
	for (const TCHAR* Cursor = Stream; *SkipSpaces(Cursor);)
	{
		if (FString(NextRawToken(Cursor)) == Switch)
		{
			return true;
		}
	}
	return false;
}

bool FParse::Token(const TCHAR*& Stream, FString& OutToken)
{
	// Stream stays put when only spaces are left. A token of two quotes returns true with empty
	// text, so loops must test the result, not the token.
	if (!Stream || !*SkipSpaces(Stream))
	{
		return false;
	}
	OutToken = Unquoted(NextRawToken(Stream));
	return true;
}

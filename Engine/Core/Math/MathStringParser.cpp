/*
 * Searches text for a key and reads the number behind it, moving on to later matches while the key
 * is not at a field's start.
 */
#include "Math/MathStringParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace
{
bool StartsField(const FString& Text, int32 Index)
{
	return Index == 0 || !std::isalnum(static_cast<unsigned char>(Text[Index - 1]));
}
} // namespace

bool FMathStringParser::ParseFloat(const FString& Text, const TCHAR* Key, float& OutValue)
{
	const FString KeyText(Key);
	for (int32 Found = Text.Find(KeyText); Found != INDEX_NONE;
	     Found = Text.Find(KeyText, ESearchCase::IgnoreCase, ESearchDir::FromStart, Found + 1))
	{
		// Otherwise "X=" would match inside "MaxX=".
		if (!StartsField(Text, Found))
		{
			continue;
		}
		const TCHAR* ValueStart = *Text + Found + KeyText.Len();
		TCHAR* ValueEnd = nullptr;
		const float Value = std::strtof(ValueStart, &ValueEnd);
		// strtof moves no pointer when it finds no number.
		if (ValueEnd == ValueStart || !std::isfinite(Value))
		{
			return false;
		}
		OutValue = Value;
		return true;
	}
	return false;
}

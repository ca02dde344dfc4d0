/*
 * Numbers take one path: NumberView trims the text and drops a leading '+', then ParseWhole
 * accepts it only if from_chars consumes every character. Results land in a local first, so a
 * refused text never reaches OutValue. Booleans try the words before the integer form.
 */
#include "Misc/ValueText.h"

#include <charconv>
#include <cmath>

namespace
{
// from_chars reads no leading '+' and no whitespace; both are fine in hand-written values.
std::string_view NumberView(const FString& Text, FString& Storage)
{
	// The returned view points into Storage, which the caller must keep alive while using it.
	Storage = Text.TrimStartAndEnd();
	std::string_view View = Storage.View();
	if (!View.empty() && View.front() == '+')
	{
		View.remove_prefix(1);
		// Without this check "+-5" would lose its '+' and read as -5.
		if (!View.empty() && View.front() == '-')
		{
			return {};
		}
	}
	return View;
}

template <typename NumberType> bool ParseWhole(const FString& Text, NumberType& OutValue)
{
	FString Storage;
	const std::string_view View = NumberView(Text, Storage);
	if (View.empty())
	{
		return false;
	}
	NumberType Value{};
	const auto [End, Error] = std::from_chars(View.data(), View.data() + View.size(), Value);
	// For "12abc" from_chars reads 12 without an error but stops at 'a', so End is checked as
	// well.
	if (Error != std::errc() || End != View.data() + View.size())
	{
		return false;
	}
	OutValue = Value;
	return true;
}
} // namespace

bool FValueText::TryParseInt32(const FString& Text, int32& OutValue)
{
	return ParseWhole(Text, OutValue);
}

bool FValueText::TryParseUInt32(const FString& Text, uint32& OutValue)
{
	return ParseWhole(Text, OutValue);
}

bool FValueText::TryParseUInt64(const FString& Text, uint64& OutValue)
{
	return ParseWhole(Text, OutValue);
}

bool FValueText::TryParseFloat(const FString& Text, float& OutValue)
{
	float Value = 0.0f;
	// from_chars accepts "inf" and "nan", hence the finite check.
	if (!ParseWhole(Text, Value) || !std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool FValueText::TryParseBool(const FString& Text, bool& OutValue)
{
	const FString Word = Text.TrimStartAndEnd();
	if (Word == "true" || Word == "yes" || Word == "on")
	{
		OutValue = true;
		return true;
	}
	if (Word == "false" || Word == "no" || Word == "off")
	{
		OutValue = false;
		return true;
	}
	// "2" gives true, "0" gives false and "1.5" is refused.
	int32 Number = 0;
	if (!TryParseInt32(Word, Number))
	{
		return false;
	}
	OutValue = Number != 0;
	return true;
}

FString FValueText::FromFloat(float Value)
{
	char Buffer[64];
	const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	// to_chars writes no terminator, so the length comes from End.
	return Error == std::errc() ? FString(std::string_view(Buffer, static_cast<SIZE_T>(End - Buffer))) : FString();
}

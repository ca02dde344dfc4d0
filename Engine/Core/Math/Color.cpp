/*
 * Defines the named 8-bit colours and converts FColor to hex text, a packed word and floats, and
 * back from hex. FromHex drops one leading '#', chooses a layout by the number of digits and
 * builds each channel from HexDigitValue, directly or through HexByte. The packed word from
 * DWColor also serves as the hash, which matches the equality test.
 */
#include "Math/Color.h"

#include "Math/LinearColor.h"
#include "Templates/TypeHash.h"

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);

namespace
{
// Unreadable digits count as zero, as a lenient colour reader does.
uint8 HexDigitValue(TCHAR Digit)
{
	if (Digit >= '0' && Digit <= '9')
	{
		return static_cast<uint8>(Digit - '0');
	}
	if (Digit >= 'a' && Digit <= 'f')
	{
		return static_cast<uint8>(Digit - 'a' + 10);
	}
	if (Digit >= 'A' && Digit <= 'F')
	{
		return static_cast<uint8>(Digit - 'A' + 10);
	}
	return 0;
}

// Reads the high digit at Index and the low one after it, so both must exist; "7F" gives 7 * 16 +
// 15 = 127.
uint8 HexByte(const FString& Text, int32 Index)
{
	return static_cast<uint8>(HexDigitValue(Text[Index]) * 16 + HexDigitValue(Text[Index + 1]));
}
} // namespace

FColor FColor::FromHex(const FString& HexString)
{
	const FString Digits = HexString.StartsWith(TEXT("#")) ? HexString.RightChop(1) : HexString;
	switch (Digits.Len())
	{
	case 3:
		// Multiplying by 17 repeats the digit, so "A" becomes 0xAA = 170 and "F" reaches the full
		// 255.
		return FColor(static_cast<uint8>(HexDigitValue(Digits[0]) * 17),
		              static_cast<uint8>(HexDigitValue(Digits[1]) * 17),
		              static_cast<uint8>(HexDigitValue(Digits[2]) * 17));
	case 6:
		return FColor(HexByte(Digits, 0), HexByte(Digits, 2), HexByte(Digits, 4));
	case 8:
		return FColor(HexByte(Digits, 0), HexByte(Digits, 2), HexByte(Digits, 4), HexByte(Digits, 6));
	default:
		return FColor(0, 0, 0, 0);
	}
}

uint32 FColor::DWColor() const
{
	return static_cast<uint32>(A) << 24 | static_cast<uint32>(R) << 16 | static_cast<uint32>(G) << 8 | B;
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f);
}

FString FColor::ToHex() const
{
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

uint32 GetTypeHash(const FColor& Color)
{
	return Color.DWColor();
}

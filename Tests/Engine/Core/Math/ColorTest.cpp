/*
 * Checks conversions between byte colours and linear float colours, and the HSV, text and hex
 * forms built on them. A byte colour is decoded through the sRGB curve when a linear colour is
 * constructed from it, while the reinterpreting path only rescales; each must be undone by the
 * matching mode of ToFColor. Alpha stays off the curve on both paths. Two local helpers make a
 * failed comparison print both colours.
 */
#include "Math/Color.h"

#include "Math/LinearColor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
::testing::AssertionResult ColorsNear(const FLinearColor& Actual, const FLinearColor& Expected,
                                      float Tolerance = 1.e-4f)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "actual " << *Actual.ToString() << " expected " << *Expected.ToString();
}

::testing::AssertionResult SameColor(const FColor& Actual, const FColor& Expected)
{
	if (Actual == Expected)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "actual " << *Actual.ToString() << " expected " << *Expected.ToString();
}
} // namespace

TEST(ColorTest, EverySRGBByteSurvivesTheRoundTripThroughLinear)
{
	for (int32 Value = 0; Value < 256; ++Value)
	{
		const uint8 Byte = static_cast<uint8>(Value);
		const uint8 Other = static_cast<uint8>(255 - Value);
		// Green runs against red and blue at half speed, so channels that got swapped would not go
		// unnoticed over the loop.
		const FColor Color(Byte, Other, static_cast<uint8>(Value / 2), Byte);
		const FLinearColor Linear(Color);
		ASSERT_TRUE(SameColor(Linear.ToFColor(true), Color)) << Value;
		ASSERT_TRUE(SameColor(Color.ReinterpretAsLinear().ToFColor(false), Color)) << Value;

		// The decoding is the exact sRGB curve: linear below 0.04045, the 2.4 power above.
		const double Unit = Value / 255.0;
		const double Expected = Unit <= 0.04045 ? Unit / 12.92 : std::pow((Unit + 0.055) / 1.055, 2.4);
		ASSERT_NEAR(Linear.R, Expected, 1.e-6) << Value;
		ASSERT_FLOAT_EQ(Linear.A, Value / 255.0f);
	}
	// The ends must be exact, with no tolerance, so white stays exactly 1 and black exactly 0.
	EXPECT_EQ(FLinearColor(FColor::White).R, 1.0f);
	EXPECT_EQ(FLinearColor(FColor::Black).R, 0.0f);
}

TEST(ColorTest, QuantisingClampsAndEncodes)
{
	// SRGB is the result with the curve and Raw the one without. Raw 0.5 lands on 127 because the
	// fraction is dropped, and alpha gives 127 in both modes. Values outside 0 to 1 clamp to 0 or
	// 255. For 0.002 the curve is still linear: 0.002 * 12.92 * 255 is about 6.6 and gives 6,
	// while the raw 0.51 gives 0.
	const struct
	{
		FLinearColor Linear;
		FColor SRGB;
		FColor Raw;
	} Cases[] = {
	    {{0.5f, 0.5f, 0.5f, 0.5f}, {188, 188, 188, 127}, {127, 127, 127, 127}},
	    {{0.21586050f, 0.0f, 1.0f, 1.0f}, {128, 0, 255, 255}, {55, 0, 255, 255}},
	    {{-1.0f, 2.0f, 0.002f, -0.5f}, {0, 255, 6, 0}, {0, 255, 0, 0}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Linear.ToString());
		EXPECT_TRUE(SameColor(Case.Linear.ToFColor(true), Case.SRGB));
		EXPECT_TRUE(SameColor(Case.Linear.ToFColorSRGB(), Case.SRGB));
		EXPECT_TRUE(SameColor(Case.Linear.ToFColor(false), Case.Raw));
	}
	// Unlike ToFColor this rounds to nearest: 0.5 * 255 = 127.5 becomes 128.
	EXPECT_TRUE(SameColor(FLinearColor(0.5f, 0.2f, 1.0f, 1.0f).QuantizeRound(), FColor(128, 51, 255, 255)));
}

TEST(ColorTest, HSVConversionsOfPrimariesAndGreys)
{
	// HSV is kept in the same type: hue in degrees in R, saturation in G, value in B, alpha
	// untouched. For (1, 0, 0.25) the hue is 360 - 60 * 0.25 = 345; for (0.8, 0.4, 0.4) the
	// saturation is (0.8 - 0.4) / 0.8 = 0.5. Greys have no hue of their own, so they report 0.
	const struct
	{
		FLinearColor RGB;
		FLinearColor HSV;
	} Cases[] = {
	    {FLinearColor::Red, {0.0f, 1.0f, 1.0f}},     {FLinearColor::Green, {120.0f, 1.0f, 1.0f}},
	    {FLinearColor::Blue, {240.0f, 1.0f, 1.0f}},  {FLinearColor::Yellow, {60.0f, 1.0f, 1.0f}},
	    {{1.0f, 0.0f, 1.0f}, {300.0f, 1.0f, 1.0f}},  {{0.0f, 0.5f, 0.5f}, {180.0f, 1.0f, 0.5f}},
	    {{1.0f, 0.0f, 0.25f}, {345.0f, 1.0f, 1.0f}}, {{0.8f, 0.4f, 0.4f, 0.25f}, {0.0f, 0.5f, 0.8f, 0.25f}},
	    {FLinearColor::Gray, {0.0f, 0.0f, 0.5f}},    {FLinearColor::Black, {0.0f, 0.0f, 0.0f}},
	    {FLinearColor::White, {0.0f, 0.0f, 1.0f}},   {FLinearColor::Transparent, {0.0f, 0.0f, 0.0f, 0.0f}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.RGB.ToString());
		EXPECT_TRUE(ColorsNear(Case.RGB.LinearRGBToHSV(), Case.HSV));
		EXPECT_TRUE(ColorsNear(Case.HSV.HSVToLinearRGB(), Case.RGB));
	}
	// Hue wraps: a full turn is red again and -120 is blue.
	EXPECT_TRUE(ColorsNear(FLinearColor(360.0f, 1.0f, 1.0f).HSVToLinearRGB(), FLinearColor::Red));
	EXPECT_TRUE(ColorsNear(FLinearColor(-120.0f, 1.0f, 1.0f).HSVToLinearRGB(), FLinearColor::Blue));
	EXPECT_TRUE(ColorsNear(FLinearColor::MakeFromHSV8(0, 255, 255), FLinearColor::Red));
	// The hue byte spreads a full turn over 255 steps: 85 / 255 * 360 = 120 degrees.
	EXPECT_TRUE(ColorsNear(FLinearColor::MakeFromHSV8(85, 255, 255), FLinearColor::Green));
	EXPECT_TRUE(ColorsNear(FLinearColor::MakeFromHSV8(170, 255, 255), FLinearColor::Blue));
	EXPECT_TRUE(ColorsNear(FLinearColor::MakeFromHSV8(255, 0, 51), FLinearColor(0.2f, 0.2f, 0.2f)));
}

TEST(ColorTest, HSVBlendTakesTheShorterWayRoundTheHueCircle)
{
	// Red is at 0 and blue at 240, so the short way goes back across 0 and the midpoint is 300,
	// magenta. A plain average of the hues would give 120, green.
	EXPECT_TRUE(ColorsNear(FLinearColor::LerpUsingHSV(FLinearColor::Red, FLinearColor::Blue, 0.5f),
	                       FLinearColor(1.0f, 0.0f, 1.0f)));
	EXPECT_TRUE(ColorsNear(FLinearColor::LerpUsingHSV(FLinearColor::Blue, FLinearColor::Red, 0.5f),
	                       FLinearColor(1.0f, 0.0f, 1.0f)));
	EXPECT_TRUE(
	    ColorsNear(FLinearColor::LerpUsingHSV(FLinearColor::Red, FLinearColor::Green, 0.5f), FLinearColor::Yellow));
}

TEST(ColorTest, LuminanceAndDesaturation)
{
	const FLinearColor Color(1.0f, 0.5f, 0.0f, 0.25f);
	// Red weighs 0.3 and green 0.59, so the sum is 0.3 + 0.59 * 0.5 = 0.595. Full desaturation
	// puts that value in all three channels and keeps alpha.
	EXPECT_FLOAT_EQ(Color.GetLuminance(), 0.3f + 0.295f);
	EXPECT_TRUE(ColorsNear(Color.Desaturate(1.0f), FLinearColor(0.595f, 0.595f, 0.595f, 0.25f)));
	EXPECT_TRUE(ColorsNear(Color.Desaturate(0.0f), Color));
	EXPECT_TRUE(ColorsNear(Color.CopyWithNewOpacity(0.75f), FLinearColor(1.0f, 0.5f, 0.0f, 0.75f)));
	EXPECT_TRUE(FLinearColor(0.001f, 0.0f, 0.002f).IsAlmostBlack());
	EXPECT_FALSE(FLinearColor(0.01f, 0.0f, 0.0f).IsAlmostBlack());
}

TEST(ColorTest, TextRoundTripsAndGarbageLeavesTheColour)
{
	// These channels are exact binary fractions, so six decimals lose nothing and the parsed
	// colour can be compared exactly.
	const FLinearColor Color(0.25f, 0.5f, 1.0f, 0.75f);
	EXPECT_STREQ(*Color.ToString(), "(R=0.250000,G=0.500000,B=1.000000,A=0.750000)");
	FLinearColor Parsed;
	ASSERT_TRUE(Parsed.InitFromString(Color.ToString()));
	EXPECT_EQ(Parsed, Color);
	// Without an A field alpha becomes 1; the 0.75 from the previous parse must not linger.
	ASSERT_TRUE(Parsed.InitFromString("(R=1,G=0.5,B=0)"));
	EXPECT_EQ(Parsed, FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));

	// A failed parse must not leave a half-written colour, even where the first channels are
	// readable, as in the text that lacks B. A number too large for a float also counts as a
	// failure.
	for (const TCHAR* Garbage :
	     {"", "garbage", "(R=1,G=2)", "(R=abc,G=1,B=1)", "(R=1e99,G=0,B=0)", "R=", "(((", "(GR=1,B=1)"})
	{
		FLinearColor Unchanged = FLinearColor::Yellow;
		EXPECT_FALSE(Unchanged.InitFromString(Garbage)) << Garbage;
		EXPECT_EQ(Unchanged, FLinearColor::Yellow);
	}
}

TEST(ColorTest, HexStrings)
{
	// Digits are read as RGBA with an optional hash sign. Three digits are each doubled, so F80
	// means FF 88 00; six digits imply alpha 255. Any other length here gives all zeros, while a
	// bad digit only counts as 0 and the rest is still read.
	const struct
	{
		const TCHAR* Hex;
		FColor Expected;
	} Cases[] = {
	    {"#FF8000", {255, 128, 0, 255}}, {"ff800080", {255, 128, 0, 128}}, {"F80", {255, 136, 0, 255}},
	    {"#00000000", {0, 0, 0, 0}},     {"12345", {0, 0, 0, 0}},          {"", {0, 0, 0, 0}},
	    {"zz8000", {0, 128, 0, 255}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(SameColor(FColor::FromHex(Case.Hex), Case.Expected)) << Case.Hex;
	}
	const FColor Color(0x12, 0xAB, 0xCD, 0xEF);
	EXPECT_STREQ(*Color.ToHex(), "12ABCDEF");
	EXPECT_TRUE(SameColor(FColor::FromHex(Color.ToHex()), Color));
	// The packed integer puts alpha in the top byte, ahead of red, green and blue, whereas the hex
	// text puts it last; the two are not interchangeable.
	EXPECT_EQ(Color.DWColor(), 0xEF12ABCDu);
	EXPECT_TRUE(SameColor(FColor(0xEF12ABCDu), Color));
	EXPECT_STREQ(*Color.ToString(), "(R=18,G=171,B=205,A=239)");
}

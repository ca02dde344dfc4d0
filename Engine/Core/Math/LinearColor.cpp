/*
 * Converts colours between linear floats, 8-bit sRGB and hue-saturation-value form, and supplies
 * arithmetic, blending and text parsing. Colours from FColor pass through DecodeSRGB, and ToFColor
 * reverses this by clamping, optionally encoding and then quantising. The HSV functions reuse
 * FLinearColor as the carrier, with hue in R, saturation in G and value in B, so a result of
 * LinearRGBToHSV must go through HSVToLinearRGB before it is used as a colour again.
 */
#include "Math/LinearColor.h"

#include "Math/Color.h"
#include "Math/MathStringParser.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"

#include <cmath>

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
const FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

namespace
{
// The sRGB transfer functions, in double precision so that 8-bit values survive the round trip exactly.
float DecodeSRGB(uint8 Encoded)
{
	const double Value = Encoded / 255.0;
	// The curve is a straight line near black and a power above it: 10 / 255 = 0.0392 takes the
	// line, 11 / 255 = 0.0431 the power.
	return static_cast<float>(Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4));
}

float EncodeSRGB(float Linear)
{
	const double Value = Linear;
	// The threshold is the linear counterpart of the one in DecodeSRGB: 0.04045 / 12.92 is about
	// 0.00313.
	return static_cast<float>(Value <= 0.0031308 ? Value * 12.92 : 1.055 * std::pow(Value, 1.0 / 2.4) - 0.055);
}

// Scaling by just under 256 gives each 8-bit value an equal share of [0, 1].
uint8 QuantizeFloor(float Unit)
{
	// 1 gives 255.999 and floors to 255, where a factor of 256 would overflow the byte; 0.5 gives
	// 127.
	return static_cast<uint8>(FMath::FloorToInt(FMath::Clamp(Unit, 0.0f, 1.0f) * 255.999f));
}

uint8 QuantizeNearest(float Unit)
{
	// 0.5 gives 127.5 and rounds up to 128, one more than QuantizeFloor gives.
	return static_cast<uint8>(FMath::RoundToInt(FMath::Clamp(Unit, 0.0f, 1.0f) * 255.0f));
}

float WrapHue(float Hue)
{
	// Fmod keeps the sign of Hue, so a negative remainder needs one turn added: -30 becomes 330.
	const float Wrapped = FMath::Fmod(Hue, 360.0f);
	return Wrapped < 0.0f ? Wrapped + 360.0f : Wrapped;
}
} // namespace

FLinearColor::FLinearColor(const FColor& Color)
    : R(DecodeSRGB(Color.R)), G(DecodeSRGB(Color.G)), B(DecodeSRGB(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor::FLinearColor(const FVector& Vector) : R(Vector.X), G(Vector.Y), B(Vector.Z), A(1.0f) {}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	// Hue 255 becomes 360 degrees, which HSVToLinearRGB wraps to 0, so it gives the same colour as
	// hue 0.
	return FLinearColor(H * 360.0f / 255.0f, S / 255.0f, V / 255.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();
	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	// Adding a turn to the smaller hue makes the blend cross 0 when that is shorter. From 10 to
	// 350 the start becomes 370, so halfway is 360, which wraps to 0.
	if (ToHue - FromHue > 180.0f)
	{
		FromHue += 360.0f;
	}
	else if (FromHue - ToHue > 180.0f)
	{
		ToHue += 360.0f;
	}
	const FLinearColor BlendedHSV(WrapHue(FMath::Lerp(FromHue, ToHue, Progress)),
	                              FMath::Lerp(FromHSV.G, ToHSV.G, Progress), FMath::Lerp(FromHSV.B, ToHSV.B, Progress),
	                              FMath::Lerp(FromHSV.A, ToHSV.A, Progress));
	return BlendedHSV.HSVToLinearRGB();
}

float FLinearColor::Dist(const FLinearColor& V1, const FLinearColor& V2)
{
	// Alpha counts as a fourth coordinate, so colours that differ only in opacity are still apart.
	return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) +
	                   FMath::Square(V2.A - V1.A));
}

FLinearColor FLinearColor::operator/(float Scale) const
{
	const float InvScale = 1.0f / Scale;
	return *this * InvScale;
}

FLinearColor& FLinearColor::operator+=(const FLinearColor& C)
{
	*this = *this + C;
	return *this;
}

FLinearColor& FLinearColor::operator-=(const FLinearColor& C)
{
	*this = *this - C;
	return *this;
}

FLinearColor& FLinearColor::operator*=(const FLinearColor& C)
{
	*this = *this * C;
	return *this;
}

FLinearColor& FLinearColor::operator*=(float Scale)
{
	*this = *this * Scale;
	return *this;
}

FLinearColor& FLinearColor::operator/=(float Scale)
{
	*this = *this / Scale;
	return *this;
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	const auto Encode = [bSRGB](float Channel)
	{
		// Clamping comes before encoding so that the curve receives only values in [0, 1].
		const float Clamped = FMath::Clamp(Channel, 0.0f, 1.0f);
		return QuantizeFloor(bSRGB ? EncodeSRGB(Clamped) : Clamped);
	};
	// Alpha skips the sRGB curve whatever bSRGB says.
	return FColor(Encode(R), Encode(G), Encode(B), QuantizeFloor(A));
}

FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}

FColor FLinearColor::QuantizeRound() const
{
	// No sRGB curve is applied, so this reverses FColor::ReinterpretAsLinear.
	return FColor(QuantizeNearest(R), QuantizeNearest(G), QuantizeNearest(B), QuantizeNearest(A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;

	float Hue = 0.0f;
	// A grey has no range to divide by and keeps hue 0.
	if (RGBRange > 0.0f)
	{
		if (RGBMax == R)
		{
			// Red's sector straddles 0 degrees, so this case alone can go negative: (1, 0, 0.5)
			// gives -30, wrapped to 330. The other two stay within 60 to 300.
			Hue = WrapHue((G - B) / RGBRange * 60.0f);
		}
		else if (RGBMax == G)
		{
			Hue = (B - R) / RGBRange * 60.0f + 120.0f;
		}
		else
		{
			Hue = (R - G) / RGBRange * 60.0f + 240.0f;
		}
	}
	const float Saturation = RGBMax > 0.0f ? RGBRange / RGBMax : 0.0f;
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = WrapHue(R);
	const float Saturation = G;
	const float Value = B;

	const float HueSector = Hue / 60.0f;
	const float SectorFloor = FMath::FloorToFloat(HueSector);
	const float SectorFraction = HueSector - SectorFloor;

	// Within each sixth of the hue circle one channel is at Value, one at the minimum and one ramps between them.
	const float Levels[4] = {Value, Value * (1.0f - Saturation), Value * (1.0f - SectorFraction * Saturation),
	                         Value * (1.0f - (1.0f - SectorFraction) * Saturation)};
	// Each row holds the Levels indices for R, G and B in one 60-degree sector. Hue 90 at full
	// saturation and value is sector 1 with fraction 0.5, so {2, 0, 1} gives (0.5, 1, 0).
	static constexpr int32 SectorLevels[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
	const int32 Sector = FMath::Clamp(static_cast<int32>(SectorFloor), 0, 5);
	return FLinearColor(Levels[SectorLevels[Sector][0]], Levels[SectorLevels[Sector][1]],
	                    Levels[SectorLevels[Sector][2]], A);
}

FLinearColor FLinearColor::GetClamped(float InMin, float InMax) const
{
	return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
	                    FMath::Clamp(A, InMin, InMax));
}

FLinearColor FLinearColor::Desaturate(float Desaturation) const
{
	const float Luminance = GetLuminance();
	// The grey carries this colour's own A, so blending all four channels leaves alpha as it was.
	return FMath::Lerp(*this, FLinearColor(Luminance, Luminance, Luminance, A), Desaturation);
}

FLinearColor FLinearColor::CopyWithNewOpacity(float NewOpacity) const
{
	return FLinearColor(R, G, B, NewOpacity);
}

float FLinearColor::GetLuminance() const
{
	// The weights add up to 1, so a grey's luminance is its own level.
	return R * 0.3f + G * 0.59f + B * 0.11f;
}

float FLinearColor::GetMax() const
{
	// Alpha takes part, so an opaque dark colour gives 1.
	return FMath::Max(FMath::Max3(R, G, B), A);
}

float FLinearColor::GetMin() const
{
	return FMath::Min(FMath::Min3(R, G, B), A);
}

bool FLinearColor::IsAlmostBlack() const
{
	// Compared with squares, so each channel may be up to about 0.00316 from zero; alpha is
	// ignored.
	const float Threshold = 0.00001f;
	return FMath::Square(R) < Threshold && FMath::Square(G) < Threshold && FMath::Square(B) < Threshold;
}

bool FLinearColor::Equals(const FLinearColor& C, float Tolerance) const
{
	return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance && FMath::Abs(B - C.B) <= Tolerance &&
	       FMath::Abs(A - C.A) <= Tolerance;
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

bool FLinearColor::InitFromString(const FString& Text)
{
	// Parsing into a local keeps channels already read out of this colour if a later one fails.
	FLinearColor Parsed(0.0f, 0.0f, 0.0f, 1.0f);
	if (!FMathStringParser::ParseFloat(Text, TEXT("R="), Parsed.R) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("G="), Parsed.G) ||
	    !FMathStringParser::ParseFloat(Text, TEXT("B="), Parsed.B))
	{
		return false;
	}
	// The result is ignored because ParseFloat writes only on success, so a missing or unreadable
	// A stays 1.
	FMathStringParser::ParseFloat(Text, TEXT("A="), Parsed.A);
	*this = Parsed;
	return true;
}

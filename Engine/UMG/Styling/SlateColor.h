#pragma once

#include "Math/LinearColor.h"

// A colour as widgets take it: specified here, or left to the widget's style.
struct FSlateColor
{
	FSlateColor() = default;
	FSlateColor(const FLinearColor& InSpecifiedColor) : SpecifiedColor(InSpecifiedColor), bSpecified(true) {}

	static FSlateColor UseForeground() { return FSlateColor(); }

	bool IsColorSpecified() const { return bSpecified; }
	// White when the colour is left to the style.
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }

private:
	FLinearColor SpecifiedColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	bool bSpecified = false;
};

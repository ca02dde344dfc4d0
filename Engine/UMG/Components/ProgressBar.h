#pragma once

#include "Components/Widget.h"

// A bar filled to a fraction; the fraction is kept as given and only the drawing would clamp it to [0, 1].
class UProgressBar : public UWidget
{
	DECLARE_CLASS_BODY(UProgressBar, UWidget)

public:
	float GetPercent() const { return Percent; }
	void SetPercent(float InPercent) { Percent = InPercent; }
	const FLinearColor& GetFillColorAndOpacity() const { return FillColorAndOpacity; }
	void SetFillColorAndOpacity(FLinearColor InColor) { FillColorAndOpacity = InColor; }

private:
	float Percent = 0.0f;
	FLinearColor FillColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};

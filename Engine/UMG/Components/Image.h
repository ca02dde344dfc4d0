/*
 * Holds the brush and tint of a picture, stored as given for the drawing to read.
 */
#pragma once

#include "Components/Widget.h"
#include "Styling/SlateBrush.h"

// A picture drawn with a brush and tinted by a colour.
class UImage : public UWidget
{
	DECLARE_CLASS_BODY(UImage, UWidget)

public:
	const FSlateBrush& GetBrush() const { return Brush; }
	void SetBrush(const FSlateBrush& InBrush) { Brush = InBrush; }
	// Works on the current brush in place, whereas SetBrush replaces the whole brush, its resource
	// included.
	void SetBrushResourceObject(UObject* ResourceObject) { Brush.SetResourceObject(ResourceObject); }
	const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity; }
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	// Changes the tint's alpha alone and does not clamp it; a later SetColorAndOpacity overwrites
	// it.
	void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }

private:
	FSlateBrush Brush;
	FLinearColor ColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};

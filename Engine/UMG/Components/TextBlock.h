/*
 * Stores a text and its colour; SetText is virtual so that subclasses can act on a new text.
 */
#pragma once

#include "Components/Widget.h"
#include "Internationalization/Text.h"
#include "Styling/SlateColor.h"

// A line of text.
class UTextBlock : public UWidget
{
	DECLARE_CLASS_BODY(UTextBlock, UWidget)

public:
	const FText& GetText() const { return Text; }
	virtual void SetText(FText InText) { Text = InText; }
	const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }
	void SetColorAndOpacity(FSlateColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

private:
	FText Text;
	// White is given here as a specified colour, so a new block does not count as leaving its
	// colour to the style.
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
};

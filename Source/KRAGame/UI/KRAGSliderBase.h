#pragma once

#include "Components/Slider.h"

// The game's slider: its handle drawn in the floor's accent colour.
UCLASS(Abstract)
class UKRAGSliderBase : public USlider
{
	DECLARE_CLASS_BODY(UKRAGSliderBase, USlider)

public:
	void SynchronizeProperties() override;
};

#pragma once

#include "Components/CheckBox.h"

// The game's check box: its mark drawn in the floor's accent colour.
UCLASS(Abstract)
class UKRAGCheckBoxBase : public UCheckBox
{
	DECLARE_CLASS_BODY(UKRAGCheckBoxBase, UCheckBox)

public:
	void SynchronizeProperties() override;
};

#pragma once

#include "Components/PanelWidget.h"

// A panel that stacks its children from top to bottom in the order they were added.
class UVerticalBox : public UPanelWidget
{
	DECLARE_CLASS_BODY(UVerticalBox, UPanelWidget)

public:
	UPanelSlot* AddChildToVerticalBox(UWidget* Content) { return AddChild(Content); }
};

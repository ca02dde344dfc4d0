#pragma once

#include "Components/PanelWidget.h"

// A place in a layout that holds at most one widget, filled or emptied from code.
class UNamedSlot : public UPanelWidget
{
	DECLARE_CLASS_BODY(UNamedSlot, UPanelWidget)

public:
	// Replaces what the slot held; none empties it.
	void SetContent(UWidget* Content);
	UWidget* GetContent() const { return GetChildrenCount() > 0 ? GetChildAt(0) : nullptr; }
};

#pragma once

#include "Components/PanelWidget.h"

class UCanvasPanelSlot;

// A panel whose children sit where their slots put them.
class UCanvasPanel : public UPanelWidget
{
	DECLARE_CLASS_BODY(UCanvasPanel, UPanelWidget)

public:
	UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

protected:
	UClass* GetSlotClass() const override;
};

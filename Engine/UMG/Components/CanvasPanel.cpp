/*
 * Makes AddChild build canvas slots through GetSlotClass, so AddChildToCanvas can return the new
 * slot, or null when the child is refused.
 */
#include "Components/CanvasPanel.h"

#include "Components/CanvasPanelSlot.h"

IMPLEMENT_CLASS(UCanvasPanel, "/Script/UMG")

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
	return Cast<UCanvasPanelSlot>(AddChild(Content));
}

UClass* UCanvasPanel::GetSlotClass() const
{
	return UCanvasPanelSlot::StaticClass();
}

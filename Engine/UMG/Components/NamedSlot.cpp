/*
 * Swaps the slot's one widget, and does nothing when that widget is already there, so it is not
 * destructed and constructed again on a screen.
 */
#include "Components/NamedSlot.h"

IMPLEMENT_CLASS(UNamedSlot, "/Script/UMG")

void UNamedSlot::SetContent(UWidget* Content)
{
	if (Content && GetContent() == Content)
	{
		return;
	}
	ClearChildren();
	if (Content)
	{
		AddChild(Content);
	}
}

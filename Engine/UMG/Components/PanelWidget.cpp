/*
 * Keeps a panel's children in slots linked both ways: the panel lists the slot, the slot names its
 * panel and content, and the content points back at the slot. AddChild makes these links and
 * RemoveChildAt undoes them, and both tell FWidgetScreens when the content enters or leaves a
 * screen. The other removal methods end in RemoveChildAt.
 */
#include "Components/PanelWidget.h"

#include "Blueprint/WidgetScreens.h"
#include "Components/PanelSlot.h"

IMPLEMENT_ABSTRACT_CLASS(UPanelWidget, "/Script/UMG")

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	// Content that is this panel or one of its ancestors is refused, as it would close a loop that
	// walks along GetHolder never leave.
	if (!IsValid(Content) || IsHeldBy(Content))
	{
		return nullptr;
	}
	// A widget has one Slot pointer, so it leaves its old panel first; adding a child of this same
	// panel again moves it to the end.
	Content->RemoveFromParent();
	UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Slots.Add(NewSlot);
	Content->Slot = NewSlot;
	// Construction waits until the links are in place, so that the content already counts as on
	// the screen while it runs.
	if (IsOnScreen())
	{
		FWidgetScreens::ConstructTree(Content);
	}
	return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	const int32 Index = GetChildIndex(Content);
	return Index != INDEX_NONE && RemoveChildAt(Index);
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* OldSlot = Slots[Index].Get();
	UWidget* Content = OldSlot ? OldSlot->Content.Get() : nullptr;
	const bool bWasOnScreen = IsOnScreen();
	Slots.RemoveAt(Index);
	if (OldSlot)
	{
		OldSlot->MarkPendingKill();
	}
	if (!Content)
	{
		return true;
	}
	Content->Slot = nullptr;
	// Destruction comes after the unlinking, so code it runs finds the content already out of the
	// panel.
	if (bWasOnScreen)
	{
		FWidgetScreens::DestructTree(Content);
	}
	return true;
}

void UPanelWidget::ClearChildren()
{
	while (!Slots.IsEmpty())
	{
		RemoveChildAt(Slots.Num() - 1);
	}
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content.Get() : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	if (!Content)
	{
		return INDEX_NONE;
	}
	return Slots.IndexOfByPredicate([Content](const TObjectPtr<UPanelSlot>& Candidate)
	                                { return Candidate && Candidate->Content == Content; });
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	AppendChildWidgets(Children);
	return Children;
}

void UPanelWidget::AppendChildWidgets(TArray<UWidget*>& OutChildren) const
{
	for (const TObjectPtr<UPanelSlot>& Candidate : Slots)
	{
		if (UWidget* Content = Candidate ? Candidate->Content.Get() : nullptr)
		{
			OutChildren.Add(Content);
		}
	}
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

bool UPanelWidget::IsHeldBy(const UWidget* Candidate) const
{
	for (const UWidget* Widget = this; Widget; Widget = Widget->GetHolder())
	{
		if (Widget == Candidate)
		{
			return true;
		}
	}
	return false;
}

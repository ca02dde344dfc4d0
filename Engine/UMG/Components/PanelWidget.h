#pragma once

#include "Components/Widget.h"

// A widget that holds others, each in a slot. A child added to a panel on a screen is constructed there; a child
// taken out of it is destructed.
class UPanelWidget : public UWidget
{
	DECLARE_CLASS_BODY(UPanelWidget, UWidget)

public:
	// Takes the content out of wherever it was first; none for a missing content or one that holds this panel.
	UPanelSlot* AddChild(UWidget* Content);
	bool RemoveChild(UWidget* Content);
	bool RemoveChildAt(int32 Index);
	void ClearChildren();

	int32 GetChildrenCount() const { return Slots.Num(); }
	UWidget* GetChildAt(int32 Index) const;
	int32 GetChildIndex(const UWidget* Content) const;
	bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }
	TArray<UWidget*> GetAllChildren() const;

	void AppendChildWidgets(TArray<UWidget*>& OutChildren) const override;

protected:
	virtual UClass* GetSlotClass() const;

private:
	bool IsHeldBy(const UWidget* Candidate) const;

	TArray<TObjectPtr<UPanelSlot>> Slots;
};

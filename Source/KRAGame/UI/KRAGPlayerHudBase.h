#pragma once

#include "UI/KRAGUserWidget.h"

class UNamedSlot;

// The player's HUD; the character puts the focused pickup's information into its pickup slot.
UCLASS(Abstract)
class UKRAGPlayerHudBase : public UKRAGUserWidget
{
	DECLARE_CLASS_BODY(UKRAGPlayerHudBase, UKRAGUserWidget)

public:
	UNamedSlot* GetPickupInfoSlot() const { return PickupInfoSlot.Get(); }

protected:
	void DeclareBindings(FWidgetBindings& Bindings) override;

private:
	UPROPERTY()
	TObjectPtr<UNamedSlot> PickupInfoSlot;
};

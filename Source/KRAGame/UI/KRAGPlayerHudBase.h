#pragma once

#include "Blueprint/UserWidget.h"

class UNamedSlot;

// The player's HUD; the character puts the focused pickup's information into its pickup slot.
UCLASS(Abstract)
class UKRAGPlayerHudBase : public UUserWidget
{
	DECLARE_CLASS_BODY(UKRAGPlayerHudBase, UUserWidget)

public:
	UNamedSlot* GetPickupInfoSlot() const { return PickupInfoSlot.Get(); }

protected:
	void DeclareBindings(FWidgetBindings& Bindings) override;

private:
	UPROPERTY()
	TObjectPtr<UNamedSlot> PickupInfoSlot;
};

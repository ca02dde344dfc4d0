/*
 * Ties the layout's "PickupInfoSlot" widget to the member that GetPickupInfoSlot returns, beside
 * the bindings the base declares.
 */
#include "UI/KRAGPlayerHudBase.h"

#include "Blueprint/WidgetBindings.h"
#include "Components/NamedSlot.h"
#include "KRAGame.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGPlayerHudBase, KRAGAME_PACKAGE)

void UKRAGPlayerHudBase::DeclareBindings(FWidgetBindings& Bindings)
{
	Super::DeclareBindings(Bindings);
	Bindings.BindWidget(TEXT("PickupInfoSlot"), PickupInfoSlot);
}

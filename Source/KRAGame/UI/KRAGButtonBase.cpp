/*
 * Lays the accent over the button's background and stops silenced clicks before the base button
 * handles them.
 */
#include "UI/KRAGButtonBase.h"

#include "KRAGame.h"
#include "UI/KRAGAccentColor.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGButtonBase, KRAGAME_PACKAGE)

void UKRAGButtonBase::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	FLinearColor AccentColor;
	if (KRAGAccentColor::Find(*this, AccentColor))
	{
		// Set after the base has synchronized, so that the accent replaces the button's own
		// colour.
		SetBackgroundColor(AccentColor);
	}
}

FReply UKRAGButtonBase::SlateHandleClicked()
{
	if (bSilentDisable)
	{
		return FReply::Handled();
	}
	return Super::SlateHandleClicked();
}

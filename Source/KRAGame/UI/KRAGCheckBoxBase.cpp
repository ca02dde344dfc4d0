#include "UI/KRAGCheckBoxBase.h"

#include "KRAGame.h"
#include "UI/KRAGAccentColor.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGCheckBoxBase, KRAGAME_PACKAGE)

void UKRAGCheckBoxBase::SynchronizeProperties()
{
	// The style is handed over to be drawn by the base, so the accent goes into it first.
	FLinearColor AccentColor;
	if (KRAGAccentColor::Find(*this, AccentColor))
	{
		WidgetStyle.ForegroundColor = FSlateColor(AccentColor);
	}
	Super::SynchronizeProperties();
}

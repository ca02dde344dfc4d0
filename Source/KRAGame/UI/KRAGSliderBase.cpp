/*
 * Colours the slider's handle with the accent once the base has synchronized, so that the accent
 * has the last word.
 */
#include "UI/KRAGSliderBase.h"

#include "KRAGame.h"
#include "UI/KRAGAccentColor.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGSliderBase, KRAGAME_PACKAGE)

void UKRAGSliderBase::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	FLinearColor AccentColor;
	if (KRAGAccentColor::Find(*this, AccentColor))
	{
		SetSliderHandleColor(AccentColor);
	}
}

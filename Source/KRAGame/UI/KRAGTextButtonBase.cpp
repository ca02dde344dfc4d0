/*
 * Keeps the label's text and the silent flag on the outer widget and copies them into the bound
 * inner widgets when properties are synchronized.
 */
#include "UI/KRAGTextButtonBase.h"

#include "Blueprint/WidgetBindings.h"
#include "Components/TextBlock.h"
#include "KRAGame.h"
#include "UI/KRAGButtonBase.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGTextButtonBase, KRAGAME_PACKAGE)

void UKRAGTextButtonBase::SetLabelText(const FText& Text)
{
	LabelText = Text;
	// Text set before the label is bound stays in LabelText, and SynchronizeProperties shows it
	// later.
	if (Label)
	{
		Label->SetText(Text);
	}
}

void UKRAGTextButtonBase::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (!Label)
	{
		return;
	}
	Label->SetText(LabelText);
	if (Button)
	{
		Button->bSilentDisable = bSilentDisable;
	}
}

void UKRAGTextButtonBase::DeclareBindings(FWidgetBindings& Bindings)
{
	Super::DeclareBindings(Bindings);
	Bindings.BindWidget(TEXT("Button"), Button);
	Bindings.BindWidget(TEXT("Label"), Label);
}

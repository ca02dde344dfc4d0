#include "UI/KRAGUserWidget.h"

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGUserWidget, KRAGAME_PACKAGE)

namespace
{
// The open widgets that named a focus target, oldest first. The entries keep no widget alive; one freed without
// leaving, as when an override skipped its base, drops out instead of being called, while one pending kill still
// leaves as it is destructed. Never destroyed: widgets freed at the very end of the process still leave it.
TArray<TWeakObjectPtr<UKRAGUserWidget>>& GetFocusWidgetStack()
{
	static TArray<TWeakObjectPtr<UKRAGUserWidget>>* const FocusWidgetStack =
	    new TArray<TWeakObjectPtr<UKRAGUserWidget>>();
	FocusWidgetStack->RemoveAll([](const TWeakObjectPtr<UKRAGUserWidget>& Entry) { return !Entry.IsValid(true); });
	return *FocusWidgetStack;
}
} // namespace

int32 UKRAGUserWidget::NumFocusWidgets()
{
	return GetFocusWidgetStack().Num();
}

void UKRAGUserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	PushFocus();
}

void UKRAGUserWidget::NativeDestruct()
{
	Super::NativeDestruct();
	PopFocus();
}

void UKRAGUserWidget::PushFocus()
{
	UWidget* Target = GetDesiredFocusTarget();
	if (!Target)
	{
		return;
	}
	TArray<TWeakObjectPtr<UKRAGUserWidget>>& FocusWidgetStack = GetFocusWidgetStack();
	FocusWidgetStack.Add(this);
	APlayerController* Controller = GetOwningPlayer();
	if (FocusWidgetStack.Num() > 1)
	{
		Target->SetUserFocus(Controller);
		return;
	}
	if (Controller)
	{
		UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(Controller, Target, EMouseLockMode::DoNotLock);
		Controller->bShowMouseCursor = true;
	}
}

void UKRAGUserWidget::PopFocus()
{
	TArray<TWeakObjectPtr<UKRAGUserWidget>>& FocusWidgetStack = GetFocusWidgetStack();
	const int32 Index = FocusWidgetStack.IndexOfByPredicate([this](const TWeakObjectPtr<UKRAGUserWidget>& Entry)
	                                                        { return Entry.Get(true) == this; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	FocusWidgetStack.RemoveAt(Index);
	APlayerController* Controller = GetOwningPlayer();
	if (FocusWidgetStack.IsEmpty())
	{
		if (Controller)
		{
			UWidgetBlueprintLibrary::SetInputMode_GameOnly(Controller);
			Controller->bShowMouseCursor = false;
		}
		return;
	}
	// The top may not be the widget that closed: focus goes back to whichever widget is on top now.
	if (UWidget* Target = FocusWidgetStack.Last().Get(true)->GetDesiredFocusTarget())
	{
		Target->SetUserFocus(Controller);
	}
}

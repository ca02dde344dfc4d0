/*
 * Forwards static calls to the objects that do the work and keeps no state of its own. An input
 * mode is filled in and handed to the given player controller, focus goes through FWidgetUser, and
 * searches go through FWidgetRegistry. Without a controller an input mode call does nothing.
 */
#include "Blueprint/WidgetBlueprintLibrary.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetRegistry.h"
#include "Blueprint/WidgetUser.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UWidgetBlueprintLibrary, "/Script/UMG")

void UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus,
                                                    EMouseLockMode InMouseLockMode, bool)
{
	if (!PlayerController)
	{
		return;
	}
	FInputModeUIOnly InputMode;
	InputMode.SetWidgetToFocus(InWidgetToFocus).SetLockMouseToViewportBehavior(InMouseLockMode);
	PlayerController->SetInputMode(InputMode);
}

void UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus,
                                                       EMouseLockMode InMouseLockMode, bool bHideCursorDuringCapture,
                                                       bool)
{
	if (!PlayerController)
	{
		return;
	}
	FInputModeGameAndUI InputMode;
	InputMode.SetWidgetToFocus(InWidgetToFocus)
	    .SetLockMouseToViewportBehavior(InMouseLockMode)
	    .SetHideCursorDuringCapture(bHideCursorDuringCapture);
	PlayerController->SetInputMode(InputMode);
}

void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController, bool)
{
	if (PlayerController)
	{
		PlayerController->SetInputMode(FInputModeGameOnly());
	}
}

void UWidgetBlueprintLibrary::SetFocusToGameViewport()
{
	// Clears the focused widget rather than focusing a viewport object.
	FWidgetUser::Get().ClearFocus();
}

void UWidgetBlueprintLibrary::GetAllWidgetsOfClass(const UObject* WorldContextObject,
                                                   TArray<UUserWidget*>& FoundWidgets,
                                                   TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly)
{
	// Emptied before the checks, so a missing context, world or class gives an empty array and not
	// the caller's old contents.
	FoundWidgets.Empty();
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	// A null class finds nothing here, although GetUserWidgets itself takes a null class to mean
	// no class filter.
	if (!World || !WidgetClass)
	{
		return;
	}
	FoundWidgets = FWidgetRegistry::Get().GetUserWidgets(World, WidgetClass, TopLevelOnly);
}

#pragma once

#include "GameFramework/InputModeData.h"
#include "Kismet/BlueprintFunctionLibrary.h"

class APlayerController;
class UUserWidget;
class UWidget;

// The widget functions content calls by name: input modes with their focus, and finding widgets. Input is not
// buffered here, so the flush flags have nothing to flush.
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UWidgetBlueprintLibrary, UBlueprintFunctionLibrary)

public:
	static void SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
	                                  EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock,
	                                  bool bFlushInput = false);
	static void SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
	                                     EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock,
	                                     bool bHideCursorDuringCapture = true, bool bFlushInput = false);
	static void SetInputMode_GameOnly(APlayerController* PlayerController, bool bFlushInput = false);
	static void SetFocusToGameViewport();
	// The user widgets of the class in the context's world, oldest first; only those on a screen by default.
	static void GetAllWidgetsOfClass(const UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets,
	                                 TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly = true);
};

/*
 * Gives UI tests a running world, a player controller and two helpers: Create makes a widget
 * without showing it, and Open also adds it to the viewport.
 */
#pragma once

#include "Blueprint/WidgetUser.h"
#include "GameFramework/PlayerController.h"
#include "Support/TestWorld.h"
#include "UITestWidgets.h"

#include <gtest/gtest.h>

// A begun world with a local player whose input starts with the game.
class FUITest : public ::testing::Test
{
protected:
	FUITest() : TestWorld(TEXT("/Game/Tests/UIWorld"))
	{
		// The widget user is shared by the whole process, so an earlier test may have left a focus
		// behind.
		FWidgetUser::Get().ClearFocus();
		Player = TestWorld.World->SpawnActor<APlayerController>(APlayerController::StaticClass());
	}

	template <typename T = UFocusTestMenu> T* Open(const TCHAR* Name, bool bNamesTarget = true)
	{
		T* Menu = Create<T>(Name, Player);
		// Must come before AddToViewport, because the widget is asked for its target as it opens.
		Menu->bNamesTarget = bNamesTarget;
		Menu->AddToViewport();
		return Menu;
	}
	template <typename T = UFocusTestMenu> T* Create(const TCHAR* Name, APlayerController* Owner)
	{
		return Owner ? CreateWidget<T>(Owner, T::StaticClass(), FName(Name))
		             : CreateWidget<T>(TestWorld.World, T::StaticClass(), FName(Name));
	}

	FTestWorld TestWorld;
	APlayerController* Player = nullptr;
};

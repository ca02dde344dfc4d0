#pragma once

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetUser.h"
#include "GameFramework/PlayerController.h"
#include "Support/TestWorld.h"
#include "UMGTestWidgets.h"

#include <gtest/gtest.h>
#include <ostream>

// Logs print as their lines when a comparison fails.
inline void PrintTo(const TArray<FString>& Lines, std::ostream* Stream)
{
	for (const FString& Line : Lines)
	{
		*Stream << "\n  " << *Line;
	}
}

// A begun world with a local player controller, and an empty widget log; the world's teardown at the end takes
// its widgets down.
class FWidgetTest : public ::testing::Test
{
protected:
	FWidgetTest() : TestWorld(TEXT("/Game/Tests/WidgetWorld"))
	{
		GWidgetLog.Empty();
		FWidgetUser::Get().ClearFocus();
		Player = TestWorld.World->SpawnActor<APlayerController>(APlayerController::StaticClass());
	}

	template <typename T = ULoggingWidget> T* Create(const TCHAR* Name, UClass* Class = T::StaticClass())
	{
		return CreateWidget<T>(Player, Class, FName(Name));
	}

	UWorld* GetWorld() const { return TestWorld.World; }

	FTestWorld TestWorld;
	APlayerController* Player = nullptr;
};

#pragma once

#include "CoreUObject.h"

class APlayerController;
class UUserWidget;
class UWidget;
class UWorld;

// The screens of the worlds: the user widgets at the top of each, in drawing order, and the lifecycle of the
// trees below them. Widgets tick here at the end of their world's frame, and the world's teardown takes its
// screen down.
class FWidgetScreens
{
public:
	// One widget at the top of a screen.
	struct FEntry
	{
		TWeakObjectPtr<UUserWidget> Widget;
		TWeakObjectPtr<UWorld> World;
		int32 ZOrder = 0;
		// The player whose part of the screen it is on; none for the whole viewport.
		TWeakObjectPtr<APlayerController> Player;
	};

	static FWidgetScreens& Get();

	// False for a missing widget or world, or a widget already on a screen.
	bool Add(UUserWidget* Widget, UWorld* World, int32 ZOrder, APlayerController* Player);
	// Takes the widget off its screen and destructs its tree; false when it was not on one.
	bool Remove(UUserWidget* Widget);
	bool Contains(const UUserWidget* Widget) const;
	// The world's screen, bottom first.
	TArray<FEntry> GetEntries(const UWorld* World) const;

	// A tree that arrives on a screen: its user widgets are constructed, nested ones first.
	static void ConstructTree(UWidget* Root);
	// A tree that leaves a screen: its constructed user widgets are destructed, outer ones first.
	static void DestructTree(UWidget* Root);

private:
	FWidgetScreens();
	void TickWorld(UWorld* World, float DeltaSeconds);
	void TearDownWorld(UWorld* World);
	int32 FindEntry(const UUserWidget* Widget) const;

	TArray<FEntry> Entries;
};

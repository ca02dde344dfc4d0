#include "Blueprint/WidgetScreens.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetUser.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

namespace
{
enum class EVisitOrder
{
	OuterFirst,
	NestedFirst
};

// The widgets of type T in a tree, each before or after the widgets inside it (a user widget holds its layout),
// siblings in their order; drawn only leaves out the subtrees that are hidden or collapsed.
template <typename T> void GatherWidgets(UWidget* Widget, EVisitOrder Order, bool bDrawnOnly, TArray<T*>& OutWidgets)
{
	if (!IsValid(Widget) || (bDrawnOnly && !Widget->IsVisible()))
	{
		return;
	}
	T* Typed = Cast<T>(Widget);
	if (Typed && Order == EVisitOrder::OuterFirst)
	{
		OutWidgets.Add(Typed);
	}
	TArray<UWidget*> Children;
	if (const UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
	{
		Children.Add(UserWidget->GetRootWidget());
	}
	else
	{
		Widget->AppendChildWidgets(Children);
	}
	for (UWidget* Child : Children)
	{
		GatherWidgets(Child, Order, bDrawnOnly, OutWidgets);
	}
	if (Typed && Order == EVisitOrder::NestedFirst)
	{
		OutWidgets.Add(Typed);
	}
}

template <typename T> TArray<T*> GatherWidgets(UWidget* Root, EVisitOrder Order, bool bDrawnOnly)
{
	TArray<T*> Widgets;
	GatherWidgets(Root, Order, bDrawnOnly, Widgets);
	return Widgets;
}
} // namespace

FWidgetScreens& FWidgetScreens::Get()
{
	// Never destroyed: widgets freed at the very end of the process still find it.
	static FWidgetScreens* const Screens = new FWidgetScreens();
	return *Screens;
}

FWidgetScreens::FWidgetScreens()
{
	FWorldDelegates::OnWorldTickEnd.AddLambda([this](UWorld* World, float DeltaSeconds)
	                                          { TickWorld(World, DeltaSeconds); });
	FWorldDelegates::OnWorldCleanup.AddLambda([this](UWorld* World) { TearDownWorld(World); });
}

bool FWidgetScreens::Add(UUserWidget* Widget, UWorld* World, int32 ZOrder, APlayerController* Player)
{
	if (!IsValid(Widget) || !IsValid(World) || World->IsTearingDown() || Contains(Widget))
	{
		return false;
	}
	// Above every widget of the same or a lower z-order: the later of two equals is drawn on top.
	int32 Index = 0;
	while (Index < Entries.Num() && Entries[Index].ZOrder <= ZOrder)
	{
		++Index;
	}
	Entries.Insert(FEntry{Widget, World, ZOrder, Player}, Index);
	ConstructTree(Widget);
	return true;
}

bool FWidgetScreens::Remove(UUserWidget* Widget)
{
	const int32 Index = FindEntry(Widget);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Entries.RemoveAt(Index);
	DestructTree(Widget);
	return true;
}

bool FWidgetScreens::Contains(const UUserWidget* Widget) const
{
	return FindEntry(Widget) != INDEX_NONE;
}

TArray<FWidgetScreens::FEntry> FWidgetScreens::GetEntries(const UWorld* World) const
{
	return Entries.FilterByPredicate([World](const FEntry& Entry)
	                                 { return Entry.Widget.IsValid() && Entry.World.Get() == World; });
}

void FWidgetScreens::ConstructTree(UWidget* Root)
{
	// Each widget is built after the widgets inside it, so a user widget finds its layout synchronised and its
	// nested user widgets constructed. A construction that takes a widget off the screen leaves that one unbuilt.
	for (UWidget* Widget : GatherWidgets<UWidget>(Root, EVisitOrder::NestedFirst, false))
	{
		if (!IsValid(Widget) || !Widget->IsOnScreen())
		{
			continue;
		}
		Widget->SynchronizeProperties();
		if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
		{
			UserWidget->RunConstruct();
		}
	}
}

void FWidgetScreens::DestructTree(UWidget* Root)
{
	for (UUserWidget* Widget : GatherWidgets<UUserWidget>(Root, EVisitOrder::OuterFirst, false))
	{
		Widget->RunDestruct();
	}
}

void FWidgetScreens::TickWorld(UWorld* World, float DeltaSeconds)
{
	// The frame's tick list is fixed before anyone ticks: a widget added during the ticks first ticks next frame,
	// and one taken off the screen before its turn does not tick.
	TArray<TWeakObjectPtr<UUserWidget>> TickList;
	for (const FEntry& Entry : GetEntries(World))
	{
		for (UUserWidget* Widget : GatherWidgets<UUserWidget>(Entry.Widget.Get(), EVisitOrder::OuterFirst, true))
		{
			if (Widget->bConstructed)
			{
				TickList.Add(Widget);
			}
		}
	}
	for (const TWeakObjectPtr<UUserWidget>& Entry : TickList)
	{
		UUserWidget* Widget = Entry.Get();
		if (Widget && Widget->bConstructed)
		{
			Widget->RunTick(DeltaSeconds);
		}
	}
	Entries.RemoveAll([](const FEntry& Entry) { return !Entry.Widget.IsValid(); });
	FWidgetUser::Get().GetFocusedWidget();
}

void FWidgetScreens::TearDownWorld(UWorld* World)
{
	for (const FEntry& Entry : GetEntries(World))
	{
		Remove(Entry.Widget.Get());
	}
	Entries.RemoveAll([World](const FEntry& Entry) { return !Entry.World.IsValid() || Entry.World.Get() == World; });
}

int32 FWidgetScreens::FindEntry(const UUserWidget* Widget) const
{
	if (!Widget)
	{
		return INDEX_NONE;
	}
	return Entries.IndexOfByPredicate([Widget](const FEntry& Entry) { return Entry.Widget.Get() == Widget; });
}

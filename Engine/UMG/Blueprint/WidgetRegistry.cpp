/*
 * Keeps weak pointers to widgets in registration order and answers name and search queries by
 * scanning them. The pointers keep no widget alive, and a dead entry is skipped until Compact
 * drops it. That happens at the 64th registration since the last compaction and before each user
 * widget search; the order survives it, so results stay oldest first.
 */
#include "Blueprint/WidgetRegistry.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetScreens.h"
#include "Blueprint/WidgetUser.h"

FWidgetRegistry& FWidgetRegistry::Get()
{
	// Never destroyed: widgets freed at the very end of the process still find it.
	static FWidgetRegistry* const Registry = new FWidgetRegistry();
	return *Registry;
}

FWidgetRegistry::FWidgetRegistry()
{
	// Creating FWidgetScreens hooks up its world tick and teardown handlers, so they are in place
	// before any widget is registered.
	FWidgetScreens::Get();
	FWidgetUser::Get();
}

void FWidgetRegistry::Register(UWidget* Widget)
{
	// Dead entries go in batches, so registering stays cheap however many widgets come and go.
	if (++RegistrationsSinceCompaction >= 64)
	{
		Compact();
	}
	Widgets.Add(Widget);
}

FName FWidgetRegistry::MakeUniqueName(const UObject* Outer, FName Requested)
{
	if (Requested.IsNone() || !IsNameTaken(Outer, Requested))
	{
		return Requested;
	}
	const FString Base = Requested.ToString();
	// With Menu and Menu_1 taken under the outer, a request for Menu tries Menu_1, then returns
	// Menu_2.
	for (int32 Suffix = 1;; ++Suffix)
	{
		const FName Candidate(FString::Printf("%s_%d", *Base, Suffix));
		if (!IsNameTaken(Outer, Candidate))
		{
			return Candidate;
		}
	}
}

TArray<UUserWidget*> FWidgetRegistry::GetUserWidgets(const UWorld* World, const UClass* Class, bool bTopLevelOnly)
{
	Compact();
	TArray<UUserWidget*> Found;
	for (const TWeakObjectPtr<UWidget>& Entry : Widgets)
	{
		UUserWidget* Widget = Cast<UUserWidget>(Entry.Get());
		if (Widget && Widget->GetWorld() == World && (!Class || Widget->IsA(Class)) &&
		    (!bTopLevelOnly || Widget->IsInViewport()))
		{
			Found.Add(Widget);
		}
	}
	return Found;
}

void FWidgetRegistry::Compact()
{
	RegistrationsSinceCompaction = 0;
	Widgets.RemoveAll([](const TWeakObjectPtr<UWidget>& Entry) { return !Entry.IsValid(); });
}

bool FWidgetRegistry::IsNameTaken(const UObject* Outer, FName Name) const
{
	return Widgets.ContainsByPredicate(
	    [Outer, Name](const TWeakObjectPtr<UWidget>& Entry)
	    {
		    const UWidget* Widget = Entry.Get();
		    // Names clash only within one outer, so widgets of different outers may share a name.
		    return Widget && Widget->GetOuter() == Outer && Widget->GetFName() == Name;
	    });
}

#pragma once

#include "CoreUObject.h"

class UUserWidget;
class UWidget;
class UWorld;

// Every live widget of the process, in the order they were made. The widget layer comes up with the first widget.
class FWidgetRegistry
{
public:
	static FWidgetRegistry& Get();

	void Register(UWidget* Widget);
	// The name itself when no live widget of that outer has it yet, else the name with the first free "_N" suffix.
	// No name stays no name: the object model names the widget after its class.
	FName MakeUniqueName(const UObject* Outer, FName Requested);
	// The live user widgets of the world and of the class, oldest first; only those on a screen when asked for
	// top-level widgets.
	TArray<UUserWidget*> GetUserWidgets(const UWorld* World, const UClass* Class, bool bTopLevelOnly);

private:
	FWidgetRegistry();
	void Compact();
	bool IsNameTaken(const UObject* Outer, FName Name) const;

	TArray<TWeakObjectPtr<UWidget>> Widgets;
	int32 RegistrationsSinceCompaction = 0;
};

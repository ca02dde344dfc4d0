#pragma once

#include "CoreUObject.h"

class UUserWidget;
class UWidget;

// The layout of one user widget: the widgets it was built from, under the names it gave them, and its root.
class UWidgetTree : public UObject
{
	DECLARE_CLASS_BODY(UWidgetTree, UObject)

public:
	// A widget of the class for this layout, named uniquely within it; a user widget is created and initialised
	// for the owner's player at once. None for a missing or abstract class, or one that is not a T.
	template <typename T = UWidget> T* ConstructWidget(UClass* WidgetClass = T::StaticClass(), FName Name = NAME_None)
	{
		return Cast<T>(ConstructWidgetOfClass(WidgetClass, T::StaticClass(), Name));
	}
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, UClass* RequiredClass, FName Name);

	// The widget of this layout with that name, reached from the root; it does not look inside nested user
	// widgets' own layouts.
	UWidget* FindWidget(FName Name) const;
	// Every widget reached from the root within this layout, parents before their children.
	TArray<UWidget*> GetAllWidgets() const;
	UUserWidget* GetOwningWidget() const;

	TObjectPtr<UWidget> RootWidget;
};

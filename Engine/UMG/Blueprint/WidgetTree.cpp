/*
 * Builds widgets for one user widget's layout and finds them again by walking down from
 * RootWidget. FindWidget uses the same walk as GetAllWidgets, so a widget that was constructed but
 * not yet attached under the root is not found.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetRegistry.h"

IMPLEMENT_CLASS(UWidgetTree, "/Script/UMG")

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, UClass* RequiredClass, FName Name)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(RequiredClass) || !WidgetClass->IsChildOf(UWidget::StaticClass()) ||
	    WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		return UUserWidget::CreateWidgetInstance(*this, WidgetClass, Name);
	}
	const FName UniqueName = FWidgetRegistry::Get().MakeUniqueName(this, Name);
	return static_cast<UWidget*>(StaticConstructObject(WidgetClass, this, UniqueName));
}

UWidget* UWidgetTree::FindWidget(FName Name) const
{
	for (UWidget* Widget : GetAllWidgets())
	{
		if (Widget->GetFName() == Name)
		{
			return Widget;
		}
	}
	return nullptr;
}

TArray<UWidget*> UWidgetTree::GetAllWidgets() const
{
	TArray<UWidget*> Widgets;
	if (UWidget* Root = RootWidget.Get())
	{
		Widgets.Add(Root);
	}
	// Walks the list as it grows: each widget's children are appended behind it.
	for (int32 Index = 0; Index < Widgets.Num(); ++Index)
	{
		// A nested user widget is listed but not entered, so a name inside its own layout cannot
		// be mistaken for one of this layout. A root A holding B and C, with D inside B, gives A,
		// B, C, D.
		if (!Widgets[Index]->IsA<UUserWidget>())
		{
			Widgets[Index]->AppendChildWidgets(Widgets);
		}
	}
	return Widgets;
}

UUserWidget* UWidgetTree::GetOwningWidget() const
{
	return Cast<UUserWidget>(GetOuter());
}

/*
 * Gives widgets their place in a tree and the default, unhandled answers to input. GetHolder is
 * the upward step that the walks share: from a child to its panel, and from a layout's root to the
 * user widget owning the layout. The focus is kept in FWidgetUser rather than in the widgets, so
 * the focus methods here pass through to it.
 */
#include "Components/Widget.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetRegistry.h"
#include "Blueprint/WidgetScreens.h"
#include "Blueprint/WidgetTree.h"
#include "Blueprint/WidgetUser.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UWidget, "/Script/UMG")

UWidget::UWidget() : UWidget(*FObjectInitializer::GetCurrent()) {}

UWidget::UWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UWidget::PostInitProperties()
{
	Super::PostInitProperties();
	// Templates such as class default objects are not live widgets, so they stay out of the
	// registry.
	if (!IsTemplate())
	{
		FWidgetRegistry::Get().Register(this);
	}
}

bool UWidget::IsVisible() const
{
	return Visibility != ESlateVisibility::Hidden && Visibility != ESlateVisibility::Collapsed;
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent.Get() : nullptr;
}

UWidget* UWidget::GetHolder() const
{
	if (UPanelWidget* Parent = GetParent())
	{
		return Parent;
	}
	// A root has no slot, so it is recognised by its outers: its own outer is the tree, and the
	// tree's outer is the user widget. A widget constructed but not attached is not the tree's
	// root and has no holder.
	const UWidgetTree* Tree = Cast<UWidgetTree>(GetOuter());
	return Tree && Tree->RootWidget == this ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}

bool UWidget::IsOnScreen() const
{
	const UWidget* Top = this;
	while (const UWidget* Holder = Top->GetHolder())
	{
		Top = Holder;
	}
	const UUserWidget* TopUserWidget = Cast<const UUserWidget>(Top);
	// The top must be a user widget that is itself on a screen; a loose tree topped by a plain
	// panel does not count.
	return TopUserWidget && FWidgetScreens::Get().Contains(TopUserWidget);
}

void UWidget::SetKeyboardFocus()
{
	FWidgetUser::Get().SetFocus(this);
}

void UWidget::SetUserFocus(APlayerController* PlayerController)
{
	// The controller is checked for validity alone: there is one local user, so whichever valid
	// controller is passed, the same focus moves.
	if (IsValid(PlayerController))
	{
		FWidgetUser::Get().SetFocus(this);
	}
}

bool UWidget::HasKeyboardFocus() const
{
	// Asking also drops a focus that its widget can no longer hold, so this const method can
	// change the shared focus.
	return FWidgetUser::Get().GetFocusedWidget() == this;
}

bool UWidget::HasUserFocus(APlayerController* PlayerController) const
{
	return IsValid(PlayerController) && HasKeyboardFocus();
}

FReply UWidget::HandleKeyDown(const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UWidget::HandleKeyUp(const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UWidget::HandleClick()
{
	return FReply::Unhandled();
}

FReply UWidget::HandleDrag(float)
{
	return FReply::Unhandled();
}

void UWidget::AppendChildWidgets(TArray<UWidget*>&) const {}

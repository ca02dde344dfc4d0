#pragma once

#include "CoreUObject.h"
#include "Input/Reply.h"

class APlayerController;
class FKeyEvent;
class UPanelSlot;
class UPanelWidget;

UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible,
	SelfHitTestInvisible
};

// The base of every widget: its place in a tree, how it shows, whether it takes input, and the user's focus.
class UWidget : public UObject
{
	DECLARE_CLASS_BODY(UWidget, UObject)

public:
	UWidget();
	explicit UWidget(const FObjectInitializer& Initializer);

	void PostInitProperties() override;

	ESlateVisibility GetVisibility() const { return Visibility; }
	virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
	// Drawn: neither hidden nor collapsed.
	bool IsVisible() const;
	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
	bool GetIsEnabled() const { return bIsEnabled; }
	virtual void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }

	// The panel this widget is a child of, if any.
	UPanelWidget* GetParent() const;
	// The widget that holds this one: its panel, or for the root of a layout the user widget the layout belongs to.
	UWidget* GetHolder() const;
	// Takes the widget out of its panel; a user widget on a screen also leaves the screen.
	virtual void RemoveFromParent();
	// Part of a tree that is on a screen, drawn or not.
	bool IsOnScreen() const;

	// Focus of the local user: a focusable widget takes it while it is on a screen, drawn and enabled along its
	// holders, and loses it when that ends.
	void SetKeyboardFocus();
	void SetUserFocus(APlayerController* PlayerController);
	bool HasKeyboardFocus() const;
	bool HasUserFocus(APlayerController* PlayerController) const;
	bool HasAnyUserFocus() const { return HasKeyboardFocus(); }
	virtual bool IsFocusable() const { return false; }

	// Input that reached this widget, the focused one first and then its holders; the layer delivers it.
	virtual FReply HandleKeyDown(const FKeyEvent& KeyEvent);
	virtual FReply HandleKeyUp(const FKeyEvent& KeyEvent);
	virtual FReply HandleClick();
	// A drag of the widget's handle to a place along its length, 0 its start and 1 its end.
	virtual FReply HandleDrag(float Position);
	// Hands the widget's properties to what is drawn. The layer runs it each time the widget's tree is built on a
	// screen, the widgets inside a widget before it, and a user widget's before its construction.
	virtual void SynchronizeProperties() {}
	// The widgets directly inside this one within its own layout.
	virtual void AppendChildWidgets(TArray<UWidget*>& OutChildren) const;

	// The slot that holds this widget in its panel; none at the top of a tree.
	TObjectPtr<UPanelSlot> Slot;

protected:
	ESlateVisibility Visibility = ESlateVisibility::Visible;
	float RenderOpacity = 1.0f;
	bool bIsEnabled = true;
};

#pragma once

#include "UI/KRAGButtonBase.h"
#include "UI/KRAGCheckBoxBase.h"
#include "UI/KRAGSliderBase.h"
#include "UI/KRAGTextButtonBase.h"

class USoundBase;

// Styled controls as content derives them from the game's abstract ones.
class UTestButton : public UKRAGButtonBase
{
	DECLARE_CLASS_BODY(UTestButton, UKRAGButtonBase)
};

class UTestCheckBox : public UKRAGCheckBoxBase
{
	DECLARE_CLASS_BODY(UTestCheckBox, UKRAGCheckBoxBase)
};

class UTestSlider : public UKRAGSliderBase
{
	DECLARE_CLASS_BODY(UTestSlider, UKRAGSliderBase)
};

// A text button laid out as content lays one out: a canvas holding "Button" and "Label".
class UTestTextButton : public UKRAGTextButtonBase
{
	DECLARE_CLASS_BODY(UTestTextButton, UKRAGTextButtonBase)

public:
	// What content would set on the layout.
	void SetDesignTimeValues(const FText& InLabelText, bool bInSilentDisable);

protected:
	void BuildWidgetTree() override;
};

// A text button whose layout lacks its label.
class UUnlabelledTextButton : public UTestTextButton
{
	DECLARE_CLASS_BODY(UUnlabelledTextButton, UTestTextButton)

protected:
	void BuildWidgetTree() override;
};

// A text button whose layout lacks its button.
class UButtonlessTextButton : public UTestTextButton
{
	DECLARE_CLASS_BODY(UButtonlessTextButton, UTestTextButton)

protected:
	void BuildWidgetTree() override;
};

// A menu with one text button "OkButton", whose inner button it names as its focus target while bNamesTarget is
// set. Clicks of that button are counted and play ClickSound, as a menu plays its click.
class UFocusTestMenu : public UKRAGUserWidget
{
	DECLARE_CLASS_BODY(UFocusTestMenu, UKRAGUserWidget)

public:
	UWidget* GetTarget() const;

	TObjectPtr<UTestTextButton> OkButton;
	TObjectPtr<USoundBase> ClickSound;
	bool bNamesTarget = true;
	mutable int32 NumTargetAsks = 0;
	int32 NumClicks = 0;

protected:
	void BuildWidgetTree() override;
	void DeclareBindings(FWidgetBindings& Bindings) override;
	void NativeOnInitialized() override;
	UWidget* GetDesiredFocusTarget_Implementation() const override;

private:
	void OkButton_OnClicked();
};

// Leaves its destruction to no one, as an override that forgets its base does.
class UBaseSkippingFocusTestMenu : public UFocusTestMenu
{
	DECLARE_CLASS_BODY(UBaseSkippingFocusTestMenu, UFocusTestMenu)

protected:
	void NativeDestruct() override {}
};

// The three accent-coloured controls, "Button", "CheckBox" and "Slider", in their authored colours.
class UAccentTestPanel : public UKRAGUserWidget
{
	DECLARE_CLASS_BODY(UAccentTestPanel, UKRAGUserWidget)

public:
	static const FLinearColor AuthoredButtonColor;
	static const FLinearColor AuthoredHandleColor;

	TObjectPtr<UTestButton> Button;
	TObjectPtr<UTestCheckBox> CheckBox;
	TObjectPtr<UTestSlider> Slider;

protected:
	void BuildWidgetTree() override;
	void DeclareBindings(FWidgetBindings& Bindings) override;
};

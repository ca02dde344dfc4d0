#pragma once

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"

class UButton;
class UCanvasPanel;
class UCheckBox;
class UImage;
class USlider;

// Every lifecycle call, key and animation end the test widgets saw, as "<widget name>:<call>".
inline TArray<FString> GWidgetLog;

// Logs its lifecycle without ever calling its base, as some game widgets do, and counts its ticks.
class ULoggingWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(ULoggingWidget, UUserWidget)

public:
	ULoggingWidget();
	explicit ULoggingWidget(const FObjectInitializer& Initializer);

	TArray<float> TickDeltas;
	// Run on every tick, after the delta is counted.
	TFunction<void()> TickAction;
	// The key this widget handles; any other key passes on to its holders.
	FName HandledKey;

protected:
	void NativeOnInitialized() override;
	void NativePreConstruct() override;
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	void OnAnimationFinished_Implementation(const UWidgetAnimation* Animation) override;

	void Log(const TCHAR* Call) const;
};

// A layout of its own: a canvas "Root" holding a nested logging widget "Inner", a button "Button" and a text
// "Label"; one animation "Anim_Fade" of one second. It binds what a game widget class would, and two names the
// layout does not satisfy.
class ULayoutWidget : public ULoggingWidget
{
	DECLARE_CLASS_BODY(ULayoutWidget, ULoggingWidget)

public:
	ULayoutWidget();
	explicit ULayoutWidget(const FObjectInitializer& Initializer);

	TObjectPtr<UCanvasPanel> Root;
	TObjectPtr<ULoggingWidget> Inner;
	TObjectPtr<UButton> Button;
	TObjectPtr<UTextBlock> Label;
	// Absent from the layout.
	TObjectPtr<UImage> Image_Missing;
	// Present, but a text block, not an image.
	TObjectPtr<UImage> LabelAsImage;
	TObjectPtr<UWidgetAnimation> Anim_Fade;
	TObjectPtr<UWidgetAnimation> Anim_Missing;
	// Who the nested widget and the bindings saw when this widget initialised.
	bool bInnerBoundAtInitialize = false;
	int32 ButtonClickCount = 0;

protected:
	void BuildWidgetTree() override;
	void DeclareBindings(FWidgetBindings& Bindings) override;
	void NativeOnInitialized() override;

private:
	void Button_OnClicked() { ++ButtonClickCount; }
};

// Takes itself off the screen while it is being constructed.
class USelfRemovingWidget : public ULoggingWidget
{
	DECLARE_CLASS_BODY(USelfRemovingWidget, ULoggingWidget)

public:
	USelfRemovingWidget();
	explicit USelfRemovingWidget(const FObjectInitializer& Initializer);

protected:
	void NativeConstruct() override;
};

// Plays its animations through the base tick.
class UAnimatedWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(UAnimatedWidget, UUserWidget)

public:
	UAnimatedWidget();
	explicit UAnimatedWidget(const FObjectInitializer& Initializer);

	void HandleFadeFinished() { ++FadeFinishedCount; }

	TObjectPtr<UWidgetAnimation> Anim_Fade;
	TObjectPtr<UWidgetAnimation> Anim_Empty;
	int32 FadeFinishedCount = 0;

protected:
	void BuildWidgetTree() override;
	void DeclareBindings(FWidgetBindings& Bindings) override;
};

// Ticks without running its base step, so its animations stand still.
class UBaseSkippingTickWidget : public UAnimatedWidget
{
	DECLARE_CLASS_BODY(UBaseSkippingTickWidget, UAnimatedWidget)

public:
	UBaseSkippingTickWidget();
	explicit UBaseSkippingTickWidget(const FObjectInitializer& Initializer);

protected:
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
};

// Takes the player's input while on the screen, as a menu does, and closes on Escape.
class UMenuTestWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(UMenuTestWidget, UUserWidget)

public:
	UMenuTestWidget();
	explicit UMenuTestWidget(const FObjectInitializer& Initializer);

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
};

class UAbstractTestWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(UAbstractTestWidget, UUserWidget)
};

// Logs each synchronisation of its properties.
class USynchronizingWidget : public ULoggingWidget
{
	DECLARE_CLASS_BODY(USynchronizingWidget, ULoggingWidget)

public:
	USynchronizingWidget();
	explicit USynchronizingWidget(const FObjectInitializer& Initializer);

	void SynchronizeProperties() override;
};

// A text that logs each synchronisation of its properties.
class USynchronizingText : public UTextBlock
{
	DECLARE_CLASS_BODY(USynchronizingText, UTextBlock)

public:
	void SynchronizeProperties() override;
};

// A canvas "Root" holding a synchronising text "Text" and a nested synchronising widget "Inner".
class USynchronizingLayoutWidget : public USynchronizingWidget
{
	DECLARE_CLASS_BODY(USynchronizingLayoutWidget, USynchronizingWidget)

public:
	USynchronizingLayoutWidget();
	explicit USynchronizingLayoutWidget(const FObjectInitializer& Initializer);

protected:
	void BuildWidgetTree() override;
};

// A canvas "Root" holding a check box "CheckBox" and a slider "Slider", whose events it notes.
class UControlsWidget : public UUserWidget
{
	DECLARE_CLASS_BODY(UControlsWidget, UUserWidget)

public:
	UControlsWidget();
	explicit UControlsWidget(const FObjectInitializer& Initializer);

	TObjectPtr<UCheckBox> CheckBox;
	TObjectPtr<USlider> Slider;
	TArray<bool> CheckStateEvents;
	TArray<float> ValueEvents;

protected:
	void BuildWidgetTree() override;
	void DeclareBindings(FWidgetBindings& Bindings) override;
	void NativeOnInitialized() override;

private:
	void CheckBox_OnCheckStateChanged(bool bIsChecked) { CheckStateEvents.Add(bIsChecked); }
	void Slider_OnValueChanged(float Value) { ValueEvents.Add(Value); }
};

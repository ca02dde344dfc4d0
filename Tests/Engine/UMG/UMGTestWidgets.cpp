/*
 * Implements the widgets that the UMG tests create, show and send input to. Most build a small
 * widget tree or animations in BuildWidgetTree, and some then connect members to them by name in
 * DeclareBindings. NativeOnInitialized relies on those bindings when it attaches event handlers.
 * ULoggingWidget and its subclasses write their calls to the shared GWidgetLog, whose order the
 * tests compare, so adding, dropping or moving a Log call changes test results. UMenuTestWidget
 * instead acts on its owning player's input mode and cursor.
 */
#include "UMGTestWidgets.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CheckBox.h"
#include "Components/Image.h"
#include "Components/Slider.h"
#include "Components/TextBlock.h"
#include "GameFramework/PlayerController.h"
#include "Input/Events.h"

// UAbstractTestWidget is registered through the abstract macro, which is what the creation test
// relies on to see it refused.
IMPLEMENT_CLASS(ULoggingWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(ULayoutWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(USelfRemovingWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(UAnimatedWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(UBaseSkippingTickWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(UMenuTestWidget, "/Script/UMGTests")
IMPLEMENT_ABSTRACT_CLASS(UAbstractTestWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(USynchronizingWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(USynchronizingText, "/Script/UMGTests")
IMPLEMENT_CLASS(USynchronizingLayoutWidget, "/Script/UMGTests")
IMPLEMENT_CLASS(UControlsWidget, "/Script/UMGTests")

ULoggingWidget::ULoggingWidget() : ULoggingWidget(*FObjectInitializer::GetCurrent()) {}
// The default constructor dereferences the current initializer, so it needs an object construction
// under way. Other widgets below repeat this pair.
ULoggingWidget::ULoggingWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void ULoggingWidget::NativeOnInitialized()
{
	Log(TEXT("Initialized"));
}

void ULoggingWidget::NativePreConstruct()
{
	Log(TEXT("PreConstruct"));
}

void ULoggingWidget::NativeConstruct()
{
	Log(TEXT("Construct"));
}

void ULoggingWidget::NativeDestruct()
{
	Log(TEXT("Destruct"));
}

// Unlike the lifecycle overrides, this one calls its base, which is the step that moves animations
// on.
void ULoggingWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	TickDeltas.Add(InDeltaTime);
	// Calling an empty TFunction is an error, and widgets without an action leave it unset.
	if (TickAction)
	{
		TickAction();
	}
}

FReply ULoggingWidget::NativeOnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
	// Logged before the key is judged, so unhandled keys show up too.
	Log(*(TEXT("Key ") + InKeyEvent.GetKey().ToString()));
	// An unset HandledKey is the None name, so a widget that was given no key lets ordinary keys
	// pass.
	return InKeyEvent.GetKey().GetFName() == HandledKey ? FReply::Handled() : FReply::Unhandled();
}

void ULoggingWidget::OnAnimationFinished_Implementation(const UWidgetAnimation* Animation)
{
	Log(*(TEXT("Finished ") + Animation->GetName()));
}

void ULoggingWidget::Log(const TCHAR* Call) const
{
	// The object's actual name is used, so a widget renamed to "W_1" for uniqueness logs as
	// "W_1:Construct", not "W:Construct".
	GWidgetLog.Add(GetName() + TEXT(":") + Call);
}

ULayoutWidget::ULayoutWidget() : ULayoutWidget(*FObjectInitializer::GetCurrent()) {}
ULayoutWidget::ULayoutWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void ULayoutWidget::BuildWidgetTree()
{
	// The names given here are the ones DeclareBindings looks up, so the two methods must change
	// together. The order of the children also matters, because the tests expect Inner to be
	// destructed before a widget added to Root later.
	UCanvasPanel* Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Canvas;
	Canvas->AddChild(WidgetTree->ConstructWidget<ULoggingWidget>(ULoggingWidget::StaticClass(), TEXT("Inner")));
	Canvas->AddChild(WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("Button")));
	Canvas->AddChild(WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Label")));
	CreateAnimation(TEXT("Anim_Fade"), 0.0f, 1.0f);
}

void ULayoutWidget::DeclareBindings(FWidgetBindings& Bindings)
{
	Super::DeclareBindings(Bindings);
	Bindings.BindWidget(TEXT("Root"), Root);
	Bindings.BindWidget(TEXT("Inner"), Inner);
	Bindings.BindWidget(TEXT("Button"), Button);
	Bindings.BindWidget(TEXT("Label"), Label);
	// This binding, the second one for "Label" and the one for "Anim_Missing" are meant to find no
	// match. "Label" is asked for twice, as a text block and as an image, so the second differs in
	// type alone.
	Bindings.BindWidget(TEXT("Image_Missing"), Image_Missing);
	Bindings.BindWidget(TEXT("Label"), LabelAsImage);
	Bindings.BindAnimation(TEXT("Anim_Fade"), Anim_Fade);
	Bindings.BindAnimation(TEXT("Anim_Missing"), Anim_Missing);
}

void ULayoutWidget::NativeOnInitialized()
{
	// Read on entry, so it records whether the bindings were in place before this method ran. The
	// next line depends on the same thing, as it dereferences Button.
	bInnerBoundAtInitialize = Inner != nullptr;
	Button->OnClicked.AddDynamic(this, &ULayoutWidget::Button_OnClicked);
	Super::NativeOnInitialized();
}

USelfRemovingWidget::USelfRemovingWidget() : USelfRemovingWidget(*FObjectInitializer::GetCurrent()) {}
USelfRemovingWidget::USelfRemovingWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void USelfRemovingWidget::NativeConstruct()
{
	// The base logs "Construct" first, so that entry comes before the "Destruct" that the removal
	// brings about.
	Super::NativeConstruct();
	RemoveFromParent();
}

UAnimatedWidget::UAnimatedWidget() : UAnimatedWidget(*FObjectInitializer::GetCurrent()) {}
UAnimatedWidget::UAnimatedWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UAnimatedWidget::BuildWidgetTree()
{
	CreateAnimation(TEXT("Anim_Fade"), 0.0f, 1.0f);
	// Starts and ends at 0.5, which makes an animation of no length.
	CreateAnimation(TEXT("Anim_Empty"), 0.5f, 0.5f);
}

void UAnimatedWidget::DeclareBindings(FWidgetBindings& Bindings)
{
	Bindings.BindAnimation(TEXT("Anim_Fade"), Anim_Fade);
	Bindings.BindAnimation(TEXT("Anim_Empty"), Anim_Empty);
}

UBaseSkippingTickWidget::UBaseSkippingTickWidget() : UBaseSkippingTickWidget(*FObjectInitializer::GetCurrent()) {}
UBaseSkippingTickWidget::UBaseSkippingTickWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UBaseSkippingTickWidget::NativeTick(const FGeometry&, float) {}

UMenuTestWidget::UMenuTestWidget() : UMenuTestWidget(*FObjectInitializer::GetCurrent()) {}
UMenuTestWidget::UMenuTestWidget(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Must be set before the menu is shown: NativeConstruct asks for the focus, and a widget that
	// cannot take it would leave the focus where it was.
	bIsFocusable = true;
}

void UMenuTestWidget::NativeConstruct()
{
	// The owning player is dereferenced below and again in NativeDestruct, so this menu has to be
	// created for an owner that gives it a player.
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(GetOwningPlayer(), this, EMouseLockMode::DoNotLock);
	GetOwningPlayer()->bShowMouseCursor = true;
}

void UMenuTestWidget::NativeDestruct()
{
	// Sets fixed values rather than what was there before: after the menu closes, the player is in
	// GameOnly without a cursor, whatever the earlier state.
	UWidgetBlueprintLibrary::SetInputMode_GameOnly(GetOwningPlayer());
	GetOwningPlayer()->bShowMouseCursor = false;
}

FReply UMenuTestWidget::NativeOnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetKey() != FKey(TEXT("Escape")))
	{
		return FReply::Unhandled();
	}
	// The removal leads to NativeDestruct, which hands the input back to the game. Answering
	// Handled keeps the Escape that closed the menu from reaching the player as well.
	RemoveFromParent();
	return FReply::Handled();
}

USynchronizingWidget::USynchronizingWidget() : USynchronizingWidget(*FObjectInitializer::GetCurrent()) {}
USynchronizingWidget::USynchronizingWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void USynchronizingWidget::SynchronizeProperties()
{
	Log(TEXT("Synchronize"));
}

void USynchronizingText::SynchronizeProperties()
{
	// This class is a text block, not a ULoggingWidget, so it has no Log and writes the same
	// "name:call" form itself.
	GWidgetLog.Add(GetName() + TEXT(":Synchronize"));
}

USynchronizingLayoutWidget::USynchronizingLayoutWidget() : USynchronizingLayoutWidget(*FObjectInitializer::GetCurrent())
{
}
USynchronizingLayoutWidget::USynchronizingLayoutWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

// The layout is itself a USynchronizingWidget, so it can log along with its two children, each
// under its own name.
void USynchronizingLayoutWidget::BuildWidgetTree()
{
	UCanvasPanel* Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Canvas;
	Canvas->AddChild(WidgetTree->ConstructWidget<USynchronizingText>(USynchronizingText::StaticClass(), TEXT("Text")));
	Canvas->AddChild(
	    WidgetTree->ConstructWidget<USynchronizingWidget>(USynchronizingWidget::StaticClass(), TEXT("Inner")));
}

UControlsWidget::UControlsWidget() : UControlsWidget(*FObjectInitializer::GetCurrent()) {}
UControlsWidget::UControlsWidget(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UControlsWidget::BuildWidgetTree()
{
	UCanvasPanel* Canvas = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Canvas;
	// "CheckBox" and "Slider" must match the names in DeclareBindings, as NativeOnInitialized
	// dereferences both members.
	Canvas->AddChild(WidgetTree->ConstructWidget<UCheckBox>(UCheckBox::StaticClass(), TEXT("CheckBox")));
	Canvas->AddChild(WidgetTree->ConstructWidget<USlider>(USlider::StaticClass(), TEXT("Slider")));
}

void UControlsWidget::DeclareBindings(FWidgetBindings& Bindings)
{
	Bindings.BindWidget(TEXT("CheckBox"), CheckBox);
	Bindings.BindWidget(TEXT("Slider"), Slider);
}

void UControlsWidget::NativeOnInitialized()
{
	// Attached at initialisation, which happens once per widget. NativeConstruct runs again on
	// each visit to the screen and would attach the handlers repeatedly.
	CheckBox->OnCheckStateChanged.AddDynamic(this, &UControlsWidget::CheckBox_OnCheckStateChanged);
	Slider->OnValueChanged.AddDynamic(this, &UControlsWidget::Slider_OnValueChanged);
}

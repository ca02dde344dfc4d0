/*
 * Builds the layouts of the test widgets in code, each a root canvas with children under fixed
 * names. Those names tie the steps together: DeclareBindings must use the very string that
 * BuildWidgetTree gave the child, and the menu then reaches its button through the bound pointer
 * to attach its click handler. The menu also counts clicks and requests for its focus target,
 * which tests can read from outside.
 */
#include "UITestWidgets.h"

#include "Blueprint/WidgetBindings.h"
#include "Components/CanvasPanel.h"
#include "Components/TextBlock.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(UTestButton, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestCheckBox, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestSlider, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestTextButton, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UUnlabelledTextButton, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UButtonlessTextButton, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UFocusTestMenu, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UBaseSkippingFocusTestMenu, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UAccentTestPanel, "/Script/KRAGameTests")

namespace
{
// Returns the canvas already set as the tree's root, so that whatever a caller adds to it belongs
// to the layout.
UCanvasPanel* MakeRootCanvas(UWidgetTree& Tree)
{
	UCanvasPanel* Canvas = Tree.ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	Tree.RootWidget = Canvas;
	return Canvas;
}
} // namespace

// Writes the fields and touches no inner widget, so call it before the button is added to the
// viewport, which is when the values are passed on.
void UTestTextButton::SetDesignTimeValues(const FText& InLabelText, bool bInSilentDisable)
{
	LabelText = InLabelText;
	bSilentDisable = bInSilentDisable;
}

void UTestTextButton::BuildWidgetTree()
{
	UCanvasPanel* Canvas = MakeRootCanvas(*WidgetTree);
	Canvas->AddChild(WidgetTree->ConstructWidget<UTestButton>(UTestButton::StaticClass(), TEXT("Button")));
	Canvas->AddChild(WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Label")));
}

// Leaves out the base version on purpose, since that would add the very label this layout must
// lack.
void UUnlabelledTextButton::BuildWidgetTree()
{
	MakeRootCanvas(*WidgetTree)
	    ->AddChild(WidgetTree->ConstructWidget<UTestButton>(UTestButton::StaticClass(), TEXT("Button")));
}

void UButtonlessTextButton::BuildWidgetTree()
{
	MakeRootCanvas(*WidgetTree)
	    ->AddChild(WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Label")));
}

// Goes down two levels, from the bound text button to the button inside it. OkButton is not
// checked, so it must be bound before this is called.
UWidget* UFocusTestMenu::GetTarget() const
{
	return OkButton->GetButton();
}

void UFocusTestMenu::BuildWidgetTree()
{
	MakeRootCanvas(*WidgetTree)
	    ->AddChild(WidgetTree->ConstructWidget<UTestTextButton>(UTestTextButton::StaticClass(), TEXT("OkButton")));
}

void UFocusTestMenu::DeclareBindings(FWidgetBindings& Bindings)
{
	Super::DeclareBindings(Bindings);
	Bindings.BindWidget(TEXT("OkButton"), OkButton);
}

void UFocusTestMenu::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	// Needs OkButton bound and its inner button found, as neither pointer is checked.
	// Initialization runs once per widget and not at each opening, so a menu opened twice still
	// counts a click once.
	OkButton->GetButton()->OnClicked.AddDynamic(this, &UFocusTestMenu::OkButton_OnClicked);
}

UWidget* UFocusTestMenu::GetDesiredFocusTarget_Implementation() const
{
	// Counts every request, even one answered with null; the counter is mutable because this
	// method is const.
	++NumTargetAsks;
	// The flag is read afresh at each call, so a test can change the answer while the menu is
	// open.
	return bNamesTarget ? GetTarget() : nullptr;
}

void UFocusTestMenu::OkButton_OnClicked()
{
	++NumClicks;
	UGameplayStatics::PlaySound2D(this, ClickSound);
}

// The two colours differ in red, green and blue, so a button and a slider that swapped theirs
// would be noticed.
const FLinearColor UAccentTestPanel::AuthoredButtonColor(0.1f, 0.2f, 0.3f, 1.0f);
const FLinearColor UAccentTestPanel::AuthoredHandleColor(0.4f, 0.5f, 0.6f, 1.0f);

void UAccentTestPanel::BuildWidgetTree()
{
	UCanvasPanel* Canvas = MakeRootCanvas(*WidgetTree);
	UTestButton* NewButton = WidgetTree->ConstructWidget<UTestButton>(UTestButton::StaticClass(), TEXT("Button"));
	NewButton->SetBackgroundColor(AuthoredButtonColor);
	Canvas->AddChild(NewButton);
	// Gets no colour here, unlike its two neighbours, so its mark stays unspecified until an
	// accent colour is applied.
	Canvas->AddChild(WidgetTree->ConstructWidget<UTestCheckBox>(UTestCheckBox::StaticClass(), TEXT("CheckBox")));
	UTestSlider* NewSlider = WidgetTree->ConstructWidget<UTestSlider>(UTestSlider::StaticClass(), TEXT("Slider"));
	NewSlider->SetSliderHandleColor(AuthoredHandleColor);
	Canvas->AddChild(NewSlider);
}

void UAccentTestPanel::DeclareBindings(FWidgetBindings& Bindings)
{
	Super::DeclareBindings(Bindings);
	Bindings.BindWidget(TEXT("Button"), Button);
	Bindings.BindWidget(TEXT("CheckBox"), CheckBox);
	Bindings.BindWidget(TEXT("Slider"), Slider);
}

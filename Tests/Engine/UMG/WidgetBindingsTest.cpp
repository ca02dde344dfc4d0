/*
 * Checks how a layout's members are tied to the widgets and animations of its tree, and what the
 * tree finds, names and constructs. Each test creates a ULayoutWidget through the fixture and
 * compares its bound members with lookups by name in its WidgetTree. None of them puts the layout
 * on a screen, so binding must already be done when creation returns.
 */
#include "Animation/WidgetAnimation.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "WidgetTestWorld.h"

namespace
{
class FWidgetBindingsTest : public FWidgetTest
{
};

// Bound is what the member holds and Expected is what a lookup gives. Both are plain UObject
// pointers so that widgets and animations fit in one table.
struct FBindingCase
{
	const char* Name;
	const UObject* Bound;
	const UObject* Expected;
};

TEST_F(FWidgetBindingsTest, SubWidgetsBindByNameAndKindOrStayNull)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	UWidgetTree* Tree = Layout->WidgetTree;
	const FBindingCase Cases[] = {
	    {"root panel", Layout->Root.Get(), Tree->RootWidget.Get()},
	    {"nested user widget", Layout->Inner.Get(), Tree->FindWidget(TEXT("Inner"))},
	    {"button", Layout->Button.Get(), Tree->FindWidget(TEXT("Button"))},
	    {"text", Layout->Label.Get(), Tree->FindWidget(TEXT("Label"))},
	    {"name the layout lacks", Layout->Image_Missing.Get(), nullptr},
	    {"name of a widget of another kind", Layout->LabelAsImage.Get(), nullptr},
	    {"animation", Layout->Anim_Fade.Get(), Layout->GetAnimationFromName(TEXT("Anim_Fade"))},
	    {"animation the layout lacks", Layout->Anim_Missing.Get(), nullptr},
	};
	for (const FBindingCase& Case : Cases)
	{
		EXPECT_EQ(Case.Bound, Case.Expected) << Case.Name;
	}
	// The table would also pass with null on both sides, so the button, the text and the animation
	// are checked here to be really there.
	EXPECT_TRUE(Layout->Button->IsA<UButton>());
	EXPECT_TRUE(Layout->Label->IsA<UTextBlock>());
	EXPECT_EQ(Layout->Label->GetParent(), Layout->Root);
	EXPECT_NE(Layout->Anim_Fade, nullptr);
}

TEST_F(FWidgetBindingsTest, ALayoutFindsItsOwnWidgetsNotThoseOfNestedLayouts)
{
	ULayoutWidget* Outer = Create<ULayoutWidget>(TEXT("Outer"));
	// Nested is created with Outer as its owner but joins Outer's tree only when it is added to a
	// panel.
	ULayoutWidget* Nested = CreateWidget<ULayoutWidget>(Outer, ULayoutWidget::StaticClass(), TEXT("Nested"));
	Outer->Root->AddChild(Nested);
	EXPECT_EQ(Outer->GetWidgetFromName(TEXT("Nested")), Nested);
	EXPECT_EQ(Outer->GetWidgetFromName(TEXT("Button")), Outer->Button);
	EXPECT_NE(Outer->Button, Nested->Button);
	// The five are the root, Inner, Button, Label and Nested. The widgets inside Nested and Inner
	// belong to their own trees and are not counted.
	EXPECT_EQ(Outer->WidgetTree->GetAllWidgets().Num(), 5);
	// A widget in a panel is held by that panel, while the root of a tree is held by the user
	// widget owning the tree.
	EXPECT_EQ(Nested->GetHolder(), Outer->Root);
	EXPECT_EQ(Nested->Root->GetHolder(), Nested);
	EXPECT_EQ(Outer->Root->GetHolder(), Outer);
}

TEST_F(FWidgetBindingsTest, AWidgetNameAskedForTwiceInOneLayoutIsMadeUnique)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	UTextBlock* Second = Layout->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Label"));
	// The name Label is taken by the bound text, so the newcomer gets a suffix and the existing
	// binding stays as it was.
	EXPECT_EQ(Second->GetName(), TEXT("Label_1"));
	Layout->Root->AddChild(Second);
	EXPECT_EQ(Layout->GetWidgetFromName(TEXT("Label")), Layout->Label);
	EXPECT_EQ(Layout->GetWidgetFromName(TEXT("Label_1")), Second);
}

TEST_F(FWidgetBindingsTest, ALayoutConstructsOnlyConcreteWidgetsOfTheAskedKind)
{
	UWidgetTree* Tree = Create<ULayoutWidget>(TEXT("Hud"))->WidgetTree;
	// The template argument is the kind asked for and the parameter the class to build. Null is
	// returned for no class, for an abstract class, for a widget of another kind and for a class
	// that is no widget at all.
	EXPECT_EQ(Tree->ConstructWidget<UWidget>(nullptr), nullptr);
	EXPECT_EQ(Tree->ConstructWidget<UPanelWidget>(UPanelWidget::StaticClass()), nullptr);
	EXPECT_EQ(Tree->ConstructWidget<UButton>(UTextBlock::StaticClass()), nullptr);
	EXPECT_EQ(Tree->ConstructWidget<UWidget>(UWidgetTree::StaticClass()), nullptr);
	EXPECT_NE(Tree->ConstructWidget<UWidget>(UTextBlock::StaticClass()), nullptr);
}
} // namespace

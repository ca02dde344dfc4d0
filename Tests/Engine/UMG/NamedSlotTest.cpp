#include "Components/CanvasPanel.h"
#include "Components/NamedSlot.h"
#include "UMGTestWidgets.h"
#include "WidgetTestWorld.h"

// A named slot holds one widget at a time: new content replaces the old, which goes off the screen.
class FNamedSlotTest : public FWidgetTest
{
};

TEST_F(FNamedSlotTest, HoldsOneWidgetThatNewContentReplaces)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	UNamedSlot* Slot = NewObject<UNamedSlot>(Layout->WidgetTree);
	Layout->Root->AddChild(Slot);
	Layout->AddToViewport();
	ULoggingWidget* First = CreateWidget<ULoggingWidget>(Layout, ULoggingWidget::StaticClass(), TEXT("First"));
	ULoggingWidget* Second = CreateWidget<ULoggingWidget>(Layout, ULoggingWidget::StaticClass(), TEXT("Second"));
	EXPECT_EQ(Slot->GetContent(), nullptr);

	GWidgetLog.Empty();
	Slot->SetContent(First);
	EXPECT_EQ(Slot->GetContent(), First);
	EXPECT_EQ(First->GetParent(), Slot);
	// The same content again is left where it is.
	Slot->SetContent(First);
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("First:PreConstruct"), TEXT("First:Construct")}));

	GWidgetLog.Empty();
	Slot->SetContent(Second);
	EXPECT_EQ(Slot->GetContent(), Second);
	EXPECT_EQ(Slot->GetChildrenCount(), 1);
	EXPECT_FALSE(First->IsOnScreen());
	EXPECT_EQ(GWidgetLog,
	          (TArray<FString>{TEXT("First:Destruct"), TEXT("Second:PreConstruct"), TEXT("Second:Construct")}));

	GWidgetLog.Empty();
	Slot->SetContent(nullptr);
	EXPECT_EQ(Slot->GetContent(), nullptr);
	EXPECT_EQ(Slot->GetChildrenCount(), 0);
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Second:Destruct")}));
}

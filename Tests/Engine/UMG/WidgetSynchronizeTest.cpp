/*
 * Checks when widgets are synchronised and constructed: on being put on a screen, again on every
 * return to one, and singly when added to a panel already shown. The layout's widgets write to
 * GWidgetLog, and the tests compare that log with an exact sequence.
 */
#include "Components/CanvasPanel.h"
#include "WidgetTestWorld.h"

namespace
{
class FWidgetSynchronizeTest : public FWidgetTest
{
protected:
	FWidgetSynchronizeTest() : Layout(Create<USynchronizingLayoutWidget>(TEXT("Menu"))) { GWidgetLog.Empty(); }

	USynchronizingLayoutWidget* Layout;
};

// Inner is completely built before Menu begins, and each of the two goes through Synchronize,
// PreConstruct and Construct in that order. The plain text is just synchronised.
const TArray<FString> BuildLog = {TEXT("Text:Synchronize"), TEXT("Inner:Synchronize"), TEXT("Inner:PreConstruct"),
                                  TEXT("Inner:Construct"),  TEXT("Menu:Synchronize"),  TEXT("Menu:PreConstruct"),
                                  TEXT("Menu:Construct")};

TEST_F(FWidgetSynchronizeTest, ATreeIsSynchronisedInsideOutEachTimeItIsBuiltOnAScreen)
{
	EXPECT_EQ(GWidgetLog, TArray<FString>()) << "creation builds nothing yet";

	Layout->AddToPlayerScreen();
	EXPECT_EQ(GWidgetLog, BuildLog);

	Layout->RemoveFromParent();
	GWidgetLog.Empty();
	Layout->AddToViewport();
	EXPECT_EQ(GWidgetLog, BuildLog) << "a second visit builds the tree again";
}

TEST_F(FWidgetSynchronizeTest, AWidgetPutIntoAPanelIsSynchronisedOnlyWhenThePanelIsOnAScreen)
{
	UCanvasPanel* Canvas = Cast<UCanvasPanel>(Layout->GetRootWidget());
	USynchronizingText* Extra =
	    Layout->WidgetTree->ConstructWidget<USynchronizingText>(USynchronizingText::StaticClass(), TEXT("Extra"));

	Canvas->AddChild(Extra);
	EXPECT_EQ(GWidgetLog, TArray<FString>());

	Layout->AddToPlayerScreen();
	// Extra was synchronised along with the whole tree, so it is taken out and the log emptied.
	// Adding it again then shows that a live panel synchronises the newcomer alone and not its
	// siblings.
	Canvas->RemoveChild(Extra);
	GWidgetLog.Empty();
	Canvas->AddChild(Extra);
	EXPECT_EQ(GWidgetLog, TArray<FString>{TEXT("Extra:Synchronize")});
}
} // namespace

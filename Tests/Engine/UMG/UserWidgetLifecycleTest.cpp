/*
 * Checks when a user widget is initialised, constructed and destructed, and in what order relative
 * to its nested widgets. The widgets add their calls to the shared GWidgetLog, and the tests
 * compare the whole list, so a missing, extra or misplaced call fails. Most tests empty the log
 * after their setup to leave out the entries from creation. The cases run from single widgets
 * through panels to world teardown and garbage collection.
 */
#include "Components/CanvasPanel.h"
#include "Components/VerticalBox.h"
#include "GameFramework/Actor.h"
#include "WidgetTestWorld.h"

namespace
{
class FUserWidgetLifecycleTest : public FWidgetTest
{
};

// Takes a widget off the screen when it ends play, as a character does with its HUD.
class AWidgetRemovingActor : public AActor
{
	DECLARE_CLASS_BODY(AWidgetRemovingActor, AActor)

public:
	void EndPlay(EEndPlayReason::Type Reason) override
	{
		// The entry is written before the widget is removed, so the log shows "EndPlay" ahead of
		// the widget's "Destruct".
		Super::EndPlay(Reason);
		GWidgetLog.Add(TEXT("EndPlay"));
		if (Widget)
		{
			Widget->RemoveFromParent();
		}
	}

	TObjectPtr<UUserWidget> Widget;
};
IMPLEMENT_CLASS(AWidgetRemovingActor, "/Script/UMGTests")

TEST_F(FUserWidgetLifecycleTest, CreationInitialisesOnceNestedWidgetsFirstWithTheirBindingsInPlace)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	// The log is not emptied first, so this also needs the fixture to hand over an empty one.
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Inner:Initialized"), TEXT("Hud:Initialized")}));
	EXPECT_TRUE(Layout->bInnerBoundAtInitialize);
}

TEST_F(FUserWidgetLifecycleTest, AddingConstructsNestedWidgetsFirstAndRemovingDestructsOuterFirst)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	GWidgetLog.Empty();
	Layout->AddToPlayerScreen();
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Inner:PreConstruct"), TEXT("Inner:Construct"),
	                                       TEXT("Hud:PreConstruct"), TEXT("Hud:Construct")}));
	GWidgetLog.Empty();
	Layout->RemoveFromParent();
	// The reverse of construction, where the nested widget came first: here the outer widget is
	// told while Inner has not yet been destructed.
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Hud:Destruct"), TEXT("Inner:Destruct")}));
	EXPECT_FALSE(Layout->IsInViewport());
}

struct FScreenCallsCase
{
	const char* Name;
	TFunction<void(UUserWidget&)> Calls;
	TArray<FString> Log;
};

TEST_F(FUserWidgetLifecycleTest, EachVisitToTheScreenConstructsOnceAndDestructsOnce)
{
	// In the second case the repeated add, though made through another call with another order,
	// brings no second construct, and the repeated removal no second destruct.
	const FScreenCallsCase Cases[] = {
	    {"removed without being added", [](UUserWidget& Widget) { Widget.RemoveFromParent(); }, {}},
	    {"added twice, removed twice",
	     [](UUserWidget& Widget)
	     {
		     Widget.AddToViewport();
		     Widget.AddToPlayerScreen(3);
		     Widget.RemoveFromParent();
		     Widget.RemoveFromParent();
	     },
	     {TEXT("W:PreConstruct"), TEXT("W:Construct"), TEXT("W:Destruct")}},
	    {"added, removed and added again",
	     [](UUserWidget& Widget)
	     {
		     Widget.AddToViewport();
		     Widget.RemoveFromParent();
		     Widget.AddToViewport();
	     },
	     {TEXT("W:PreConstruct"), TEXT("W:Construct"), TEXT("W:Destruct"), TEXT("W:PreConstruct"),
	      TEXT("W:Construct")}},
	};
	for (const FScreenCallsCase& Case : Cases)
	{
		// Each case gets a new widget under the same name, which the expected entries spell out as
		// "W:".
		ULoggingWidget* Widget = Create(TEXT("W"));
		GWidgetLog.Empty();
		Case.Calls(*Widget);
		EXPECT_EQ(GWidgetLog, Case.Log) << Case.Name;
		// The third case leaves its widget on the screen. Taking it off and collecting it frees
		// the name "W"; otherwise the next widget would be called "W_1" and its log would not
		// match.
		Widget->RemoveFromParent();
		Widget->MarkPendingKill();
		CollectGarbage();
	}
}

TEST_F(FUserWidgetLifecycleTest, AWidgetThatLeavesTheScreenWhileConstructingIsDestructedOnce)
{
	USelfRemovingWidget* Widget = Create<USelfRemovingWidget>(TEXT("Fader"));
	GWidgetLog.Empty();
	Widget->AddToViewport();
	EXPECT_EQ(GWidgetLog,
	          (TArray<FString>{TEXT("Fader:PreConstruct"), TEXT("Fader:Construct"), TEXT("Fader:Destruct")}));
	EXPECT_FALSE(Widget->IsInViewport());
}

TEST_F(FUserWidgetLifecycleTest, AddingToPlayerScreenNeedsAnOwningPlayer)
{
	// A widget created for a world has no owning player. Adding it to a player's screen then
	// answers false and constructs nothing, and the same widget is accepted once it is given a
	// player.
	ULoggingWidget* Widget = CreateWidget<ULoggingWidget>(GetWorld(), ULoggingWidget::StaticClass(), TEXT("W"));
	GWidgetLog.Empty();
	EXPECT_FALSE(Widget->AddToPlayerScreen());
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_TRUE(GWidgetLog.IsEmpty());
	Widget->SetOwningPlayer(Player);
	EXPECT_TRUE(Widget->AddToPlayerScreen());
	EXPECT_TRUE(Widget->IsInViewport());
}

TEST_F(FUserWidgetLifecycleTest, APanelOnTheScreenConstructsWhatComesInAndDestructsWhatGoesOut)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	ULoggingWidget* Blip = CreateWidget<ULoggingWidget>(Layout, ULoggingWidget::StaticClass(), TEXT("Blip"));
	// Added before the layout is shown, so Blip is constructed along with it and those entries are
	// cleared below.
	Layout->Root->AddChild(Blip);
	Layout->AddToViewport();
	GWidgetLog.Empty();

	UVerticalBox* Box = NewObject<UVerticalBox>(Layout->WidgetTree);
	Layout->Root->AddChild(Box);
	// Blip is still a child of Root here. Adding it to the box is expected to take it out of Root
	// without a separate RemoveChild.
	Box->AddChildToVerticalBox(Blip);
	// Moving from one panel to another on the same screen is leaving and arriving.
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Blip:Destruct"), TEXT("Blip:PreConstruct"), TEXT("Blip:Construct")}));
	EXPECT_EQ(Blip->GetParent(), Box);
	EXPECT_FALSE(Layout->Root->HasChild(Blip));

	GWidgetLog.Empty();
	// Blip stays a child of the box but leaves the screen with it, so being destructed does not
	// require losing its parent.
	Layout->Root->RemoveChild(Box);
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Blip:Destruct")}));
	EXPECT_FALSE(Blip->IsOnScreen());

	GWidgetLog.Empty();
	// The box is off the screen by now, so letting go of Blip logs nothing, and the expected list
	// starts with Blip's return to Root.
	Box->ClearChildren();
	Layout->Root->AddChild(Blip);
	// After the outer widget, the children go in the order they were added: Inner from
	// BuildWidgetTree, then Blip.
	Layout->RemoveFromParent();
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Blip:PreConstruct"), TEXT("Blip:Construct"), TEXT("Hud:Destruct"),
	                                       TEXT("Inner:Destruct"), TEXT("Blip:Destruct")}));
}

TEST_F(FUserWidgetLifecycleTest, APanelRefusesWhatWouldHoldIt)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Hud"));
	UCanvasPanel* Inside = NewObject<UCanvasPanel>(Layout->WidgetTree);
	Layout->Root->AddChild(Inside);
	// Root holds Inside, Layout holds Root, and the third call offers the panel to itself. Each
	// would close a loop in the tree, so AddChild gives null and the existing parent stays.
	EXPECT_EQ(Inside->AddChild(Layout->Root), nullptr);
	EXPECT_EQ(Inside->AddChild(Layout), nullptr);
	EXPECT_EQ(Inside->AddChild(Inside), nullptr);
	EXPECT_EQ(Inside->GetParent(), Layout->Root);
}

TEST_F(FUserWidgetLifecycleTest, TeardownDestructsEveryConstructedWidgetAfterEndPlayAndNoOtherOnce)
{
	ULayoutWidget* Hud = Create<ULayoutWidget>(TEXT("Hud"));
	ULoggingWidget* Menu = Create(TEXT("Menu"));
	// Never put on a screen, so it must not appear in the teardown log.
	Create(TEXT("NeverShown"));
	ULoggingWidget* Shown = Create(TEXT("ShownAndRemoved"));
	Hud->AddToPlayerScreen(0);
	Menu->AddToPlayerScreen(1);
	Shown->AddToViewport();
	Shown->RemoveFromParent();
	AWidgetRemovingActor* Actor = GetWorld()->SpawnActor<AWidgetRemovingActor>(AWidgetRemovingActor::StaticClass());
	// The actor removes Menu during EndPlay, so Menu is destructed before Hud. Teardown must then
	// not destruct it a second time.
	Actor->Widget = Menu;
	GWidgetLog.Empty();

	GetWorld()->TearDown(EEndPlayReason::Quit);
	EXPECT_EQ(GWidgetLog,
	          (TArray<FString>{TEXT("EndPlay"), TEXT("Menu:Destruct"), TEXT("Hud:Destruct"), TEXT("Inner:Destruct")}));
	EXPECT_FALSE(Hud->IsInViewport());
}

TEST_F(FUserWidgetLifecycleTest, FreeingAWidgetOffTheScreenTellsItNothing)
{
	// Covers both ways of being off the screen: never constructed, and already destructed. Neither
	// may log a "Destruct" when collected.
	ULayoutWidget* NeverShown = Create<ULayoutWidget>(TEXT("NeverShown"));
	ULoggingWidget* Removed = Create(TEXT("Removed"));
	Removed->AddToViewport();
	Removed->RemoveFromParent();
	GWidgetLog.Empty();
	NeverShown->MarkPendingKill();
	Removed->MarkPendingKill();
	CollectGarbage();
	EXPECT_TRUE(GWidgetLog.IsEmpty());
}

TEST_F(FUserWidgetLifecycleTest, AWidgetFreedOnTheScreenIsDestructedFirst)
{
	ULoggingWidget* Widget =
	    CreateWidget<ULoggingWidget>(TestWorld.GameInstance, ULoggingWidget::StaticClass(), TEXT("Orphan"));
	Widget->AddToViewport();
	GWidgetLog.Empty();
	// RemoveFromParent is not called here, so the single "Destruct" has to come from freeing the
	// widget while it is still on the screen.
	Widget->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Orphan:Destruct")}));
}
} // namespace

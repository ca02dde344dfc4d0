/*
 * Checks when widgets tick, with which time step, and in what order within the frame. The tests
 * put widgets on the screen, step the world and read the deltas each widget has gathered in
 * TickDeltas, or the shared GWidgetLog where order matters. The fixture adds world settings, which
 * are needed to dilate time.
 */
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"
#include "WidgetTestWorld.h"

namespace
{
class FWidgetTickTest : public FWidgetTest
{
protected:
	FWidgetTickTest()
	{
		Settings = Cast<AWorldSettings>(GetWorld()->PlaceActor(AWorldSettings::StaticClass(), FTransform::Identity));
		GetWorld()->SetWorldSettings(Settings);
	}

	AWorldSettings* Settings = nullptr;
};

// Writes a line to the widget log on each tick, so that actor ticks and widget ticks can be
// compared in one sequence.
class ATickLoggingActor : public AActor
{
	DECLARE_CLASS_BODY(ATickLoggingActor, AActor)

public:
	ATickLoggingActor() : ATickLoggingActor(*FObjectInitializer::GetCurrent()) {}
	explicit ATickLoggingActor(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		// Without this the engine does not register the actor's tick and the log would show no
		// actor at all.
		PrimaryActorTick.bCanEverTick = true;
	}
	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		GWidgetLog.Add(TEXT("Actor:Tick"));
	}
};
IMPLEMENT_CLASS(ATickLoggingActor, "/Script/UMGTests")

TEST_F(FWidgetTickTest, WidgetsTickWithTheUndilatedStepAlsoWhilePaused)
{
	ULayoutWidget* Hud = Create<ULayoutWidget>(TEXT("Hud"));
	Hud->AddToPlayerScreen();
	Settings->SetTimeDilation(0.25f);
	TestWorld.StepFrames(2);
	Player->SetPause(true);
	TestWorld.StepFrames(2);

	// One full step for each of the four frames, although time ran at a quarter of its speed and
	// the last two frames were paused.
	const TArray<float> Expected{FTestWorld::FrameStep, FTestWorld::FrameStep, FTestWorld::FrameStep,
	                             FTestWorld::FrameStep};
	EXPECT_EQ(Hud->TickDeltas, Expected);
	EXPECT_EQ(Hud->Inner->TickDeltas, Expected);
	// World time does follow both: the two paused frames add nothing and the other two add a
	// quarter of a step each, half a step in all.
	EXPECT_FLOAT_EQ(GetWorld()->GetTimeSeconds(), 2.0f * 0.25f * FTestWorld::FrameStep);
}

TEST_F(FWidgetTickTest, WidgetsTickLastInTheFrameAfterActorsAndTimers)
{
	GetWorld()->SpawnActor<ATickLoggingActor>(ATickLoggingActor::StaticClass());
	FTimerHandle Handle;
	GetWorld()->GetTimerManager().SetTimer(
	    Handle, [] { GWidgetLog.Add(TEXT("Timer")); }, 0.5f * FTestWorld::FrameStep, false);
	ULoggingWidget* Widget = Create(TEXT("Hud"));
	Widget->TickAction = [] { GWidgetLog.Add(TEXT("Hud:Tick")); };
	Widget->AddToViewport();
	// Drops what the widget logged while being put on the screen, leaving only the entries of the
	// two frames.
	GWidgetLog.Empty();
	// The timer starts counting in the first frame's timer phase and fires in the second's.
	TestWorld.StepFrames(2);
	EXPECT_EQ(GWidgetLog, (TArray<FString>{TEXT("Actor:Tick"), TEXT("Hud:Tick"), TEXT("Actor:Tick"), TEXT("Timer"),
	                                       TEXT("Hud:Tick")}));
}

// The ticking widget sits inside the panel, so its own visibility and the panel's both decide
// whether it is drawn.
struct FVisibilityCase
{
	ESlateVisibility OwnVisibility;
	ESlateVisibility PanelVisibility;
	bool bTicks;
};

TEST_F(FWidgetTickTest, OnlyDrawnWidgetsTick)
{
	// The hit-test variants are still drawn and therefore tick. Hidden and Collapsed stop the
	// ticks equally, whether set on the widget or on the panel around it.
	const FVisibilityCase Cases[] = {
	    {ESlateVisibility::Visible, ESlateVisibility::Visible, true},
	    {ESlateVisibility::HitTestInvisible, ESlateVisibility::SelfHitTestInvisible, true},
	    {ESlateVisibility::Hidden, ESlateVisibility::Visible, false},
	    {ESlateVisibility::Collapsed, ESlateVisibility::Visible, false},
	    {ESlateVisibility::Visible, ESlateVisibility::Collapsed, false},
	    {ESlateVisibility::Visible, ESlateVisibility::Hidden, false},
	};
	for (const FVisibilityCase& Case : Cases)
	{
		// A new layout for each case starts with empty TickDeltas, so one frame gives a count of
		// exactly 1 or 0.
		ULayoutWidget* Hud = Create<ULayoutWidget>(TEXT("Hud"));
		Hud->AddToViewport();
		Hud->Inner->SetVisibility(Case.OwnVisibility);
		Hud->Root->SetVisibility(Case.PanelVisibility);
		TestWorld.StepFrames(1);
		EXPECT_EQ(Hud->Inner->TickDeltas.Num(), Case.bTicks ? 1 : 0)
		    << static_cast<int>(Case.OwnVisibility) << " in " << static_cast<int>(Case.PanelVisibility);
		Hud->RemoveFromParent();
	}
}

TEST_F(FWidgetTickTest, WidgetsOffTheScreenDoNotTick)
{
	ULoggingWidget* Created = Create(TEXT("Created"));
	ULoggingWidget* Removed = Create(TEXT("Removed"));
	Removed->AddToViewport();
	TestWorld.StepFrames(1);
	Removed->RemoveFromParent();
	TestWorld.StepFrames(2);
	EXPECT_TRUE(Created->TickDeltas.IsEmpty());
	// The single delta comes from the frame before the removal; the two later frames add none.
	EXPECT_EQ(Removed->TickDeltas.Num(), 1);
}

TEST_F(FWidgetTickTest, TheFramesTickListIsFixedBeforeAnyoneTicks)
{
	ULoggingWidget* Lower = Create(TEXT("Lower"));
	ULoggingWidget* Upper = Create(TEXT("Upper"));
	ULoggingWidget* Late = Create(TEXT("Late"));
	Lower->AddToViewport(0);
	Upper->AddToViewport(1);
	// Lower has the lowest Z order and ticks first, so its action changes the screen while the
	// frame's ticks are under way. Upper is on the list but is off the screen when its turn comes
	// and gets no tick. Late is on the screen by then but not on the list, so it waits for the
	// next frame.
	Lower->TickAction = [Upper, Late]
	{
		Upper->RemoveFromParent();
		Late->AddToViewport(2);
	};
	TestWorld.StepFrames(1);
	EXPECT_EQ(Lower->TickDeltas.Num(), 1);
	EXPECT_TRUE(Upper->TickDeltas.IsEmpty());
	EXPECT_TRUE(Late->TickDeltas.IsEmpty());
	// The action would otherwise run again in the second frame and repeat its changes to the
	// screen.
	Lower->TickAction = nullptr;
	TestWorld.StepFrames(1);
	EXPECT_EQ(Late->TickDeltas.Num(), 1);
}

TEST_F(FWidgetTickTest, AWidgetTicksOnTheScreenOfItsOwnWorldOnly)
{
	FTestWorld Other(TEXT("/Game/Tests/OtherWidgetWorld"));
	ULoggingWidget* Widget = Create(TEXT("Hud"));
	Widget->AddToViewport();
	// Both worlds exist at once, and stepping the other one three times must not reach a widget
	// that is on this world's screen.
	Other.StepFrames(3);
	EXPECT_TRUE(Widget->TickDeltas.IsEmpty());
	TestWorld.StepFrames(1);
	EXPECT_EQ(Widget->TickDeltas.Num(), 1);
}
} // namespace

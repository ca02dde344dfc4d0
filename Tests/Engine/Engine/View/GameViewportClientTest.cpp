/*
 * Drives the game viewport client inside a running test engine and checks which client class the
 * engine creates, when a size or scale change raises the resize event, and what focus loss and
 * ignored input do to the player. A client subclass counts focus calls and a listener object
 * collects resize events, so the tests compare recorded calls with expected ones. The fixture
 * starts the engine first, then binds the listener to the static event, and unbinds it before the
 * engine goes down. The aspect ratio cases need no engine and build a bare viewport.
 */
#include "Engine/GameViewportClient.h"
#include "Engine/Engine/Input/PlayerInputTestWorld.h"
#include "Engine/Viewport.h"
#include "Input/InputSettings.h"

#include <cmath>
#include <limits>

class UViewportTestClient : public UGameViewportClient
{
	DECLARE_CLASS_BODY(UViewportTestClient, UGameViewportClient)

public:
	// Dereferences the current initializer, so one has to be active when this constructor runs.
	UViewportTestClient() : UViewportTestClient(*FObjectInitializer::GetCurrent()) {}
	explicit UViewportTestClient(const FObjectInitializer& Initializer) : Super(Initializer) {}

	// The base handler runs before the count rises, so the engine's own focus handling stays in
	// force under test.
	void LostFocus(FViewport* InViewport) override
	{
		Super::LostFocus(InViewport);
		++NumLostFocus;
	}
	void ReceivedFocus(FViewport* InViewport) override
	{
		Super::ReceivedFocus(InViewport);
		++NumReceivedFocus;
	}

	// Counts start at zero with the client and are not reset between steps, so the tests compare
	// running totals.
	int32 NumLostFocus = 0;
	int32 NumReceivedFocus = 0;
};

// Hears the engine's resize event as a game object would.
class UViewportResizeListener : public UObject
{
	DECLARE_CLASS_BODY(UViewportResizeListener, UObject)

public:
	void HandleViewportResized(FViewport* Viewport, uint32) { Resized.Add(Viewport); }

	// One entry per event, in order, with repeats kept, so its length is the number of resizes
	// heard.
	TArray<FViewport*> Resized;
};

IMPLEMENT_CLASS(UViewportTestClient, "/Script/EngineTests")
IMPLEMENT_CLASS(UViewportResizeListener, "/Script/EngineTests")

namespace
{
class GameViewportClientTest : public FPlayerInputTestWorld
{
protected:
	// Makes the engine create the counting client, which the cast in SetUp relies on.
	UClass* GetViewportClientClass() const override { return UViewportTestClient::StaticClass(); }
	void SetUp() override
	{
		FPlayerInputTestWorld::SetUp();
		Client = Cast<UViewportTestClient>(Engine->GameViewport.Get());
		ASSERT_NE(Client, nullptr);
		ASSERT_NE(Client->Viewport, nullptr);
		Listener = NewObject<UViewportResizeListener>();
		// Bound after the engine has started, so resizes raised during start-up are not in the
		// list and the tests count from zero.
		FViewport::ViewportResizedEvent.AddUObject(Listener, &UViewportResizeListener::HandleViewportResized);
	}
	void TearDown() override
	{
		// The event is static and outlives this fixture, so the binding has to be removed here or
		// it would carry over into later tests.
		FViewport::ViewportResizedEvent.RemoveAll(Listener);
		FPlayerInputTestWorld::TearDown();
	}

	UViewportTestClient* Client = nullptr;
	UViewportResizeListener* Listener = nullptr;
};

struct FClientClassCase
{
	const char* Name;
	// Held as functions, so StaticClass is called while a test runs and not while the parameter
	// table is built. Null stands for a setting left unset.
	UClass* (*Configured)();
	UClass* (*Expected)();
};

class GameViewportClientClassTest : public FPlayerInputTestWorld, public ::testing::WithParamInterface<FClientClassCase>
{
protected:
	UClass* GetViewportClientClass() const override
	{
		return GetParam().Configured ? GetParam().Configured() : nullptr;
	}
};

TEST_P(GameViewportClientClassTest, EngineMakesAClientOfTheConfiguredClassForTheCurrentWorld)
{
	const UGameViewportClient* Client = Engine->GameViewport.Get();
	ASSERT_NE(Client, nullptr);
	EXPECT_EQ(Client->GetClass(), GetParam().Expected());
	EXPECT_EQ(Client->GetWorld(), GetWorld());
	ASSERT_NE(Client->Viewport, nullptr);
	EXPECT_EQ(Client->Viewport->GetSizeXY(), FIntPoint(1920, 1080));
	EXPECT_FLOAT_EQ(Client->GetDPIScale(), 1.0f);
	// The client survives a level reload as the same object, but it has to report the new world
	// afterwards.
	ReloadLevel();
	EXPECT_EQ(Engine->GameViewport.Get(), Client);
	EXPECT_EQ(Client->GetWorld(), GetWorld());
}

// An unset class and a class that is no viewport client both end in the plain UGameViewportClient;
// a real subclass is used as it is.
INSTANTIATE_TEST_SUITE_P(Classes, GameViewportClientClassTest,
                         ::testing::Values(FClientClassCase{"Unset", nullptr, &UGameViewportClient::StaticClass},
                                           FClientClassCase{"Subclass", &UViewportTestClient::StaticClass,
                                                            &UViewportTestClient::StaticClass},
                                           FClientClassCase{"NotAViewportClient", &UInputSettings::StaticClass,
                                                            &UGameViewportClient::StaticClass}),
                         [](const ::testing::TestParamInfo<FClientClassCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(GameViewportClientTest, ResizeRaisesTheEventOnlyWhenTheSizeChanges)
{
	FViewport* Viewport = Client->Viewport;
	Viewport->SetSize(1280, 720);
	// Same size as before, so this call must add no second entry to the list.
	Viewport->SetSize(1280, 720);
	EXPECT_EQ(Listener->Resized, TArray<FViewport*>{Viewport});
	int32 SizeX = 0;
	int32 SizeY = 0;
	Controller()->GetViewportSize(SizeX, SizeY);
	EXPECT_EQ(FIntPoint(SizeX, SizeY), FIntPoint(1280, 720));
	FVector2D Size;
	Client->GetViewportSize(Size);
	EXPECT_EQ(Size, FVector2D(1280.0f, 720.0f));

	// A negative width is clamped to 0 while the height is kept, giving 0 by 10. That differs from
	// 1280 by 720, so it counts as the second resize.
	Viewport->SetSize(-5, 10);
	EXPECT_EQ(Viewport->GetSizeXY(), FIntPoint(0, 10));
	EXPECT_EQ(Listener->Resized.Num(), 2);
}

struct FAspectCase
{
	const char* Name;
	FIntPoint Size;
	float Expected;
};

class ViewportAspectTest : public ::testing::TestWithParam<FAspectCase>
{
};

TEST_P(ViewportAspectTest, AspectRatioIsFiniteForEverySize)
{
	// Built with no client, since the ratio depends on the size alone.
	FViewport Viewport(nullptr, GetParam().Size);
	const float Aspect = Viewport.GetDesiredAspectRatio();
	EXPECT_TRUE(std::isfinite(Aspect));
	EXPECT_NEAR(Aspect, GetParam().Expected, 1e-5f);
}

// A size with a zero side gives 1 instead of a quotient: 1920 by 0 would otherwise divide by zero,
// and 0 by 1080 would give a ratio of 0. Ordinary sizes give width over height, as 600 / 800 =
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ViewportAspectTest,
    ::testing::Values(FAspectCase{"Wide", FIntPoint(1920, 1080), 1920.0f / 1080.0f},
                      FAspectCase{"Tall", FIntPoint(600, 800), 0.75f}, FAspectCase{"NoWidth", FIntPoint(0, 1080), 1.0f},
                      FAspectCase{"NoHeight", FIntPoint(1920, 0), 1.0f}, FAspectCase{"Nothing", FIntPoint(0, 0), 1.0f}),
    [](const ::testing::TestParamInfo<FAspectCase>& Info) { return std::string(Info.param.Name); });

TEST_F(GameViewportClientTest, DPIScaleStaysAPositiveNumber)
{
	struct FScaleStep
	{
		float Requested;
		bool bAccepted;
		float Expected;
		int32 NumResizeEvents;
	};
	// The steps run in order on one client, and the event count is cumulative. Zero, negative, NaN
	// and infinite requests are refused and leave 1.5 in place. Asking for 1.5 again is accepted
	// but raises no event, so only the final 0.5 brings the count to 2.
	const FScaleStep Steps[] = {
	    {1.5f, true, 1.5f, 1},
	    {0.0f, false, 1.5f, 1},
	    {-2.0f, false, 1.5f, 1},
	    {std::numeric_limits<float>::quiet_NaN(), false, 1.5f, 1},
	    {std::numeric_limits<float>::infinity(), false, 1.5f, 1},
	    {1.5f, true, 1.5f, 1},
	    {0.5f, true, 0.5f, 2},
	};
	for (const FScaleStep& Step : Steps)
	{
		EXPECT_EQ(Client->SetDPIScale(Step.Requested), Step.bAccepted) << Step.Requested;
		EXPECT_FLOAT_EQ(Client->GetDPIScale(), Step.Expected) << Step.Requested;
		EXPECT_EQ(Listener->Resized.Num(), Step.NumResizeEvents) << Step.Requested;
	}
}

TEST_F(GameViewportClientTest, LosingFocusTellsTheClientOnceAndLetsGoOfHeldKeys)
{
	Device->PressKey(EKeys::SpaceBar);
	RunFrame();
	Client->Viewport->SetFocus(false);
	// Focus is already gone, so the client must not be told again.
	Client->Viewport->SetFocus(false);
	EXPECT_EQ(Client->NumLostFocus, 1);
	EXPECT_EQ(Client->NumReceivedFocus, 0);
	// No key release is sent by the device; the logged release comes from losing focus and reaches
	// the pawn in this frame.
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed", "Jump released"}));

	Client->Viewport->SetFocus(true);
	EXPECT_EQ(Client->NumReceivedFocus, 1);
	// Regaining focus must not bring back the key that was held before it was lost.
	EXPECT_FALSE(Controller()->IsInputKeyDown(EKeys::SpaceBar));
}

TEST_F(GameViewportClientTest, IgnoredInputNeverReachesThePlayer)
{
	Client->SetIgnoreInput(true);
	// The device call returns false when the input is turned away, so the refusal shows before a
	// frame is run.
	EXPECT_FALSE(Device->PressKey(EKeys::SpaceBar));
	EXPECT_FALSE(Device->SetAxis(EKeys::MouseX, 4.0f));
	RunFrame();
	EXPECT_TRUE(Pawn()->Log.IsEmpty());
	EXPECT_FALSE(Controller()->IsInputKeyDown(EKeys::SpaceBar));
	EXPECT_NEAR(Controller()->GetControlRotation().Yaw, PlayerStartYaw, 1e-3f);

	Client->SetIgnoreInput(false);
	// Input is accepted again as soon as the flag is cleared, with no frame in between.
	EXPECT_TRUE(Device->PressKey(EKeys::SpaceBar));
}
} // namespace

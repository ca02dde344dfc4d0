/*
 * Checks when a scene capture draws and what it notes down each time. A draw adds a record with
 * the field of view, the target and its size and the show-only list, and the tests read these
 * records, not pixels. ACaptureTestActor supplies the capture and two meshes for that list. Some
 * tests call CaptureScene themselves, others set the flags and let frames pass. The last test
 * needs no world and checks the limits on a render target's size.
 */
#include "Components/SceneCaptureComponent2D.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/TextureRenderTarget2D.h"
#include "RecorderTestWorld.h"

// An actor with a capture on its root and two meshes it may be limited to.
class ACaptureTestActor : public ARecorderTestActor
{
	DECLARE_CLASS_BODY(ACaptureTestActor, ARecorderTestActor)

public:
	// Hands over to the other constructor, so the components are created in one place whichever of
	// the two is called.
	ACaptureTestActor() : ACaptureTestActor(*FObjectInitializer::GetCurrent()) {}
	explicit ACaptureTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		Capture = CreateDefaultSubobject<USceneCaptureComponent2D>(TEXT("Capture"));
		Capture->SetupAttachment(Root);
		First = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("First"));
		First->SetupAttachment(Root);
		Second = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Second"));
		Second->SetupAttachment(Root);
	}

	TObjectPtr<USceneCaptureComponent2D> Capture;
	TObjectPtr<UStaticMeshComponent> First;
	TObjectPtr<UStaticMeshComponent> Second;
};

IMPLEMENT_CLASS(ACaptureTestActor, "/Script/EngineTests")

namespace
{
class SceneCaptureTest : public RecorderTestWorld
{
protected:
	void SetUp() override
	{
		// World must exist before the actor can be spawned into it.
		RecorderTestWorld::SetUp();
		Actor = World->SpawnActor<ACaptureTestActor>(ACaptureTestActor::StaticClass());
		Capture = Actor->Capture.Get();
	}

	ACaptureTestActor* Actor = nullptr;
	USceneCaptureComponent2D* Capture = nullptr;
};

TEST_F(SceneCaptureTest, CaptureRecordsWhatItWasAskedToDraw)
{
	// With this off, the records counted below come from the explicit CaptureScene calls.
	Capture->bCaptureEveryFrame = false;
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
	Target->ResizeTarget(480, 270);
	Capture->TextureTarget = Target;
	Capture->FOVAngle = 50.0f;
	// The list keeps the order of the calls and skips duplicates and null, so these four calls
	// leave Second, then First.
	Capture->ShowOnlyComponent(Actor->Second);
	Capture->ShowOnlyComponent(Actor->First);
	Capture->ShowOnlyComponent(Actor->Second);
	Capture->ShowOnlyComponent(nullptr);
	Capture->CaptureScene();

	ASSERT_EQ(Capture->GetNumCaptures(), 1);
	const FSceneCaptureRecord& Record = Capture->GetCaptures()[0];
	EXPECT_FLOAT_EQ(Record.FOVAngle, 50.0f);
	EXPECT_EQ(Record.TextureTarget.Get(), Target);
	EXPECT_EQ(Record.TargetSize, FIntPoint(480, 270));
	EXPECT_EQ(Record.ShowOnlyComponents, (TArray<UPrimitiveComponent*>{Actor->Second.Get(), Actor->First.Get()}));

	// A record keeps what held when it was made.
	Capture->ClearShowOnlyComponents();
	// A capture without a target is still recorded, with a size of zero.
	Capture->TextureTarget = nullptr;
	Capture->CaptureScene();
	EXPECT_EQ(Capture->GetCaptures()[0].ShowOnlyComponents.Num(), 2);
	EXPECT_TRUE(Capture->GetCaptures()[1].ShowOnlyComponents.IsEmpty());
	EXPECT_EQ(Capture->GetCaptures()[1].TargetSize, FIntPoint::ZeroValue);
}

TEST_F(SceneCaptureTest, ShowOnlyListDropsRemovedAndDestroyedComponents)
{
	Capture->ShowOnlyComponent(Actor->First);
	Capture->ShowOnlyComponent(Actor->Second);
	Capture->RemoveShowOnlyComponent(Actor->First);
	EXPECT_EQ(Capture->GetShowOnlyComponents(), TArray<UPrimitiveComponent*>{Actor->Second.Get()});
	// A destroyed component leaves the list without a call to RemoveShowOnlyComponent.
	Actor->Second->DestroyComponent();
	EXPECT_TRUE(Capture->GetShowOnlyComponents().IsEmpty());
}

struct FCaptureFlagsCase
{
	const char* Name;
	bool bCaptureEveryFrame;
	bool bCaptureOnMovement;
	bool bMoveInSecondFrame;
	// The number of records after all four frames that the test steps.
	int32 ExpectedCaptures;
};

class SceneCaptureFlagsTest : public SceneCaptureTest, public ::testing::WithParamInterface<FCaptureFlagsCase>
{
};

TEST_P(SceneCaptureFlagsTest, FlagsDecideInWhichFramesTheCaptureDraws)
{
	const FCaptureFlagsCase& Case = GetParam();
	Capture->bCaptureEveryFrame = Case.bCaptureEveryFrame;
	Capture->bCaptureOnMovement = Case.bCaptureOnMovement;
	// One frame passes before the move, so the move happens to a capture that is already running.
	StepFrames(1);
	if (Case.bMoveInSecondFrame)
	{
		Actor->SetActorLocation(FVector(100.0f, 0.0f, 0.0f));
	}
	// Makes four frames in all. A single move gives one capture, not one for each later frame, and
	// without a move there is none, so the spawn itself doesn't count as movement. With both flags
	// set the result is 4 and not 5: the move adds no second capture to its frame.
	StepFrames(3);
	EXPECT_EQ(Capture->GetNumCaptures(), Case.ExpectedCaptures);
}

INSTANTIATE_TEST_SUITE_P(Recorders, SceneCaptureFlagsTest,
                         ::testing::Values(FCaptureFlagsCase{"EveryFrame", true, true, true, 4},
                                           FCaptureFlagsCase{"Idle", false, false, true, 0},
                                           FCaptureFlagsCase{"OnceAfterAMove", false, true, true, 1},
                                           FCaptureFlagsCase{"NoMoveNoCapture", false, true, false, 0}),
                         [](const ::testing::TestParamInfo<FCaptureFlagsCase>& Info)
                         { return std::string(Info.param.Name); });

TEST(TextureRenderTargetTest, TargetKeepsAtLeastOnePixelAndItsFilter)
{
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
	// Each side is limited by itself to between 1 and 16384. 4000000000 doesn't fit in an int32,
	// so the limit has to be applied while the value is unsigned; converted first, it would be
	// negative and end up as 1.
	const struct
	{
		uint32 X;
		uint32 Y;
		FIntPoint Expected;
	} Sizes[] = {{480, 270, FIntPoint(480, 270)},
	             {0, 0, FIntPoint(1, 1)},
	             {0, 90, FIntPoint(1, 90)},
	             {4000000000u, 2, FIntPoint(16384, 2)}};
	// The rows share one target, so they also show that no size carries over: 0 x 0 gives 1 x 1
	// right after 480 x 270.
	for (const auto& Size : Sizes)
	{
		Target->ResizeTarget(Size.X, Size.Y);
		EXPECT_EQ(FIntPoint(Target->SizeX, Target->SizeY), Size.Expected) << Size.X << "x" << Size.Y;
	}
	// The filter is still the default after four resizes.
	EXPECT_EQ(Target->Filter, TF_Default);
	Target->Filter = TF_Nearest;
	EXPECT_EQ(Target->Filter, TF_Nearest);
}
} // namespace

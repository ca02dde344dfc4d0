/*
 * Checks the camera manager that a player controller brings along: the shakes it keeps and the
 * view it reports. The fixture spawns a controller and takes the manager from it. Shake classes
 * with a short, single-instance or endless setting are started and followed over world time, while
 * a pawn with its own camera supplies location, rotation and field of view. The last tests cover
 * the pawn's camera itself, its turning with control rotation and its list of blendables.
 */
#include "Camera/CameraComponent.h"
#include "Camera/CameraShake.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "RecorderTestWorld.h"

class URecorderShortShake : public UCameraShake
{
	DECLARE_CLASS_BODY(URecorderShortShake, UCameraShake)

public:
	URecorderShortShake() : URecorderShortShake(*FObjectInitializer::GetCurrent()) {}
	explicit URecorderShortShake(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		// Set after the base constructor has run, so this value is the one that stays.
		OscillationDuration = 0.5f;
	}
};

class URecorderSingleShake : public URecorderShortShake
{
	DECLARE_CLASS_BODY(URecorderSingleShake, URecorderShortShake)

public:
	URecorderSingleShake() : URecorderSingleShake(*FObjectInitializer::GetCurrent()) {}
	explicit URecorderSingleShake(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		// The duration of 0.5 s is inherited; the flag makes a second start reuse the running
		// shake.
		bSingleInstance = true;
	}
};

class URecorderEndlessShake : public UCameraShake
{
	DECLARE_CLASS_BODY(URecorderEndlessShake, UCameraShake)

public:
	URecorderEndlessShake() : URecorderEndlessShake(*FObjectInitializer::GetCurrent()) {}
	explicit URecorderEndlessShake(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		// A duration of zero keeps the shake active until it is stopped.
		OscillationDuration = 0.0f;
	}
};

// A pawn that looks through a camera above its origin.
class ARecorderCameraPawn : public APawn
{
	DECLARE_CLASS_BODY(ARecorderCameraPawn, APawn)

public:
	ARecorderCameraPawn() : ARecorderCameraPawn(*FObjectInitializer::GetCurrent()) {}
	explicit ARecorderCameraPawn(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
		RootComponent = Root.Get();
		Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
		Camera->SetupAttachment(Root);
		// The offset and the wide angle differ from the pawn's origin and from the angles used
		// later, so a test can tell that a view came from this camera.
		Camera->SetRelativeLocation(FVector(0.0f, 0.0f, 60.0f));
		Camera->SetFieldOfView(110.0f);
	}

	TObjectPtr<USceneComponent> Root;
	TObjectPtr<UCameraComponent> Camera;
};

IMPLEMENT_CLASS(URecorderShortShake, "/Script/EngineTests")
IMPLEMENT_CLASS(URecorderSingleShake, "/Script/EngineTests")
IMPLEMENT_CLASS(URecorderEndlessShake, "/Script/EngineTests")
IMPLEMENT_CLASS(ARecorderCameraPawn, "/Script/EngineTests")

namespace
{
class CameraTest : public RecorderTestWorld
{
protected:
	void SetUp() override
	{
		RecorderTestWorld::SetUp();
		Controller = World->SpawnActor<APlayerController>(APlayerController::StaticClass());
		// Read straight after the spawn, so the controller must have made its manager by then.
		Camera = Controller->PlayerCameraManager;
	}

	APlayerController* Controller = nullptr;
	APlayerCameraManager* Camera = nullptr;
};

TEST_F(CameraTest, ControllerSpawnsItsCameraManager)
{
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->GetOwner(), Controller);
	EXPECT_EQ(Camera->GetOwningPlayerController(), Controller);
	EXPECT_TRUE(Camera->HasActorBegunPlay());
	Controller->Destroy();
	EXPECT_FALSE(IsValid(Camera));
}

TEST_F(CameraTest, ShakeExpiresAfterItsDurationOnWorldTime)
{
	UCameraShake* Shake = Camera->StartCameraShake(URecorderShortShake::StaticClass(), 2.5f);
	ASSERT_NE(Shake, nullptr);
	EXPECT_FLOAT_EQ(Shake->ShakeScale, 2.5f);
	EXPECT_EQ(Shake->GetCameraOwner(), Camera);
	EXPECT_EQ(Camera->GetActiveCameraShakes(), TArray<UCameraShake*>{Shake});

	// The paused second does not count towards the 0.5 s duration. Of the world time that follows,
	// 0.4 s leaves the shake active and 0.6 s ends it.
	World->SetPaused(true);
	StepSeconds(1.0f);
	World->SetPaused(false);
	StepSeconds(0.4f);
	EXPECT_EQ(Camera->GetActiveCameraShakes().Num(), 1);
	StepSeconds(0.2f);
	EXPECT_TRUE(Camera->GetActiveCameraShakes().IsEmpty());
	EXPECT_FALSE(IsValid(Shake));
}

TEST_F(CameraTest, SingleInstanceShakeRestartsInsteadOfStacking)
{
	UCameraShake* First = Camera->StartCameraShake(URecorderSingleShake::StaticClass(), 1.0f);
	// The plain short shake stacks, so two starts add two shakes to the single one, three in all.
	Camera->StartCameraShake(URecorderShortShake::StaticClass());
	Camera->StartCameraShake(URecorderShortShake::StaticClass());
	EXPECT_EQ(Camera->GetActiveCameraShakes().Num(), 3);
	StepSeconds(0.3f);
	// Restarted at 0.3 s, the single shake now ends at 0.8 s while the short ones end at 0.5 s. It
	// is therefore alone at 0.6 s, and the list is empty at 0.9 s. The restart also takes the new
	// scale.
	UCameraShake* Second = Camera->PlayCameraShake(URecorderSingleShake::StaticClass(), 3.0f);
	EXPECT_EQ(First, Second);
	EXPECT_FLOAT_EQ(Second->ShakeScale, 3.0f);
	EXPECT_EQ(Camera->GetActiveCameraShakes().Num(), 3);

	// Past the end of the first plays, within the restarted one.
	StepSeconds(0.3f);
	EXPECT_EQ(Camera->GetActiveCameraShakes(), TArray<UCameraShake*>{Second});
	StepSeconds(0.3f);
	EXPECT_TRUE(Camera->GetActiveCameraShakes().IsEmpty());
}

TEST_F(CameraTest, StoppingShakesReleasesThem)
{
	Controller->ClientStartCameraShake(URecorderEndlessShake::StaticClass());
	Controller->ClientPlayCameraShake(URecorderShortShake::StaticClass(), 2.0f, ECameraAnimPlaySpace::UserDefined,
	                                  FRotator(0.0f, 90.0f, 0.0f));
	// Kept as a copy, because the active list shrinks below and the stopped shake is still asked
	// about.
	const TArray<UCameraShake*> Shakes = Camera->GetActiveCameraShakes();
	ASSERT_EQ(Shakes.Num(), 2);
	EXPECT_EQ(Shakes[1]->PlaySpace, ECameraAnimPlaySpace::UserDefined);
	EXPECT_FLOAT_EQ(Shakes[1]->UserPlaySpaceRot.Yaw, 90.0f);
	EXPECT_EQ(Camera->StartCameraShake(nullptr), nullptr);

	// Long enough for the short shake to run out, so the stop by class has just the endless one to
	// remove.
	StepSeconds(5.0f);
	ASSERT_EQ(Camera->GetActiveCameraShakes().Num(), 1);
	Controller->ClientStopCameraShake(URecorderEndlessShake::StaticClass());
	EXPECT_TRUE(Camera->GetActiveCameraShakes().IsEmpty());
	EXPECT_FALSE(IsValid(Shakes[0]));

	Camera->StartCameraShake(URecorderShortShake::StaticClass());
	Camera->StartCameraShake(URecorderEndlessShake::StaticClass());
	Camera->StopAllCameraShakes();
	EXPECT_TRUE(Camera->GetActiveCameraShakes().IsEmpty());
}

TEST_F(CameraTest, ViewComesFromTheViewTargetsCamera)
{
	ARecorderCameraPawn* Pawn = World->SpawnActor<ARecorderCameraPawn>(
	    ARecorderCameraPawn::StaticClass(), FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 30.0f, 0.0f));
	Controller->Possess(Pawn);
	// Control yaw of 90 differs from the pawn's 30, so the yaw reported shows which rotation the
	// view uses.
	Controller->SetControlRotation(FRotator(-10.0f, 90.0f, 0.0f));
	EXPECT_EQ(Camera->GetViewTarget(), Pawn);
	// The pawn's place plus the camera's 60 on Z. The pawn's yaw does not shift an offset that
	// lies on the axis of rotation.
	EXPECT_EQ(Camera->GetCameraLocation(), FVector(100.0f, 0.0f, 60.0f));
	EXPECT_NEAR(Camera->GetCameraRotation().Yaw, 30.0f, 1e-3f);
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), 110.0f);

	Pawn->Camera->bUsePawnControlRotation = true;
	EXPECT_NEAR(Camera->GetCameraRotation().Yaw, 90.0f, 1e-3f);
	EXPECT_NEAR(Camera->GetCameraRotation().Pitch, -10.0f, 1e-3f);
	// The set angle wins over the camera's 110 until it is unlocked. With the camera then
	// deactivated, the manager falls back to its default angle and the pawn's view location.
	Camera->SetFOV(70.0f);
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), 70.0f);
	Camera->UnlockFOV();
	Pawn->Camera->Deactivate();
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), Camera->DefaultFOV);
	EXPECT_EQ(Camera->GetCameraLocation(), Pawn->GetPawnViewLocation());
}

TEST_F(CameraTest, ACameraOnControlRotationTurnsWithTheViewEachPlayerFrame)
{
	ARecorderCameraPawn* Pawn = World->SpawnActor<ARecorderCameraPawn>(ARecorderCameraPawn::StaticClass());
	Controller->Possess(Pawn);
	const FRotator View(-30.0f, 90.0f, 0.0f);
	Controller->SetControlRotation(View);
	// The controller is ticked directly and the world is not stepped, so a change in the camera's
	// rotation comes from this call.
	Controller->PlayerTick(1.0f / 60.0f);
	EXPECT_NEAR(Pawn->Camera->GetComponentRotation().Pitch, 0.0f, 1e-3f)
	    << "a camera on its own rotation is left alone";

	Pawn->Camera->bUsePawnControlRotation = true;
	Controller->PlayerTick(1.0f / 60.0f);
	// Compares directions and not angles, since different sets of angles can describe the same
	// direction.
	EXPECT_TRUE(Pawn->Camera->GetForwardVector().Equals(View.Vector(), 1e-4f));
}

TEST_F(CameraTest, BlendablesAreAddedOnceAndReweighted)
{
	ARecorderCameraPawn* Pawn = World->SpawnActor<ARecorderCameraPawn>(ARecorderCameraPawn::StaticClass());
	// The shakes are plain objects to put in the list here and are not started.
	UObject* First = NewObject<URecorderShortShake>();
	UObject* Second = NewObject<URecorderShortShake>();
	Pawn->Camera->AddOrUpdateBlendable(First, 0.5f);
	Pawn->Camera->AddOrUpdateBlendable(Second);
	// Adding First again changes its weight in place: it keeps index 0 and the list stays at two
	// entries. Second, added without a weight, gets 1.
	Pawn->Camera->AddOrUpdateBlendable(First, 0.25f);
	// A reference into the component's settings, so the removal below shows through it without
	// fetching the list again.
	const TArray<FWeightedBlendable>& Blendables = Pawn->Camera->PostProcessSettings.WeightedBlendables.Array;
	ASSERT_EQ(Blendables.Num(), 2);
	EXPECT_EQ(Blendables[0].Object.Get(), First);
	EXPECT_FLOAT_EQ(Blendables[0].Weight, 0.25f);
	EXPECT_FLOAT_EQ(Blendables[1].Weight, 1.0f);
	Pawn->Camera->RemoveBlendable(First);
	ASSERT_EQ(Blendables.Num(), 1);
	EXPECT_EQ(Blendables[0].Object.Get(), Second);
}
} // namespace

/*
 * Builds the small game in which the input tests run: a level, key mappings, and a pawn and
 * controller that record what they hear. SetUp loads the mappings, starts the engine with a game
 * mode that names the test classes, and only then makes the device, which needs the player's
 * controller. TearDown goes the other way and resets the static flags and the settings, since both
 * outlive a single test's engine.
 */
#include "PlayerInputTestWorld.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LevelRegistry.h"
#include "GameFramework/PlayerStart.h"
#include "Input/InputSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigFile.h"

IMPLEMENT_CLASS(AInputTestPawn, "/Script/EngineTests")
IMPLEMENT_CLASS(AInputTestController, "/Script/EngineTests")
IMPLEMENT_CLASS(AInputTestGameMode, "/Script/EngineTests")

bool AInputTestController::bBindJump = false;
// TearDown restores these same two defaults, so a change here has to be made there as well.
bool AInputTestController::bConsumeJump = true;

namespace
{
// Constructing this object registers the level, so SetUp only has to name it. The yaw of 135 must
// agree with PlayerStartYaw in the fixture.
const FLevelRegistration InputTestLevel(TEXT("/Game/Tests/InputTestLevel"),
                                        [](FLevelBuilder& Builder) {
	                                        Builder.Place<APlayerStart>(
	                                            FTransform(FRotator(0.0f, 135.0f, 0.0f), FVector(0.0f, 0.0f, 100.0f)));
                                        });

// The tests' expected values rest on these scales and on which keys share a name; with the stick's
// scale at 0.5, for instance, a full push reads 0.5. The leading plus adds an entry to the array,
// so repeated names pile up instead of replacing one another.
const TCHAR* const TestMappings = TEXT("[/Script/Engine.InputSettings]\n"
                                       "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
                                       "+ActionMappings=(ActionName=\"Jump\",Key=Gamepad_FaceButton_Bottom)\n"
                                       "+ActionMappings=(ActionName=\"Pause\",Key=Escape)\n"
                                       "+AxisMappings=(AxisName=\"MoveForward\",Scale=1.0,Key=W)\n"
                                       "+AxisMappings=(AxisName=\"MoveForward\",Scale=-1.0,Key=S)\n"
                                       "+AxisMappings=(AxisName=\"MoveForward\",Scale=0.5,Key=Gamepad_LeftY)\n"
                                       "+AxisMappings=(AxisName=\"Turn\",Scale=1.0,Key=MouseX)\n"
                                       "+AxisMappings=(AxisName=\"LookUp\",Scale=-1.0,Key=MouseY)\n");
} // namespace

// Dereferences the current initializer unchecked, so it may run only while an object is being
// constructed through one.
AInputTestPawn::AInputTestPawn() : AInputTestPawn(*FObjectInitializer::GetCurrent()) {}

AInputTestPawn::AInputTestPawn(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Without this the engine would not call Tick, and neither NumTicks nor TickYawInput would
	// have an effect.
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AInputTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AInputTestPawn::HandleJumpPressed);
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Released, this, &AInputTestPawn::HandleJumpReleased);
	// BindAction returns the new binding, so the flag applies to Pause alone and both Jump
	// bindings stay silent during a pause.
	PlayerInputComponent->BindAction(TEXT("Pause"), IE_Pressed, this, &AInputTestPawn::HandlePause).bExecuteWhenPaused =
	    true;
	PlayerInputComponent->BindAxis(TEXT("MoveForward"), this, &AInputTestPawn::HandleMoveForward);
	PlayerInputComponent->BindAxis(TEXT("Turn"), this, &APawn::AddControllerYawInput);
	PlayerInputComponent->BindAxis(TEXT("LookUp"), this, &APawn::AddControllerPitchInput);
}

void AInputTestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++NumTicks;
	AddControllerYawInput(TickYawInput);
}

AInputTestController::AInputTestController() : AInputTestController(*FObjectInitializer::GetCurrent()) {}

AInputTestController::AInputTestController(const FObjectInitializer& Initializer) : Super(Initializer) {}

void AInputTestController::SetupInputComponent()
{
	// Comes first because the base class provides the InputComponent used below.
	Super::SetupInputComponent();
	if (bBindJump)
	{
		// When bConsumeJump is true the press ends here and the pawn does not hear it; when false
		// both do.
		InputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AInputTestController::HandleJumpPressed)
		    .bConsumeInput = bConsumeJump;
	}
}

void AInputTestController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Read after the base call, so that it records the rotation possession leaves behind, not the
	// one before it.
	RotationWhenPossessed = GetControlRotation();
}

AInputTestGameMode::AInputTestGameMode() : AInputTestGameMode(*FObjectInitializer::GetCurrent()) {}

AInputTestGameMode::AInputTestGameMode(const FObjectInitializer& Initializer) : Super(Initializer)
{
	DefaultPawnClass = AInputTestPawn::StaticClass();
	PlayerControllerClass = AInputTestController::StaticClass();
}

void FPlayerInputTestWorld::SetUp()
{
	FConfigFile Config;
	ASSERT_TRUE(Config.ParseText(TestMappings));
	// Loaded before the engine starts, so the mappings are in place when the player is created.
	ASSERT_TRUE(UInputSettings::GetInputSettings()->LoadConfig(Config));
	FGameEngineSettings Settings;
	Settings.GameInstanceClass = UGameInstance::StaticClass();
	Settings.GameModeClass = AInputTestGameMode::StaticClass();
	Settings.GameViewportClientClass = GetViewportClientClass();
	Settings.DefaultMap = TEXT("InputTestLevel");
	ASSERT_TRUE(StartEngine(Settings));
	// A fatal failure in SetUp skips the test body, so tests may use Controller(), Pawn() and
	// Device without checking them.
	ASSERT_NE(Controller(), nullptr);
	ASSERT_NE(Pawn(), nullptr);
	Device = MakeUnique<FInputDevice>(Controller());
}

void FPlayerInputTestWorld::TearDown()
{
	// Released while the controller it was made with still exists. If SetUp failed early it is
	// empty, and the reset does nothing.
	Device.reset();
	AInputTestController::bBindJump = false;
	AInputTestController::bConsumeJump = true;
	FGameEngineFixture::TearDown();
	// Replaces the test mappings with an empty configuration, so that they do not reach tests that
	// run later.
	UInputSettings::GetInputSettings()->LoadConfig(FConfigFile());
}

AInputTestController* FPlayerInputTestWorld::Controller() const
{
	// Looked up on each call, not cached; null when there is no player or its controller is of
	// another class.
	return Cast<AInputTestController>(UGameplayStatics::GetPlayerController(GetWorld(), 0));
}

AInputTestPawn* FPlayerInputTestWorld::Pawn() const
{
	return Cast<AInputTestPawn>(UGameplayStatics::GetPlayerPawn(GetWorld(), 0));
}

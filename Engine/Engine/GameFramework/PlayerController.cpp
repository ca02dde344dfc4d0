/*
 * Runs the local player's frame: PlayerInput feeds the pawn's and the controller's input
 * components, the look input gathered in RotationInput turns the control rotation, and the camera
 * manager updates after that. PostInitializeComponents comes before all this, as it makes the
 * camera manager, the PlayerInput object and the controller's input component. Where one of them
 * is absent, the steps that use it are skipped or report false. Pausing, input modes, camera
 * shakes and cheats are requests handled outside that frame path.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WidgetInputHooks.h"
#include "Input/PlayerInput.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

APlayerController::APlayerController() : APlayerController(*FObjectInitializer::GetCurrent()) {}

APlayerController::APlayerController(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// Input is handled in this tick, so without it a key bound to unpausing would go unheard
	// during a pause.
	PrimaryActorTick.bTickEvenWhenPaused = true;
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
	CheatClass = UCheatManager::StaticClass();
}

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	if (bPause)
	{
		// Each pause replaces the check held before, even with an unbound one, so pausing again
		// without a check lets the next unpause through.
		CanUnpause = CanUnpauseDelegate;
	}
	else if (CanUnpause.IsBound() && !CanUnpause.Execute())
	{
		return false;
	}
	else
	{
		// The check is dropped only once it has agreed; after a refusal it stays for the next
		// attempt.
		CanUnpause.Unbind();
	}
	World->SetPaused(bPause);
	return true;
}

bool APlayerController::IsPaused() const
{
	const UWorld* World = GetWorld();
	return World && World->IsPaused();
}

void APlayerController::RestartLevel()
{
	if (GEngine && GetWorld())
	{
		GEngine->RequestTravel(GetWorld()->GetPackageName());
	}
}

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	// The state is kept by value, so the mode object may be a temporary.
	InputMode = InData.GetState();
	// The window's keys stop at the viewport while only the interface hears them.
	UGameViewportClient* Client = GEngine ? GEngine->GameViewport.Get() : nullptr;
	// A viewport that shows another world is left alone. For its own world the flag is written in
	// both directions, so leaving UIOnly lets the keys through again.
	if (Client && Client->GetWorld() == GetWorld())
	{
		Client->SetIgnoreInput(InputMode.Mode == EInputMode::UIOnly);
	}
	FWidgetInputHooks::FocusWidget.ExecuteIfBound(this, InData.GetWidgetToFocus());
}

bool APlayerController::InputKeyToWidgets(const FKey& Key, EInputEvent Event)
{
	// With no hook bound the key counts as unhandled.
	return FWidgetInputHooks::RouteKey.IsBound() && FWidgetInputHooks::RouteKey.Execute(this, Key, Event);
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	SpawnPlayerCameraManager();
	InitInputSystem();
	AddCheats();
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager)
	{
		// The camera manager is an actor of its own, so it has to be destroyed explicitly.
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	Super::Destroyed();
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	if (!World || !PlayerCameraManagerClass)
	{
		return;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Owner = this;
	SpawnParameters.OverrideLevel = GetLevel();
	PlayerCameraManager =
	    World->SpawnActor<APlayerCameraManager>(PlayerCameraManagerClass.Get(), GetActorTransform(), SpawnParameters);
	if (PlayerCameraManager)
	{
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::ClientStartCameraShake(TSubclassOf<UCameraShake> Shake, float Scale,
                                               ECameraAnimPlaySpace::Type PlaySpace, FRotator UserPlaySpaceRot)
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->StartCameraShake(Shake, Scale, PlaySpace, UserPlaySpaceRot);
	}
}

void APlayerController::ClientStopCameraShake(TSubclassOf<UCameraShake> Shake, bool bImmediately)
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->StopAllInstancesOfCameraShake(Shake, bImmediately);
	}
}

void APlayerController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	PlayerTick(DeltaSeconds);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	// The order matters: bindings fill RotationInput, UpdateRotation applies it, and the camera
	// updates with the new aim in the same frame. If the rotation came before the input, the reset
	// at the end would throw this frame's look input away.
	TickPlayerInput(DeltaTime, IsPaused());
	UpdateRotation(DeltaTime);
	if (PlayerCameraManager)
	{
		PlayerCameraManager->UpdateCamera(DeltaTime);
	}
	// Look input added after this point, by the pawn's own tick, turns the view at the next update.
	RotationInput = FRotator::ZeroRotator;
}

void APlayerController::InitInputSystem()
{
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), FName(TEXT("PlayerInput")));
	}
	// Runs on each call, even when PlayerInput already existed, so an override that binds there
	// would bind again.
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent =
		    NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PC_InputComponent0")));
	}
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool)
{
	return PlayerInput && PlayerInput->InputKey(Key, EventType, AmountDepressed);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float, int32, bool)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta);
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

void APlayerController::FlushPressedKeys()
{
	if (PlayerInput)
	{
		PlayerInput->FlushPressedKeys();
	}
}

void APlayerController::TickPlayerInput(float DeltaSeconds, bool bGamePaused)
{
	ProcessPlayerInput(DeltaSeconds, bGamePaused);
}

void APlayerController::ProcessPlayerInput(float, bool bGamePaused)
{
	if (!PlayerInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	// Built afresh each time, so a change of pawn or of its input component counts from the next
	// tick.
	BuildInputStack(InputStack);
	PlayerInput->ProcessInputStack(InputStack, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	const APawn* ControlledPawn = GetPawn();
	if (ControlledPawn && ControlledPawn->InputComponent)
	{
		InputStack.Add(ControlledPawn->InputComponent.Get());
	}
	if (InputComponent)
	{
		InputStack.Add(InputComponent.Get());
	}
}

void APlayerController::AddYawInput(float Val)
{
	// Several calls in a frame add up, and the frame time plays no part. At the default scale of
	// 2.5, an input of 2 adds 5 degrees.
	RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
	// The default scale is negative, so an input of 2 takes 5 degrees off the pitch.
	RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += Val * InputRollScale;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator DeltaRot = RotationInput;
	FRotator ViewRotation = GetControlRotation();
	if (PlayerCameraManager)
	{
		// Works on local copies; the control rotation is stored once, after the view limits, and
		// the pawn faces that same result. Without a camera manager the input is added unlimited.
		PlayerCameraManager->ProcessViewRotation(DeltaTime, ViewRotation, DeltaRot);
	}
	else
	{
		ViewRotation += DeltaRot;
	}
	SetControlRotation(ViewRotation);
	if (APawn* ControlledPawn = GetPawn())
	{
		ControlledPawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Starts the aim from the pawn's facing; otherwise the next UpdateRotation would turn the pawn
	// towards the aim held before. InPawn must not be null.
	SetControlRotation(InPawn->GetActorRotation());
	// Has to follow the base call, because the pawn asks for its controller before it makes an
	// input component.
	InPawn->PawnClientRestart();
}

void APlayerController::AddCheats(bool bForce)
{
	const UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// Forcing skips the game mode altogether, so it also works in a world without one.
	const bool bAllowed = bForce || (GameMode && GameMode->AllowCheats(this));
	if (CheatManager || !CheatClass || !bAllowed)
	{
		return;
	}
	CheatManager = NewObject<UCheatManager>(this, CheatClass.Get());
	CheatManager->InitCheatManager();
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
	const UGameViewportClient* Client = GEngine ? GEngine->GameViewport.Get() : nullptr;
	// Either link may be absent, which gives 0 by 0; callers that divide by the size must check
	// for that.
	const FIntPoint Size = Client && Client->Viewport ? Client->Viewport->GetSizeXY() : FIntPoint::ZeroValue;
	SizeX = Size.X;
	SizeY = Size.Y;
}

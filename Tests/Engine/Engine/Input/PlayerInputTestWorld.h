#pragma once

#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Input/InputDevice.h"
#include "Support/GameEngineFixture.h"

class UInputComponent;

// A pawn that logs what its bindings hear: actions by name and event, the move axis once per call, and look input
// passed on to its controller.
class AInputTestPawn : public APawn
{
	DECLARE_CLASS_BODY(AInputTestPawn, APawn)

public:
	AInputTestPawn();
	explicit AInputTestPawn(const FObjectInitializer& Initializer);

	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	void Tick(float DeltaSeconds) override;

	void HandleJumpPressed() { Log.Add(TEXT("Jump pressed")); }
	void HandleJumpReleased() { Log.Add(TEXT("Jump released")); }
	void HandlePause() { Log.Add(TEXT("Pause")); }
	void HandleMoveForward(float Value) { MoveForwardValues.Add(Value); }

	TArray<FString> Log;
	TArray<float> MoveForwardValues;
	// Yaw input the pawn adds from its own tick, after its controller has ticked.
	float TickYawInput = 0.0f;
	int32 NumTicks = 0;
};

// A player controller that notes the control rotation it has once it holds its pawn, and may bind "Jump" itself.
class AInputTestController : public APlayerController
{
	DECLARE_CLASS_BODY(AInputTestController, APlayerController)

public:
	AInputTestController();
	explicit AInputTestController(const FObjectInitializer& Initializer);

	void SetupInputComponent() override;
	void HandleJumpPressed() { Log.Add(TEXT("Controller jump")); }

	FRotator RotationWhenPossessed = FRotator::ZeroRotator;
	TArray<FString> Log;
	// Set before the engine starts; the binding is made when the controller sets up its input.
	static bool bBindJump;
	static bool bConsumeJump;

protected:
	void OnPossess(APawn* InPawn) override;
};

class AInputTestGameMode : public AGameModeBase
{
	DECLARE_CLASS_BODY(AInputTestGameMode, AGameModeBase)

public:
	AInputTestGameMode();
	explicit AInputTestGameMode(const FObjectInitializer& Initializer);
};

// The engine booted on a level whose player start faces yaw 135, with a few mappings of its own; keys reach the
// player through the engine's viewport client.
class FPlayerInputTestWorld : public FGameEngineFixture
{
protected:
	static constexpr float PlayerStartYaw = 135.0f;

	void SetUp() override;
	void TearDown() override;
	// The engine's viewport client class; null for the engine's own.
	virtual UClass* GetViewportClientClass() const { return nullptr; }

	AInputTestController* Controller() const;
	AInputTestPawn* Pawn() const;
	void RunFrame() { RunFrames(1); }

	TUniquePtr<FInputDevice> Device;
};

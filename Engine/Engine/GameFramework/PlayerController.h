#pragma once

#include "Camera/CameraShake.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputModeData.h"
#include "Input/InputCoreTypes.h"
#include "Templates/SubclassOf.h"

class APlayerCameraManager;
class UCheatManager;
class UInputComponent;
class UPlayerInput;

DECLARE_DELEGATE_RetVal(bool, FCanUnpause);

// The local player's controller: it turns the player's keys into bindings, keeps the player's aim and pauses the
// game.
class APlayerController : public AController
{
	DECLARE_CLASS_BODY(APlayerController, AController)

public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& Initializer);

	bool IsLocalPlayerController() const override { return true; }
	// While a pause holds an unpause check, unpausing waits until the check agrees.
	virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	bool IsPaused() const;
	// Reloads the current map at the end of the frame.
	void RestartLevel();

	bool bShowMouseCursor = false;

	// Input mode: whether the game, the interface or both hear the player, and which widget has the focus.
	void SetInputMode(const FInputModeDataBase& InData);
	const FInputModeState& GetInputMode() const { return InputMode; }
	// A key of the player's for the focused widget, then the widgets that hold it; true when one of them handled it.
	bool InputKeyToWidgets(const FKey& Key, EInputEvent Event);

private:
	FInputModeState InputMode;

public:
	// Camera: the controller spawns its camera manager when it initialises and takes it along when destroyed.
	void PostInitializeComponents() override;
	void Destroyed() override;
	virtual void SpawnPlayerCameraManager();
	void ClientStartCameraShake(TSubclassOf<UCameraShake> Shake, float Scale = 1.0f,
	                            ECameraAnimPlaySpace::Type PlaySpace = ECameraAnimPlaySpace::CameraLocal,
	                            FRotator UserPlaySpaceRot = FRotator::ZeroRotator);
	void ClientPlayCameraShake(TSubclassOf<UCameraShake> Shake, float Scale = 1.0f,
	                           ECameraAnimPlaySpace::Type PlaySpace = ECameraAnimPlaySpace::CameraLocal,
	                           FRotator UserPlaySpaceRot = FRotator::ZeroRotator)
	{
		ClientStartCameraShake(Shake, Scale, PlaySpace, UserPlaySpaceRot);
	}
	void ClientStopCameraShake(TSubclassOf<UCameraShake> Shake, bool bImmediately = true);

	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;

	// Input. Keys arrive at any time and are handled at the controller's next tick, which runs before the pawn's:
	// the queued actions first, then every bound axis, then the rotation update.
	void Tick(float DeltaSeconds) override;
	virtual void PlayerTick(float DeltaTime);
	virtual void InitInputSystem();
	// Makes the controller's own input component; overrides bind on it after calling this.
	virtual void SetupInputComponent();
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	bool IsInputKeyDown(FKey Key) const;
	// Lets go of every held key; the releases reach the bindings at the next tick.
	void FlushPressedKeys();
	UPlayerInput* GetPlayerInput() const { return PlayerInput.Get(); }

	// Look input adds to this frame's rotation input, scaled; UpdateRotation applies it.
	virtual void AddYawInput(float Val);
	virtual void AddPitchInput(float Val);
	virtual void AddRollInput(float Val);
	// The control rotation takes the rotation input within the camera manager's view limits, and the pawn faces it.
	virtual void UpdateRotation(float DeltaTime);

	FRotator RotationInput = FRotator::ZeroRotator;
	float InputYawScale = 2.5f;
	float InputPitchScale = -2.5f;
	float InputRollScale = 1.0f;

	// Cheats: the controller makes a cheat manager of CheatClass when the game mode allows cheats.
	virtual void AddCheats(bool bForce = false);
	virtual void EnableCheats() { AddCheats(true); }

	TSubclassOf<UCheatManager> CheatClass;
	TObjectPtr<UCheatManager> CheatManager;

	// The size of the engine's viewport in pixels, 0 by 0 without one.
	void GetViewportSize(int32& SizeX, int32& SizeY) const;

protected:
	// The controller takes the pawn's facing and gives the pawn its input component.
	void OnPossess(APawn* InPawn) override;
	virtual void TickPlayerInput(float DeltaSeconds, bool bGamePaused);
	virtual void ProcessPlayerInput(float DeltaTime, bool bGamePaused);
	// The components that hear the player, lowest first: the pawn's, then the controller's own.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

	TObjectPtr<UPlayerInput> PlayerInput;

private:
	FCanUnpause CanUnpause;
};

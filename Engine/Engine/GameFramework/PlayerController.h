#pragma once

#include "Camera/CameraShake.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputModeData.h"
#include "Templates/SubclassOf.h"

class APlayerCameraManager;

// The local player's controller: it keeps the player's aim and pauses the game.
class APlayerController : public AController
{
	DECLARE_CLASS_BODY(APlayerController, AController)

public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& Initializer);

	bool IsLocalPlayerController() const override { return true; }
	virtual bool SetPause(bool bPause);
	bool IsPaused() const;
	// Reloads the current map at the end of the frame.
	void RestartLevel();

	bool bShowMouseCursor = false;

	// Input mode: whether the game, the interface or both hear the player, and which widget has the focus.
	void SetInputMode(const FInputModeDataBase& InData);
	const FInputModeState& GetInputMode() const { return InputMode; }
	// A key of the player's passes the focused widget and its ancestors first; true when the game should still act
	// on it.
	bool RouteKeyThroughWidgets(const FKey& Key, EInputEvent Event);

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
};

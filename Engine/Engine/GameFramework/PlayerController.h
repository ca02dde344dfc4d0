#pragma once

#include "GameFramework/Controller.h"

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
};

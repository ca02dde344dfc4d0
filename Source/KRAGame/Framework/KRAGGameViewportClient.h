#pragma once

#include "Engine/GameViewportClient.h"

// Pauses the game when the window loses focus, in the levels that allow it; regaining focus does not resume it,
// the player does from the pause menu.
UCLASS(Config = Engine)
class UKRAGGameViewportClient : public UGameViewportClient
{
	DECLARE_CLASS_BODY(UKRAGGameViewportClient, UGameViewportClient)

public:
	void LostFocus(FViewport* InViewport) override;
};

#pragma once

#include "GameFramework/WorldSettings.h"

// The game's per-level settings.
UCLASS(Config = game)
class AKRAGWorldSettings : public AWorldSettings
{
	DECLARE_CLASS_BODY(AKRAGWorldSettings, AWorldSettings)

public:
	// Whether losing the window's focus pauses the game in this level.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bCanBePaused = true;
};

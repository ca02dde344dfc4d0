#pragma once

#include "Framework/KRAGameGameModeBase.h"

// The project's game mode: the difficulty data, the baked high scores, the music playlist, the rarity tuning and the
// gun generator's content.
class ABP_KRAGGameMode : public AKRAGameGameModeBase
{
	DECLARE_CLASS_BODY(ABP_KRAGGameMode, AKRAGameGameModeBase)

public:
	ABP_KRAGGameMode();
};

#pragma once

#include "Framework/HighScore.h"
#include "GameFramework/SaveGame.h"

// The "HighScores" slot: the five best scores.
UCLASS()
class UHighScoreSaveGame : public USaveGame
{
	DECLARE_CLASS_BODY(UHighScoreSaveGame, USaveGame)

public:
	void Serialize(FFieldArchive& Archive) override;

	UPROPERTY()
	FHighScoreSaveData SaveData;
};

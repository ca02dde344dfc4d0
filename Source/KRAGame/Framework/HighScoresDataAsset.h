#pragma once

#include "Engine/DataAsset.h"
#include "Framework/HighScore.h"

// The table that seeds the stored high scores on a machine that has none.
UCLASS(BlueprintType)
class UHighScoresDataAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UHighScoresDataAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere)
	TArray<FHighScore> HighScores;
};

#pragma once

#include "CoreMinimal.h"

class FFieldArchive;

// Three initials and a score.
USTRUCT(BlueprintType)
struct FHighScore
{
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString Initials;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	int32 Score = 0;

	void Serialize(FFieldArchive& Archive);
};

// The high-score table as the high-score save holds it: highest first once trimmed.
USTRUCT(BlueprintType)
struct FHighScoreSaveData
{
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FHighScore> HighScores;

	void Serialize(FFieldArchive& Archive);
};

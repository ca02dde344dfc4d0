/*
 * Hands the fields of a high-score entry and of the whole table to an archive, each under a fixed
 * text name.
 */
#include "Framework/HighScore.h"

#include "KRAGame.h"
#include "Serialization/FieldArchive.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_STRUCT(FHighScore, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FHighScoreSaveData, KRAGAME_PACKAGE)

void FHighScore::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("Initials"), Initials);
	Archive.Field(TEXT("Score"), Score);
}

void FHighScoreSaveData::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("HighScores"), HighScores);
}

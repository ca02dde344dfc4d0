/*
 * Hands the whole score table to the archive as one field.
 */
#include "Framework/HighScoreSaveGame.h"

#include "KRAGame.h"
#include "Serialization/FieldArchive.h"

IMPLEMENT_CLASS(UHighScoreSaveGame, KRAGAME_PACKAGE)

void UHighScoreSaveGame::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("SaveData"), SaveData);
}

/*
 * Hands each field of a saved run to the archive under its own text key. The UPROPERTY marks add
 * nothing to this walk, so a new field needs a line here.
 */
#include "Framework/KRAGSaveGame.h"

#include "KRAGame.h"
#include "Serialization/FieldArchive.h"

IMPLEMENT_CLASS(UKRAGSaveGame, KRAGAME_PACKAGE)

void UKRAGSaveGame::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("FloorNumber"), FloorNumber);
	Archive.Field(TEXT("FirstGun"), FirstGun);
	Archive.Field(TEXT("SecondGun"), SecondGun);
	Archive.Field(TEXT("Score"), Score);
	Archive.Field(TEXT("Health"), Health);
	Archive.Field(TEXT("bFirstGunEquipped"), bFirstGunEquipped);
	Archive.Field(TEXT("TotalEnemiesKilled"), TotalEnemiesKilled);
	Archive.Field(TEXT("TotalTimeTaken"), TotalTimeTaken);
	Archive.Field(TEXT("DiscoveredGunNames"), DiscoveredGunNames);
}

/*
 * Asks the first player's character to pause when the viewport loses focus. The request is dropped
 * without a loaded level, in an editor session whose console variable is off, in a level that
 * cannot be paused, while input is ignored, without a suitable character, or when already paused.
 */
#include "Framework/KRAGGameViewportClient.h"

#include "Engine/World.h"
#include "Framework/KRAGWorldSettings.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_CLASS(UKRAGGameViewportClient, KRAGAME_PACKAGE)

void UKRAGGameViewportClient::LostFocus(FViewport* InViewport)
{
	Super::LostFocus(InViewport);
	const UWorld* World = GetWorld();
	if (!World || !World->GetPersistentLevel())
	{
		return;
	}
	if (World->IsPlayInEditor() && !KRAGame::CVarPauseFocusLostPIE.GetValueOnGameThread())
	{
		return;
	}
	const AKRAGWorldSettings* Settings = Cast<AKRAGWorldSettings>(World->GetWorldSettings());
	if (!Settings || !Settings->bCanBePaused)
	{
		return;
	}
	const APlayerController* Controller = World->GetFirstPlayerController();
	if (!Controller || IgnoreInput())
	{
		return;
	}
	AKRAGCharacterBase* Character = Cast<AKRAGCharacterBase>(Controller->GetPawn());
	if (!Character || Controller->IsPaused())
	{
		return;
	}
	Character->PauseGame();
}

/*
 * Finds the player controller that a cheat object serves by casting its outer, which gives null
 * for any other kind of outer.
 */
#include "GameFramework/CheatManager.h"

#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UCheatManager, "/Script/Engine")

UCheatManager::UCheatManager() : UCheatManager(*FObjectInitializer::GetCurrent()) {}

UCheatManager::UCheatManager(const FObjectInitializer& Initializer) : Super(Initializer) {}

APlayerController* UCheatManager::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}

#include "Engine/World.h"
#include "Engine/WorldDescription.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGameGameModeBase.h"

namespace
{
// The program reports the floor each level load plays.
const FWorldDescriberRegistration FloorDescriber(
    [](const UWorld& World) -> FString
    {
	    const AKRAGameGameModeBase* GameMode = World.GetAuthGameMode<AKRAGameGameModeBase>();
	    return GameMode ? FString::Printf("floor %d", GameMode->GetDifficultyManager()->GetCurrentFloor()) : FString();
    });
} // namespace

#include "Engine/LevelRegistry.h"
#include "Framework/KRAGWorldSettings.h"
#include "GameFramework/PlayerStart.h"

namespace
{
// The floor map: every floor of a run is this map, reloaded.
const FLevelRegistration
    Floor(TEXT("/Game/Levels/Floor"), [](FLevelBuilder& Builder)
          { Builder.Place<APlayerStart>(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 100.0f))); });

// The menu is no game to pause when the window loses focus.
const FLevelRegistration MainMenu(TEXT("/Game/Levels/MainMenu"),
                                  [](FLevelBuilder& Builder)
                                  {
	                                  if (AKRAGWorldSettings* Settings =
	                                          Cast<AKRAGWorldSettings>(Builder.GetWorldSettings()))
	                                  {
		                                  Settings->bCanBePaused = false;
	                                  }
	                                  Builder.Place<APlayerStart>(FTransform::Identity);
                                  });
} // namespace

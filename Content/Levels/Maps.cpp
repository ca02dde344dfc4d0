#include "Engine/LevelRegistry.h"
#include "GameFramework/PlayerStart.h"

namespace
{
// The floor map: every floor of a run is this map, reloaded.
const FLevelRegistration
    Floor(TEXT("/Game/Levels/Floor"), [](FLevelBuilder& Builder)
          { Builder.Place<APlayerStart>(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 100.0f))); });

const FLevelRegistration MainMenu(TEXT("/Game/Levels/MainMenu"),
                                  [](FLevelBuilder& Builder) { Builder.Place<APlayerStart>(FTransform::Identity); });
} // namespace

#include "Floors/BP_ProcGenStarterRoom.h"
#include "Framework/KRAGWorldSettings.h"
#include "GameFramework/PlayerStart.h"
#include "Levels/RoomLevelBuilder.h"

namespace
{
// The floor map: every floor of a run is this map, reloaded. The player starts in the starter room, and the floor
// grows behind its two exits; the third door only ever leads in.
const FLevelRegistration
    Floor(TEXT("/Game/Levels/Floor"),
          [](FLevelBuilder& Builder)
          {
	          using namespace RoomLevels;
	          AProcGenRoom* Room = Builder.Place<ABP_ProcGenStarterRoom>();
	          AddDoor(Builder, *Room, FVector2D(0.0f, 500.0f), -90.0f);
	          AddDoor(Builder, *Room, FVector2D(500.0f, 0.0f), 180.0f);
	          AddDoor(Builder, *Room, FVector2D(0.0f, -500.0f), 90.0f, EProcGenDoorUseCase::EnterOnly);
	          AddRoomShell(Builder, *Room, FVector2D(-500.0f, -500.0f), FVector2D(500.0f, 500.0f));
	          Builder.Place<APlayerStart>(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 100.0f)));
          });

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

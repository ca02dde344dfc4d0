#include "Components/BoxComponent.h"
#include "Engine/LevelRegistry.h"
#include "GameFramework/PlayerStart.h"
#include "Props/BP_Wall.h"

namespace
{
void AddBlock(FLevelBuilder& Builder, const FVector& Center, const FVector& Extent)
{
	Builder.Place<ABP_Wall>(FTransform(Center))->GetWall()->SetBoxExtent(Extent, false);
}

// A room for trying the player out: a floor of two boxes meeting at x = 0, walls on three sides, a step too high to
// walk up, and on the open side a ledge down to a lower floor.
const FLevelRegistration
    PlayerTest(TEXT("/Game/Levels/PlayerTest"),
               [](FLevelBuilder& Builder)
               {
	               AddBlock(Builder, FVector(-500.0f, 0.0f, -50.0f), FVector(500.0f, 1000.0f, 50.0f));
	               AddBlock(Builder, FVector(500.0f, 0.0f, -50.0f), FVector(500.0f, 1000.0f, 50.0f));
	               AddBlock(Builder, FVector(-1020.0f, 0.0f, 200.0f), FVector(20.0f, 1000.0f, 200.0f));
	               for (const float Side : {-1.0f, 1.0f})
	               {
		               AddBlock(Builder, FVector(500.0f, Side * 1020.0f, 0.0f), FVector(1500.0f, 20.0f, 400.0f));
	               }
	               AddBlock(Builder, FVector(0.0f, 600.0f, 50.0f), FVector(200.0f, 100.0f, 50.0f));
	               AddBlock(Builder, FVector(1500.0f, 0.0f, -450.0f), FVector(500.0f, 1000.0f, 50.0f));
	               AddBlock(Builder, FVector(2020.0f, 0.0f, -200.0f), FVector(20.0f, 1000.0f, 300.0f));
	               Builder.Place<APlayerStart>(FTransform(FRotator::ZeroRotator, FVector(-600.0f, 0.0f, 100.0f)));
               });
} // namespace

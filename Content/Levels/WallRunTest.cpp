#include "Components/BoxComponent.h"
#include "Engine/LevelRegistry.h"
#include "GameFramework/PlayerStart.h"
#include "Props/BP_Wall.h"

namespace
{
// A roll about X tilts the face that a wall on the right turns to the start (+Y) up for a negative angle and down
// for a positive one.
constexpr float TiltDegrees = 20.0f;

ABP_Wall* AddBlock(FLevelBuilder& Builder, const FVector& Center, const FVector& Extent,
                   const FRotator& Rotation = FRotator::ZeroRotator)
{
	ABP_Wall* Wall = Builder.Place<ABP_Wall>(FTransform(Rotation, Center));
	Wall->GetWall()->SetBoxExtent(Extent, false);
	return Wall;
}

// A floor with walls for trying the wall run out. On the left of the start (+Y) a straight wall for a whole run,
// closed at its far end by a wall across it, the corner; on the right (-Y), one after the other, a wall that may
// not be run on, a wall leaning back 20 degrees and an overhang leaning 20 degrees over the floor.
const FLevelRegistration
    WallRunTest(TEXT("/Game/Levels/WallRunTest"),
                [](FLevelBuilder& Builder)
                {
	                AddBlock(Builder, FVector(0.0f, 0.0f, -50.0f), FVector(3000.0f, 3000.0f, 50.0f));
	                AddBlock(Builder, FVector(0.0f, 520.0f, 400.0f), FVector(2500.0f, 20.0f, 400.0f));
	                AddBlock(Builder, FVector(2520.0f, 0.0f, 400.0f), FVector(20.0f, 540.0f, 400.0f));
	                AddBlock(Builder, FVector(-1500.0f, -520.0f, 400.0f), FVector(500.0f, 20.0f, 400.0f))
	                    ->Tags.Add(TEXT("NoWallRunning"));
	                AddBlock(Builder, FVector(0.0f, -560.0f, 400.0f), FVector(500.0f, 20.0f, 400.0f),
	                         FRotator(0.0f, 0.0f, -TiltDegrees));
	                AddBlock(Builder, FVector(1500.0f, -480.0f, 400.0f), FVector(500.0f, 20.0f, 400.0f),
	                         FRotator(0.0f, 0.0f, TiltDegrees));
	                Builder.Place<APlayerStart>(FTransform(FRotator::ZeroRotator, FVector(-2200.0f, 0.0f, 100.0f)));
                });
} // namespace

#pragma once

#include "AITypes.h"
#include "CoreUObject.h"

class AActor;
class AAIController;
class UObject;

// What the tank tasks share: their moves and where they aim them.
namespace TankMoves
{
// A move to a point that allows partial paths and strafing.
FPathFollowingRequestResult MoveToLocation(AAIController& Controller, const FVector& Goal, float AcceptanceRadius);
// The actor's root-component location; zero without a root.
FVector GetRootLocation(const AActor& Actor);
// The point on the default navigation data within Extent of Point, or Point itself when there is none.
FVector ProjectOrKeep(const UObject& WorldContext, const FVector& Point, const FVector& Extent);
// A uniform draw in [-Deviation, +Deviation) on the "EnemyAttacking" stream.
float DrawDeviation(float Deviation);
} // namespace TankMoves

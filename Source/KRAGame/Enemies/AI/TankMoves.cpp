/*
 * Issues the tank tasks' move requests and works out the points they aim at, keeping no state of
 * its own beyond the named random stream that the deviation draw advances.
 */
#include "Enemies/AI/TankMoves.h"

#include "AIController.h"
#include "Components/SceneComponent.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "NavigationSystem.h"

FPathFollowingRequestResult TankMoves::MoveToLocation(AAIController& Controller, const FVector& Goal,
                                                      float AcceptanceRadius)
{
	FAIMoveRequest Request(Goal);
	Request.SetAcceptanceRadius(AcceptanceRadius).SetAllowPartialPath(true).SetCanStrafe(true);
	return Controller.MoveTo(Request);
}

FVector TankMoves::GetRootLocation(const AActor& Actor)
{
	const USceneComponent* Root = Actor.GetRootComponent();
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// A missing navigation system and a failed projection both fall back to Point unchanged, so the
// result may lie off the navigation data.
FVector TankMoves::ProjectOrKeep(const UObject& WorldContext, const FVector& Point, const FVector& Extent)
{
	const UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent(WorldContext.GetWorld());
	FNavLocation Projected;
	if (Navigation && Navigation->ProjectPointToNavigation(Point, Projected, Extent))
	{
		return Projected.Location;
	}
	return Point;
}

float TankMoves::DrawDeviation(float Deviation)
{
	return URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName).FRandRange(-Deviation, Deviation);
}

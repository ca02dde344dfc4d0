/*
 * Makes the pawn an agent of the world's crowd and lets the crowd choose its velocity during a
 * move. Each update first matches the registration to whether there is a pawn, then runs the base
 * update, which checks for arrival, a moved goal and blocking before it reaches FollowPathSegment
 * here. That step requests no velocity; it just looks for the end of the move, while velocities
 * arrive through ApplyCrowdAgentVelocity.
 */
#include "Navigation/CrowdFollowingComponent.h"

#include "CrowdManager.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(UCrowdFollowingComponent, "/Script/AIModule")

UCrowdFollowingComponent::UCrowdFollowingComponent() : UCrowdFollowingComponent(*FObjectInitializer::GetCurrent()) {}

UCrowdFollowingComponent::UCrowdFollowingComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

FCrowdManager* UCrowdFollowingComponent::GetCrowdManager() const
{
	const UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld());
	return NavSys ? &NavSys->GetCrowdManager() : nullptr;
}

void UCrowdFollowingComponent::RegisterWithCrowd()
{
	FCrowdManager* Crowd = GetCrowdManager();
	// This runs on every update with a pawn, so the check keeps an agent from being registered
	// twice.
	if (Crowd && GetPawn() && !Crowd->IsAgentRegistered(this))
	{
		Crowd->RegisterAgent(this);
	}
}

void UCrowdFollowingComponent::UnregisterFromCrowd()
{
	if (FCrowdManager* Crowd = GetCrowdManager())
	{
		Crowd->UnregisterAgent(this);
	}
}

void UCrowdFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
	// A pawn that went leaves the crowd; one possessed since joins it.
	if (GetPawn())
	{
		RegisterWithCrowd();
	}
	else
	{
		UnregisterFromCrowd();
	}
	// The base update comes after the registration, because it can reach FollowPathSegment, which
	// asks the crowd about this agent.
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UCrowdFollowingComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	// The base class calls OnMoveStopped, which clears the move target, so the agent leaves the
	// crowd after that.
	Super::EndPlay(EndPlayReason);
	UnregisterFromCrowd();
}

void UCrowdFollowingComponent::OnMoveStarted()
{
	// The agent has to be in the crowd before it is given a target; a move may start before the
	// first update has registered it.
	RegisterWithCrowd();
	OnPathUpdated();
}

void UCrowdFollowingComponent::OnPathUpdated()
{
	if (FCrowdManager* Crowd = GetCrowdManager(); Crowd && Path)
	{
		Crowd->SetAgentMoveTarget(this, Path->GetEndLocation());
	}
}

void UCrowdFollowingComponent::OnMoveStopped()
{
	if (FCrowdManager* Crowd = GetCrowdManager())
	{
		Crowd->ClearAgentMoveTarget(this);
	}
}

void UCrowdFollowingComponent::FollowPathSegment()
{
	const FCrowdManager* Crowd = GetCrowdManager();
	// In the air the move stays under way without being judged, so a jump or fall does not end it
	// as OffPath.
	if (!Crowd || IsPawnFalling())
	{
		return;
	}
	// A walking pawn the crowd cannot place on the mesh has left it.
	if (!Crowd->IsAgentOnNavigation(this))
	{
		FinishMove(EPathFollowingResult::OffPath);
		return;
	}
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
	GetPawnCollision(Radius, HalfHeight);
	// The end of a partial path is as near as the pawn can come.
	if (Crowd->IsAgentAtPathEnd(this, Request.GetAcceptanceRadius() + Radius))
	{
		FinishMove(EPathFollowingResult::Success);
	}
}

FVector UCrowdFollowingComponent::GetCrowdAgentVelocity() const
{
	const UPawnMovementComponent* Movement = GetPawnMovement();
	return Movement ? Movement->Velocity : FVector::ZeroVector;
}

void UCrowdFollowingComponent::GetCrowdAgentCollisions(float& OutRadius, float& OutHalfHeight) const
{
	GetPawnCollision(OutRadius, OutHalfHeight);
}

float UCrowdFollowingComponent::GetCrowdAgentMaxSpeed() const
{
	const UPawnMovementComponent* Movement = GetPawnMovement();
	return Movement ? Movement->GetMaxSpeed() : 0.0f;
}

float UCrowdFollowingComponent::GetCrowdAgentMaxAcceleration() const
{
	const UCharacterMovementComponent* Movement = GetPawnCharacterMovement();
	// Without character movement the top speed serves as the acceleration: a top speed of 600
	// gives 600 per second, enough to reach it in one second.
	return Movement ? Movement->GetMaxAcceleration() : GetCrowdAgentMaxSpeed();
}

void UCrowdFollowingComponent::ApplyCrowdAgentVelocity(const FVector& NewVelocity)
{
	// A velocity that arrives while no move is under way is dropped, so the crowd cannot push an
	// idle pawn.
	if (GetStatus() == EPathFollowingStatus::Moving && !IsPawnFalling())
	{
		RequestVelocity(NewVelocity);
	}
}

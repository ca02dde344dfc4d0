/*
 * Sets a move request's goal, where the latest setter wins, and reads it back as a point.
 */
#include "AITypes.h"

#include "GameFramework/Actor.h"

const FAIRequestID FAIRequestID::CurrentRequest(FAIRequestID::InvalidRequestID);

FAIMoveRequest& FAIMoveRequest::SetGoalActor(const AActor* InGoalActor)
{
	GoalActor = const_cast<AActor*>(InGoalActor);
	bMoveToActor = true;
	bHasGoal = InGoalActor != nullptr;
	return *this;
}

FAIMoveRequest& FAIMoveRequest::SetGoalLocation(const FVector& InGoalLocation)
{
	GoalActor = nullptr;
	GoalLocation = InGoalLocation;
	bMoveToActor = false;
	bHasGoal = true;
	return *this;
}

// An actor goal that has gone falls back to GoalLocation, the zero vector unless a location was
// set earlier.
FVector FAIMoveRequest::GetDestination() const
{
	const AActor* Actor = GoalActor.Get();
	return bMoveToActor && Actor ? Actor->GetActorLocation() : GoalLocation;
}

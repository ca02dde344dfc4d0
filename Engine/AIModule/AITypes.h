#pragma once

#include "CoreUObject.h"

class AActor;

// Names one move request; 0 names none, and asks for the current one where a request is meant.
struct FAIRequestID
{
	static constexpr uint32 InvalidRequestID = 0;

	FAIRequestID() = default;
	FAIRequestID(uint32 InID) : RequestID(InID) {}

	bool IsValid() const { return RequestID != InvalidRequestID; }
	uint32 GetID() const { return RequestID; }
	operator uint32() const { return RequestID; }
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }

	static const FAIRequestID CurrentRequest;

private:
	uint32 RequestID = InvalidRequestID;
};

namespace EPathFollowingRequestResult
{
enum Type : uint8
{
	Failed,
	AlreadyAtGoal,
	RequestSuccessful
};
}

struct FPathFollowingRequestResult
{
	operator EPathFollowingRequestResult::Type() const { return Code; }

	FAIRequestID MoveId;
	EPathFollowingRequestResult::Type Code = EPathFollowingRequestResult::Failed;
};

// A move to an actor or a location. The move has arrived when the pawn stands within the acceptance radius of the
// goal, measured on the ground from the pawn's edge (its capsule radius counts) to the goal's edge (a goal actor's
// capsule radius counts too), and within the pawn's half height above or below it.
struct FAIMoveRequest
{
	FAIMoveRequest() = default;
	explicit FAIMoveRequest(const AActor* InGoalActor) { SetGoalActor(InGoalActor); }
	explicit FAIMoveRequest(const FVector& InGoalLocation) { SetGoalLocation(InGoalLocation); }

	FAIMoveRequest& SetGoalActor(const AActor* InGoalActor);
	FAIMoveRequest& SetGoalLocation(const FVector& InGoalLocation);
	FAIMoveRequest& SetAcceptanceRadius(float Radius)
	{
		AcceptanceRadius = Radius;
		return *this;
	}
	FAIMoveRequest& SetAllowPartialPath(bool bAllowPartial)
	{
		bAllowPartialPath = bAllowPartial;
		return *this;
	}
	FAIMoveRequest& SetCanStrafe(bool bStrafe)
	{
		bCanStrafe = bStrafe;
		return *this;
	}
	FAIMoveRequest& SetProjectGoalLocation(bool bProject)
	{
		bProjectGoalOnNavigation = bProject;
		return *this;
	}
	FAIMoveRequest& SetReachTestIncludesAgentRadius(bool bIncludeRadius)
	{
		bReachTestIncludesAgentRadius = bIncludeRadius;
		return *this;
	}

	// A request without a goal, or for an actor that has gone, is no request.
	bool IsValid() const { return bHasGoal && (!bMoveToActor || GoalActor.IsValid()); }
	bool IsMoveToActorRequest() const { return bMoveToActor; }
	AActor* GetGoalActor() const { return GoalActor.Get(); }
	FVector GetGoalLocation() const { return GoalLocation; }
	// Where the goal stands now: the actor's location for an actor.
	FVector GetDestination() const;
	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	bool IsUsingPartialPaths() const { return bAllowPartialPath; }
	bool CanStrafe() const { return bCanStrafe; }
	bool IsProjectingGoal() const { return bProjectGoalOnNavigation; }
	bool IsReachTestIncludingAgentRadius() const { return bReachTestIncludesAgentRadius; }

private:
	TWeakObjectPtr<AActor> GoalActor;
	FVector GoalLocation = FVector::ZeroVector;
	float AcceptanceRadius = 5.0f;
	bool bHasGoal = false;
	bool bMoveToActor = false;
	bool bAllowPartialPath = true;
	bool bCanStrafe = false;
	bool bProjectGoalOnNavigation = true;
	bool bReachTestIncludesAgentRadius = true;
};

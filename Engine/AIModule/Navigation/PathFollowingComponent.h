#pragma once

#include "AITypes.h"
#include "Components/ActorComponent.h"
#include "NavigationPath.h"

class AAIController;
class APawn;
class UCapsuleComponent;
class UCharacterMovementComponent;
class UPawnMovementComponent;

namespace EPathFollowingStatus
{
enum Type : uint8
{
	Idle,
	Moving
};
}

namespace EPathFollowingResult
{
enum Type : uint8
{
	// The pawn reached the goal, or the end of a partial path.
	Success,
	// The pawn made no headway for a while.
	Blocked,
	// The pawn left its path, or stands off the navigation mesh.
	OffPath,
	// A new request, or a stop, replaced the move.
	Aborted,
	// The pawn or the goal actor went, or no path leads to a goal that moved.
	Invalid
};
}

struct FPathFollowingResult
{
	FPathFollowingResult() = default;
	explicit FPathFollowingResult(EPathFollowingResult::Type InCode) : Code(InCode) {}

	bool IsSuccess() const { return Code == EPathFollowingResult::Success; }
	bool IsInterrupted() const { return Code == EPathFollowingResult::Aborted; }

	EPathFollowingResult::Type Code = EPathFollowingResult::Invalid;
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FRequestCompletedSignature, FAIRequestID, const FPathFollowingResult&);

// Moves an AI controller's pawn along a path by asking its movement for a velocity towards the next corner each
// frame; the movement applies it with its own acceleration, collision and gravity, so the pawn is never placed.
//
// A move ends on one of this component's updates, never inside the call that started or stopped it: a request
// that replaces another, a stop, or a request already at its goal hands its end to the next update, which
// announces it (OnRequestFinished) before it follows anything. Arrival, blocking and leaving the path are found by
// the updates themselves. The component ticks with its controller, before the pawn's movement.
class UPathFollowingComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UPathFollowingComponent, UActorComponent)

public:
	UPathFollowingComponent();
	explicit UPathFollowingComponent(const FObjectInitializer& Initializer);

	// Follows the path to the request's goal; the move under way ends as Aborted. Returns the new move's id.
	FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath);
	// A move that ends at once with Result, on the next update.
	FAIRequestID RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result);
	// Ends the move (the current one, or only the one named) as Aborted on the next update.
	void AbortMove(FAIRequestID RequestID = FAIRequestID::CurrentRequest);
	// Whether the pawn stands where the request would count as arrived.
	bool HasReached(const FAIMoveRequest& RequestData) const;

	EPathFollowingStatus::Type GetStatus() const { return Status; }
	FAIRequestID GetCurrentRequestId() const
	{
		return Status == EPathFollowingStatus::Moving ? CurrentRequestId : FAIRequestID();
	}
	const FNavPathSharedPtr& GetPath() const { return Path; }

	void OnRegister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	FRequestCompletedSignature OnRequestFinished;

	// Progress is sampled this often; a pawn whose samples of the last BlockDetectionSampleCount all lie within
	// BlockDetectionDistance of their mean is blocked.
	float BlockDetectionInterval = 0.5f;
	float BlockDetectionDistance = 10.0f;
	int32 BlockDetectionSampleCount = 6;
	// A walking pawn this far from the path's current stretch has left it.
	float OffPathDistance = 200.0f;
	// A goal actor this far from where it stood when its path was found gets a new path.
	float GoalRepathDistance = 100.0f;

protected:
	AAIController* GetAIOwner() const;
	APawn* GetPawn() const;
	UPawnMovementComponent* GetPawnMovement() const;
	UCharacterMovementComponent* GetPawnCharacterMovement() const;
	// The pawn's feet and its capsule's size.
	FVector GetPawnFeetLocation() const;
	void GetPawnCollision(float& OutRadius, float& OutHalfHeight) const;
	bool IsPawnFalling() const;

	// Hooks of the following itself: the plain follower walks the path's corners; the crowd follower lets the
	// crowd steer.
	virtual void OnMoveStarted() {}
	virtual void OnMoveStopped() {}
	virtual void OnPathUpdated() {}
	// This frame's step of a move under way: the velocity asked of the movement, or the end of the move.
	virtual void FollowPathSegment();
	// Ends the move found ended by an update, and announces it.
	void FinishMove(EPathFollowingResult::Type Result);
	// Asks the movement for the velocity, turning the controller to it unless strafing.
	void RequestVelocity(const FVector& Velocity);

	FAIMoveRequest Request;
	FNavPathSharedPtr Path;
	// Where the goal stood when the path was found.
	FVector PathGoalLocation = FVector::ZeroVector;
	int32 MoveSegmentIndex = 0;

private:
	// The pawn's parts the following reads every frame, looked up again only when the pawn changes.
	struct FPawnParts
	{
		TWeakObjectPtr<APawn> Pawn;
		UPawnMovementComponent* Movement = nullptr;
		UCharacterMovementComponent* CharacterMovement = nullptr;
		UCapsuleComponent* Capsule = nullptr;
	};
	const FPawnParts& GetPawnParts() const;

	struct FPendingFinish
	{
		FAIRequestID RequestID;
		FPathFollowingResult Result;
	};

	// Stops the current move and hands its end, with Result, to the next update.
	void EndCurrentMoveLater(EPathFollowingResult::Type Result);
	void AnnouncePendingFinishes();
	void UpdateGoalActor();
	bool IsBlocked();
	static FAIRequestID NextRequestId();

	EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
	FAIRequestID CurrentRequestId;
	TArray<FPendingFinish> PendingFinishes;
	TWeakObjectPtr<AAIController> AIOwner;
	mutable FPawnParts PawnParts;
	TArray<FVector> BlockSamples;
	float NextBlockSampleTime = 0.0f;
};

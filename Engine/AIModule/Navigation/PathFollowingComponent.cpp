/*
 * Follows a path by requesting a velocity each update, and reports how each move ended.
 * RequestMove stores the request and path; TickComponent then announces ends left over from
 * earlier calls, tests for arrival, renews the path of a goal that moved, checks for blocking and
 * finally steers. Ends found by the update go through FinishMove, which announces at once, while
 * replaced or stopped moves wait in PendingFinishes. Listeners may start a new move during an
 * announcement, so Status has to be read again afterwards.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AIController.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(UPathFollowingComponent, "/Script/AIModule")

namespace
{
// The ground distance from Point to the stretch from Start to End.
float DistanceToSegment2D(const FVector& Point, const FVector& Start, const FVector& End)
{
	const FVector Segment(End.X - Start.X, End.Y - Start.Y, 0.0f);
	const FVector ToPoint(Point.X - Start.X, Point.Y - Start.Y, 0.0f);
	const float LengthSquared = Segment.SizeSquared();
	// Clamping keeps the nearest point on the stretch. From (0,0) to (100,0), the point (150,30)
	// gives 1.5, clamped to 1, and so a distance of about 58 to the end. A stretch of no length
	// measures to its start.
	const float Alpha = LengthSquared > 0.0f ? FMath::Clamp((ToPoint | Segment) / LengthSquared, 0.0f, 1.0f) : 0.0f;
	return (ToPoint - Segment * Alpha).Size();
}

// A goal actor's own size on the ground and in height: its capsule's, or nothing.
void GetGoalCollision(const AActor* Goal, float& OutRadius, float& OutHalfHeight)
{
	const UCapsuleComponent* Capsule = Goal ? Cast<UCapsuleComponent>(Goal->GetRootComponent()) : nullptr;
	OutRadius = Capsule ? Capsule->GetScaledCapsuleRadius() : 0.0f;
	OutHalfHeight = Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
}
} // namespace

UPathFollowingComponent::UPathFollowingComponent() : UPathFollowingComponent(*FObjectInitializer::GetCurrent()) {}

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

FAIRequestID UPathFollowingComponent::NextRequestId()
{
	// Ids are unique across every controller, so a message names one move only.
	static uint32 LastRequestId = FAIRequestID::InvalidRequestID;
	++LastRequestId;
	// When the counter wraps round it would land on the invalid id, which is skipped.
	if (LastRequestId == FAIRequestID::InvalidRequestID)
	{
		++LastRequestId;
	}
	return LastRequestId;
}

FAIRequestID UPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	// The old move has to end first: this records its id and drops its path, both of which are
	// overwritten below.
	EndCurrentMoveLater(EPathFollowingResult::Aborted);
	Request = RequestData;
	Path = std::move(InPath);
	PathGoalLocation = RequestData.GetDestination();
	MoveSegmentIndex = 0;
	BlockSamples.Reset();
	// The first sample is due at once, on the first update that checks for blocking.
	NextBlockSampleTime = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0f;
	CurrentRequestId = NextRequestId();
	Status = EPathFollowingStatus::Moving;
	// The hook comes last so that it finds the new request, path and status in place.
	OnMoveStarted();
	return CurrentRequestId;
}

FAIRequestID UPathFollowingComponent::RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result)
{
	EndCurrentMoveLater(EPathFollowingResult::Aborted);
	const FAIRequestID RequestID = NextRequestId();
	// The id never becomes the current one, so a move under way is replaced but no new one is
	// followed.
	PendingFinishes.Add(FPendingFinish{RequestID, FPathFollowingResult(Result)});
	return RequestID;
}

void UPathFollowingComponent::AbortMove(FAIRequestID RequestID)
{
	// A valid id that is not the current one is ignored, so a late abort cannot stop a newer move.
	// An id that is not valid stands for whichever move is current.
	if (RequestID.IsValid() && RequestID != CurrentRequestId)
	{
		return;
	}
	EndCurrentMoveLater(EPathFollowingResult::Aborted);
}

void UPathFollowingComponent::EndCurrentMoveLater(EPathFollowingResult::Type Result)
{
	// A move that has already ended is not queued again, so each move gets one finish.
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	Status = EPathFollowingStatus::Idle;
	PendingFinishes.Add(FPendingFinish{CurrentRequestId, FPathFollowingResult(Result)});
	Path.reset();
	OnMoveStopped();
}

void UPathFollowingComponent::FinishMove(EPathFollowingResult::Type Result)
{
	// Queuing first keeps the order: ends already waiting are announced before this one.
	EndCurrentMoveLater(Result);
	AnnouncePendingFinishes();
}

void UPathFollowingComponent::AnnouncePendingFinishes()
{
	// A handler may start the next move, whose own end waits for a later update.
	const TArray<FPendingFinish> Finishes = std::move(PendingFinishes);
	// Leaves the queue surely empty after the move, ready for ends that handlers add.
	PendingFinishes.Reset();
	for (const FPendingFinish& Finish : Finishes)
	{
		OnRequestFinished.Broadcast(Finish.RequestID, Finish.Result);
	}
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Handlers run before the status check, so a move started by one of them is followed in this
	// same update.
	AnnouncePendingFinishes();
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	if (!GetPawn() || !Request.IsValid())
	{
		FinishMove(EPathFollowingResult::Invalid);
		return;
	}
	// Arrival is tested before the goal's movement and blocking, so a pawn standing at its goal
	// succeeds rather than ending as Blocked.
	if (HasReached(Request))
	{
		FinishMove(EPathFollowingResult::Success);
		return;
	}
	UpdateGoalActor();
	// A failed search for the moved goal ends the move inside the call and drops its path, so
	// nothing may be followed then.
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	if (IsBlocked())
	{
		FinishMove(EPathFollowingResult::Blocked);
		return;
	}
	FollowPathSegment();
}

void UPathFollowingComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	// Whoever listened goes with the controller; nothing is announced any more.
	Status = EPathFollowingStatus::Idle;
	PendingFinishes.Reset();
	Path.reset();
	// The hook runs even when no move was under way, so overrides have to accept that.
	OnMoveStopped();
	Super::EndPlay(EndPlayReason);
}

void UPathFollowingComponent::UpdateGoalActor()
{
	const AActor* Goal = Request.GetGoalActor();
	// The distance is taken from where the goal stood at the last search, so small steps add up.
	// With the default of 100, a goal moving 40 at a time keeps its path at 40 and 80 and gets a
	// new one at 120.
	if (!Goal || !Path || FVector::Dist(Goal->GetActorLocation(), PathGoalLocation) <= GoalRepathDistance)
	{
		return;
	}
	PathGoalLocation = Goal->GetActorLocation();
	const UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld());
	const FPathFindingResult Found =
	    NavSys ? NavSys->FindPathSync(FPathFindingQuery{GetPawn()->GetActorLocation(), Goal->GetActorLocation(),
	                                                    Request.IsUsingPartialPaths()})
	           : FPathFindingResult();
	if (!Found.IsSuccessful())
	{
		FinishMove(EPathFollowingResult::Invalid);
		return;
	}
	Path = Found.Path;
	// The new path starts at the pawn, so following begins again from its first stretch.
	MoveSegmentIndex = 0;
	OnPathUpdated();
}

// Keeps a sliding window of feet positions and compares them with their mean. With the defaults,
// six samples half a second apart span 2.5 seconds, the soonest a move can end as Blocked. A pawn
// walking straight at 6 units a second spreads them over 15, at most 7.5 from the mean, and counts
// as blocked; at 20 a second the outer ones are 25 away and it does not.
bool UPathFollowingComponent::IsBlocked()
{
	const float Now = GetWorld()->GetTimeSeconds();
	if (IsPawnFalling())
	{
		// Thrown or falling is not blocked; the count starts again on landing.
		BlockSamples.Reset();
		NextBlockSampleTime = Now;
		return false;
	}
	if (Now < NextBlockSampleTime)
	{
		return false;
	}
	NextBlockSampleTime = Now + BlockDetectionInterval;
	BlockSamples.Add(GetPawnFeetLocation());
	if (BlockSamples.Num() > BlockDetectionSampleCount)
	{
		// Dropping the oldest sample holds the window at the configured count.
		BlockSamples.RemoveAt(0);
	}
	if (BlockSamples.Num() < BlockDetectionSampleCount)
	{
		return false;
	}
	FVector Mean = FVector::ZeroVector;
	for (const FVector& Sample : BlockSamples)
	{
		Mean += Sample / static_cast<float>(BlockSamples.Num());
	}
	for (const FVector& Sample : BlockSamples)
	{
		if (FVector::Dist(Sample, Mean) > BlockDetectionDistance)
		{
			return false;
		}
	}
	return true;
}

void UPathFollowingComponent::FollowPathSegment()
{
	const TArray<FNavLocation>& Points = Path->GetPathPoints();
	const FVector Feet = GetPawnFeetLocation();
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
	GetPawnCollision(Radius, HalfHeight);
	// Half the pawn's radius, but at least 10: a radius of 34 gives 17, a radius of 15 gives 10.
	const float CornerReach = FMath::Max(Radius * 0.5f, 10.0f);
	// Several close corners can be passed in one update. The path needs at least two points, since
	// index + 1 is read below. The loop stops at the last stretch, so the final point is judged by
	// the acceptance radius instead: with four points the index stops at 2.
	while (MoveSegmentIndex < Points.Num() - 2 &&
	       FVector::Dist2D(Feet, Points[MoveSegmentIndex + 1].Location) <= CornerReach)
	{
		++MoveSegmentIndex;
	}
	const FVector Target = Points[MoveSegmentIndex + 1].Location;
	const bool bLastSegment = MoveSegmentIndex == Points.Num() - 2;
	// The end of a partial path is as near as the pawn can come.
	if (bLastSegment && FVector::Dist2D(Feet, Target) <= Request.GetAcceptanceRadius() + Radius)
	{
		FinishMove(EPathFollowingResult::Success);
		return;
	}
	// Corners and the end still count in the air; steering and the off-path test wait for the
	// landing.
	if (IsPawnFalling())
	{
		return;
	}
	if (DistanceToSegment2D(Feet, Points[MoveSegmentIndex].Location, Target) > OffPathDistance)
	{
		FinishMove(EPathFollowingResult::OffPath);
		return;
	}
	const UPawnMovementComponent* Movement = GetPawnMovement();
	const float Speed = Movement ? Movement->GetMaxSpeed() : 0.0f;
	// Height is left out so that the full speed goes into ground movement. Right on the target the
	// direction is zero, and RequestVelocity ignores it.
	RequestVelocity(FVector(Target.X - Feet.X, Target.Y - Feet.Y, 0.0f).GetSafeNormal() * Speed);
}

void UPathFollowingComponent::RequestVelocity(const FVector& Velocity)
{
	UPawnMovementComponent* Movement = GetPawnMovement();
	// A velocity near zero has no direction to face, so the controller keeps its rotation.
	if (!Movement || Velocity.IsNearlyZero())
	{
		return;
	}
	Movement->RequestDirectMove(Velocity, false);
	AAIController* Controller = GetAIOwner();
	if (!Request.CanStrafe() && Controller)
	{
		FRotator Facing = Controller->GetControlRotation();
		// Just the yaw is replaced; the controller's pitch and roll stay as they were.
		Facing.Yaw = Velocity.Rotation().Yaw;
		Controller->SetControlRotation(Facing);
	}
}

bool UPathFollowingComponent::HasReached(const FAIMoveRequest& RequestData) const
{
	if (!GetPawn() || !RequestData.IsValid())
	{
		return false;
	}
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
	GetPawnCollision(Radius, HalfHeight);
	float GoalRadius = 0.0f;
	float GoalHalfHeight = 0.0f;
	GetGoalCollision(RequestData.GetGoalActor(), GoalRadius, GoalHalfHeight);
	const FVector Feet = GetPawnFeetLocation();
	// Lowering the destination by the goal's half height compares feet with feet. With an
	// acceptance radius of 50 and both capsules 34 wide in radius, the reach is 118, or 84 without
	// the agent's radius. Half heights of 88 each allow a height difference of 176.
	const FVector Goal = RequestData.GetDestination() - FVector(0.0f, 0.0f, GoalHalfHeight);
	const float Reach = RequestData.GetAcceptanceRadius() + GoalRadius +
	                    (RequestData.IsReachTestIncludingAgentRadius() ? Radius : 0.0f);
	return FVector::Dist2D(Feet, Goal) <= Reach && FMath::Abs(Feet.Z - Goal.Z) <= HalfHeight + GoalHalfHeight;
}

void UPathFollowingComponent::OnRegister()
{
	Super::OnRegister();
	AIOwner = GetOwner<AAIController>();
}

AAIController* UPathFollowingComponent::GetAIOwner() const
{
	return AIOwner.Get();
}

APawn* UPathFollowingComponent::GetPawn() const
{
	const AAIController* Controller = GetAIOwner();
	return Controller ? Controller->GetPawn() : nullptr;
}

const UPathFollowingComponent::FPawnParts& UPathFollowingComponent::GetPawnParts() const
{
	APawn* Pawn = GetPawn();
	// The parts belong to the pawn stored beside them. A component added to the same pawn later is
	// not noticed until the pawn changes.
	if (PawnParts.Pawn.Get() != Pawn)
	{
		PawnParts.Pawn = Pawn;
		PawnParts.Movement = Pawn ? Pawn->FindComponentByClass<UPawnMovementComponent>() : nullptr;
		PawnParts.CharacterMovement = Cast<UCharacterMovementComponent>(PawnParts.Movement);
		PawnParts.Capsule = Pawn ? Cast<UCapsuleComponent>(Pawn->GetRootComponent()) : nullptr;
	}
	return PawnParts;
}

UPawnMovementComponent* UPathFollowingComponent::GetPawnMovement() const
{
	return GetPawnParts().Movement;
}

UCharacterMovementComponent* UPathFollowingComponent::GetPawnCharacterMovement() const
{
	return GetPawnParts().CharacterMovement;
}

void UPathFollowingComponent::GetPawnCollision(float& OutRadius, float& OutHalfHeight) const
{
	const UCapsuleComponent* Capsule = GetPawnParts().Capsule;
	OutRadius = Capsule ? Capsule->GetScaledCapsuleRadius() : 0.0f;
	OutHalfHeight = Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
}

FVector UPathFollowingComponent::GetPawnFeetLocation() const
{
	const FPawnParts& Parts = GetPawnParts();
	const APawn* Pawn = Parts.Pawn.Get();
	// Without a capsule as root the actor's own location counts as the feet.
	const float HalfHeight = Parts.Capsule ? Parts.Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
	return Pawn ? Pawn->GetActorLocation() - FVector(0.0f, 0.0f, HalfHeight) : FVector::ZeroVector;
}

bool UPathFollowingComponent::IsPawnFalling() const
{
	const UCharacterMovementComponent* Movement = GetPawnCharacterMovement();
	// A pawn without character movement never counts as falling.
	return Movement && Movement->IsFalling();
}

/*
 * Adds a slide and a wall run to the character's movement. Crouching on the ground starts the
 * slide, which each tick fades and turns into a push. An impact in the air may switch to the
 * custom wall-run mode, whose steps in PhysWallRun hold the character to the wall until it is
 * lost, the grip runs out or a jump leaves it. WallRunState links these parts: 0 permits no run, 1
 * follows an ordinary jump and 2 a wall jump. OnMovementModeChanged resets it, so the order of
 * mode changes and assignments matters.
 */
#include "Player/KRAGCharMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Framework/MathUtils.h"
#include "KRAGame.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_CLASS(UKRAGCharMovementComponent, KRAGAME_PACKAGE)

namespace
{
const FName NoWallRunningTag(TEXT("NoWallRunning"));
// The slide's push per second of its velocity; the single-precision value just below 120.
constexpr float SlideImpulseScale = 119.99999f;
// Below this the impact normal points down: an overhang.
constexpr float OverhangNormalZ = -0.01f;
constexpr float NonZeroComponent = 0.0001f;

bool HasNonZeroComponent(const FVector& Vector)
{
	return FMath::Abs(Vector.X) > NonZeroComponent || FMath::Abs(Vector.Y) > NonZeroComponent ||
	       FMath::Abs(Vector.Z) > NonZeroComponent;
}

// Gives the horizontal direction at unit length, or zero for a vector that points straight up or
// down.
FVector Flattened(const FVector& Vector)
{
	return FVector(Vector.X, Vector.Y, 0.0f).GetSafeNormal();
}
} // namespace

UKRAGCharMovementComponent::UKRAGCharMovementComponent() : UKRAGCharMovementComponent(*FObjectInitializer::GetCurrent())
{
}

UKRAGCharMovementComponent::UKRAGCharMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

UKRAGCharMovementComponent::~UKRAGCharMovementComponent() = default;

// The slide.

void UKRAGCharMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                               FActorComponentTickFunction* ThisTickFunction)
{
	if (bSliding)
	{
		// With a decay scalar of 2, a tick of 0.1 s takes away a fifth of the velocity.
		SlideVelocity -= SlideVelocity * (DeltaTime * SlideDecayScalar);
		// In the air the slide keeps fading but no longer pushes.
		if (MovementMode == MOVE_Walking)
		{
			// True makes this a velocity change, independent of mass. A tick of 1/60 s adds about
			// twice SlideVelocity, and doing so before the base tick lets that tick's movement use
			// it.
			AddImpulse(SlideVelocity * DeltaTime * SlideImpulseScale, true);
		}
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UKRAGCharMovementComponent::Crouch(bool bClientSimulation)
{
	Super::Crouch(bClientSimulation);
	const APawn* Pawn = GetPawnOwner();
	if (!IsMovingOnGround() || !Pawn)
	{
		return;
	}
	// Clamping keeps diagonal input from sliding faster: (1, 1) has length 1.41 and is cut to 1,
	// while weaker input gives a slower slide.
	const FVector Direction = Pawn->GetLastMovementInputVector().GetClampedToMaxSize(1.0f);
	bSliding = true;
	SlideVelocity = Direction * SlideSpeed;
	// Crouching without input still sets bSliding, but with no velocity there is no slide to
	// announce.
	if (HasNonZeroComponent(SlideVelocity))
	{
		OnSlideStarted.Broadcast(this);
	}
}

void UKRAGCharMovementComponent::UnCrouch(bool bClientSimulation)
{
	Super::UnCrouch(bClientSimulation);
	bSliding = false;
}

float UKRAGCharMovementComponent::GetMaxSpeed() const
{
	// CalcVelocity limits the speed by this value, so it also governs PhysWallRun.
	return IsWallRunning() ? WallRunSpeed : Super::GetMaxSpeed();
}

// Jumping.

bool UKRAGCharMovementComponent::HasWallBehind() const
{
	if (!UpdatedComponent)
	{
		return false;
	}
	FVector Normal;
	float Distance = 0.0f;
	// Only the yes or no counts here: a character facing away from a wall can push off it.
	return SweepForWall(-UpdatedComponent->GetForwardVector(), Normal, Distance);
}

bool UKRAGCharMovementComponent::CanAttemptJump() const
{
	// No crouch test here, so that a slide never blocks a jump.
	if (!IsJumpAllowed())
	{
		return false;
	}
	if (IsMovingOnGround() || IsWallRunning())
	{
		return true;
	}
	if (!IsFalling())
	{
		return false;
	}
	// Comes before the jump count, so a push off a wall is allowed here even when the count is
	// used up.
	if (HasWallBehind())
	{
		return true;
	}
	const AKRAGCharacterBase* Owner = Cast<AKRAGCharacterBase>(GetOwner());
	return Owner && Owner->JumpCountsAllowJump();
}

bool UKRAGCharMovementComponent::DoJump(bool bReplayingMoves)
{
	if (IsWallRunning() || (IsFalling() && HasWallBehind()))
	{
		// The jump goes where the character faces and replaces the old velocity instead of adding
		// to it.
		const FVector Facing = Flattened(UpdatedComponent->GetForwardVector()) * WallRunJumpXYVelocity;
		Velocity.X = Facing.X;
		Velocity.Y = Facing.Y;
		Velocity.Z = JumpZVelocity;
		SetMovementMode(MOVE_Falling);
		// Has to follow the mode change, which sets the state to 0 when it leaves a run begun in
		// state 1.
		WallRunState = 2;
		return true;
	}
	// A jump in mid-air sets this too, after which even the wall just left may be run on again.
	WallRunState = 1;
	return Super::DoJump(bReplayingMoves);
}

// The wall.

bool UKRAGCharMovementComponent::IsWallRunnable(const FHitResult& Hit) const
{
	// The tag on either the actor or the component is enough to rule a wall out.
	const AActor* Actor = Hit.GetActor();
	if (IsValid(Actor) && Actor->ActorHasTag(NoWallRunningTag))
	{
		return false;
	}
	const UPrimitiveComponent* Component = Hit.GetComponent();
	return !(IsValid(Component) && Component->ComponentHasTag(NoWallRunningTag));
}

bool UKRAGCharMovementComponent::SweepForWall(const FVector Direction, FVector& OutNormal, float& OutDistance) const
{
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	const UWorld* World = GetWorld();
	if (!Primitive || !World)
	{
		return false;
	}
	// Sweeps the character's own collision shape, so a wall counts as soon as any part of the body
	// would touch it.
	const FVector Start = Primitive->GetComponentLocation();
	const FVector End = Start + Direction * WallRunTraceDistance;
	FCollisionQueryParams Params(SCENE_QUERY_STAT(WallRunSweep), false, GetOwner());
	Params.bIgnoreTouches = true;
	TArray<FHitResult> Hits;
	World->SweepMultiByChannel(Hits, Start, End, Primitive->GetComponentQuat(), ECC_WorldDynamic,
	                           Primitive->GetCollisionShape(), Params, FCollisionResponseParams(ECR_Block));
	// Only the nearest hit is considered: an excluded object in front hides a usable wall behind
	// it.
	if (Hits.Num() == 0 || !IsWallRunnable(Hits[0]))
	{
		return false;
	}
	const FVector& Normal = Hits[0].ImpactNormal;
	const float AngleFromUp = UMathUtils::AngleBetweenVectors(FVector::UpVector, Normal);
	// An upright wall has its normal 90 degrees from up. With a limit of 20, a normal at 75
	// degrees passes and one at 65 fails.
	if (FMath::Abs(90.0f - AngleFromUp) >= WallRunMaxStartAngleVertical)
	{
		return false;
	}
	// The outputs are written only on success; callers must not read them after false.
	OutNormal = Normal;
	OutDistance = FVector::Dist(Start, End);
	return true;
}

// Starting a run.

bool UKRAGCharMovementComponent::CanStartWallRun(const FVector& FlatNormal) const
{
	switch (WallRunState)
	{
	case 1:
	{
		// Not looking into the wall, or moving along it.
		if (UMathUtils::AngleBetweenVectors(UpdatedComponent->GetForwardVector(), -FlatNormal) >=
		    WallRunMaxStartAngleHorizontalFOV)
		{
			return true;
		}
		// The horizontal line along the wall. Its sense does not matter, as the minimum below
		// treats 170 degrees like 10.
		const FVector WallLine = FVector::CrossProduct(FVector::UpVector, FlatNormal);
		const float Angle = UMathUtils::AngleBetweenVectors(FVector(Velocity.X, Velocity.Y, 0.0f), WallLine);
		return FMath::Min(Angle, 180.0f - Angle) <= WallRunMaxStartAngleHorizontal;
	}
	// WallNormal still holds the last run's normal, since mode changes leave it alone. With a
	// reattach angle of 30, the same flat wall at 0 degrees is refused and the opposite one at 180
	// accepted.
	case 2:
		// Another wall than the one jumped off.
		return HasNonZeroComponent(WallNormal) &&
		       UMathUtils::AngleBetweenVectors(FlatNormal, WallNormal) >= WallRunReattachAngle;
	default:
		return false;
	}
}

void UKRAGCharMovementComponent::HandleImpact(const FHitResult& Hit, float TimeSlice, const FVector& MoveDelta)
{
	if (!IsFalling() || !IsWallRunnable(Hit))
	{
		Super::HandleImpact(Hit, TimeSlice, MoveDelta);
		return;
	}
	const FVector FlatNormal = Flattened(Hit.ImpactNormal);
	if (!CanStartWallRun(FlatNormal))
	{
		// A refused wall uses up an ordinary jump's chance, so sliding round to a better angle
		// needs a new jump. State 2 is kept, so another wall can still be caught.
		if (WallRunState == 1)
		{
			WallRunState = 0;
		}
		Super::HandleImpact(Hit, TimeSlice, MoveDelta);
		return;
	}
	if (Hit.ImpactNormal.Z < OverhangNormalZ)
	{
		Super::HandleImpact(Hit, TimeSlice, MoveDelta);
		return;
	}
	if (!FlatNormal.IsZero())
	{
		// The mode change resets the run's state, so it is set up after it.
		SetMovementMode(MOVE_Custom, WallRunCustomMode);
		WallNormal = FlatNormal;
		// Both start equal; later the stick time only falls and caps the stickiness.
		WallRunStickTime = WallRunStickyInitial;
		WallRunStickiness = WallRunStickyInitial;
		return;
	}
	// Reached only when the normal has no horizontal part: a surface facing straight up is ground
	// to walk on.
	if (Hit.ImpactNormal.Z > 0.0f)
	{
		SetMovementMode(MOVE_Walking);
	}
	Super::HandleImpact(Hit, TimeSlice, MoveDelta);
}

void UKRAGCharMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	WallRunStickiness = -1.0f;
	WallRunStickTime = 0.0f;
	// A run begun in state 1 that ends without a jump permits no second one. State 2 survives, so
	// that the character can go on to another wall.
	if (PreviousMovementMode == MOVE_Custom && PreviousCustomMode == WallRunCustomMode && WallRunState != 2)
	{
		WallRunState = 0;
	}
	// Landing, or any other mode besides falling and running, clears state 2 as well.
	if (!IsWallRunning() && !IsFalling())
	{
		WallRunState = 0;
	}
	Super::OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

// The run.

void UKRAGCharMovementComponent::PhysCustom(float deltaTime, int32 Iterations)
{
	if (CustomMovementMode == WallRunCustomMode)
	{
		PhysWallRun(deltaTime, Iterations);
	}
}

void UKRAGCharMovementComponent::UpdateStickTime(float TimeStep)
{
	if (WallRunStickTime <= 0.0f)
	{
		return;
	}
	// Without a speed to read the curve by, it is read at rest.
	const float SpeedRatio = WallRunSpeed > 0.0f ? Velocity.Size() / WallRunSpeed : 0.0f;
	const float MaxStickTime = WallRunMaxStickTime.Eval(SpeedRatio);
	// A time of 0, as of an empty curve, never runs out.
	if (FMath::IsFinite(1.0f / MaxStickTime))
	{
		// The stick time is a share, not seconds: at a maximum of 2 s, a step of 0.1 s takes 0.05
		// from it.
		WallRunStickTime -= TimeStep / MaxStickTime;
	}
}

bool UKRAGCharMovementComponent::UpdateStickiness(const FVector& SweptNormal, float TimeStep)
{
	// WallNormal trails the swept normal, so the angle between them grows on a curving wall and
	// shrinks on a straight one.
	const bool bWallTurns =
	    UMathUtils::AngleBetweenVectors(WallNormal, SweptNormal) > WallRunStickyRecoverThresholdAngle;
	const float Stickiness = bWallTurns ? WallRunStickiness - TimeStep * WallRunStickyDecay
	                                    : WallRunStickiness + TimeStep * WallRunStickyRecover;
	// The cap is what ends a long run on a straight wall: once the stick time is used up, recovery
	// cannot lift the stickiness above 0.
	WallRunStickiness = Stickiness < 0.0f ? 0.0f : FMath::Min(WallRunStickTime, Stickiness);
	return WallRunStickiness > 0.0f;
}

void UKRAGCharMovementComponent::PhysWallRun(float deltaTime, int32 Iterations)
{
	if (deltaTime < MIN_TICK_TIME)
	{
		return;
	}
	if (!CanRunControlledPhysics())
	{
		Acceleration = FVector::ZeroVector;
		Velocity = FVector::ZeroVector;
		return;
	}
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	// Without query collision the sweeps could not find the wall.
	if (!Primitive || !Primitive->IsQueryCollisionEnabled())
	{
		SetMovementMode(MOVE_Walking);
		return;
	}
	float RemainingTime = deltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations && CanRunControlledPhysics())
	{
		++Iterations;
		const float TimeStep = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeStep;
		// Goes before UpdateStickiness, which caps its result by the time left after this step.
		UpdateStickTime(TimeStep);

		const FVector OldLocation = UpdatedComponent->GetComponentLocation();
		FVector SweptNormal;
		float SweptDistance = 0.0f;
		// The sweep must come first, as it supplies the normal that UpdateStickiness compares.
		if (!SweepForWall(-WallNormal, SweptNormal, SweptDistance) || !UpdateStickiness(SweptNormal, TimeStep))
		{
			SetMovementMode(MOVE_Falling);
			return;
		}
		// Eases towards the wall's normal: at a rate of 10, a step of 0.02 s covers a fifth of the
		// difference. The limit of 1 prevents overshooting in long steps.
		WallNormal += (SweptNormal - WallNormal) * FMath::Min(TimeStep * WallRunNormalSmoothRate, 1.0f);

		FVector Suction;
		ComputeWallRunAcceleration(SweptNormal, Acceleration, Suction);
		CalcVelocity(TimeStep, GroundFriction, false, GetMaxBrakingDeceleration());

		FHitResult Hit(1.0f);
		// Suction is added to the move alone and never to Velocity, so it neither builds up over
		// steps nor carries over into a jump.
		SafeMoveUpdatedComponent((Velocity + Suction) * TimeStep, UpdatedComponent->GetComponentQuat(), true, Hit);
		SlideAlongSurface(Velocity * TimeStep, 1.0f, Hit.Normal, Hit, true);
		// The move may have ended the run. If it got nowhere, the rest of this tick's time is
		// dropped, but the run goes on next tick.
		if (!IsWallRunning() || UpdatedComponent->GetComponentLocation() == OldLocation)
		{
			return;
		}
	}
}

// Turns input that points roughly along the wall exactly along it, at the same strength, and adds
// a pull towards the wall. With a snap angle of 45, input 30 degrees off the wall's line is
// turned, while input straight at or away from the wall stays as it is and gets no pull.
void UKRAGCharMovementComponent::ComputeWallRunAcceleration(const FVector NewWallNormal, FVector& InOutAcceleration,
                                                            FVector& Suction) const
{
	const float Magnitude = InOutAcceleration.Size();
	const FVector Direction = InOutAcceleration.GetSafeNormal();
	Suction = FVector::ZeroVector;
	const FVector AlongOne = FVector::CrossProduct(NewWallNormal, FVector::UpVector);
	const FVector AlongOther = FVector::CrossProduct(-NewWallNormal, FVector::UpVector);
	const float AngleOne = UMathUtils::AngleBetweenVectors(AlongOne, Direction);
	const float AngleOther = UMathUtils::AngleBetweenVectors(AlongOther, Direction);
	if (FMath::Min(AngleOne, AngleOther) > WallRunForwardSnapAngle)
	{
		return;
	}
	InOutAcceleration = (AngleOne < AngleOther ? AlongOne : AlongOther).GetSafeNormal() * Magnitude;
	// Scales with the input, so without input nothing pulls the character in.
	Suction = -NewWallNormal.GetSafeNormal() * Magnitude * WallRunSuction;
}

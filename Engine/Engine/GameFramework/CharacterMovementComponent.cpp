/*
 * Moves a character's capsule through the world by sweeping it, walking on floors or falling under
 * gravity. Each tick turns input into Acceleration, applies pending impulses, crouching, launches
 * and jumps, and then runs the physics of the current mode in short steps. The modes hand over to
 * each other within a tick: walking that loses its floor starts to fall with the time left, and a
 * fall that lands goes on walking. CurrentFloor, Velocity and MovementMode are the state they
 * share; walking relies on CurrentFloor being up to date, so entering that mode searches for the
 * floor at once. Impulses and launches only wait in pending members until the next tick.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Collision/CollisionGeometry.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

IMPLEMENT_CLASS(UCharacterMovementComponent, "/Script/Engine")

namespace
{
constexpr float WorldGravityZ = -980.0f;
// Depenetration moves this much further than the overlap, so the capsule ends clear of the surface.
constexpr float PenetrationPullbackDistance = 0.125f;
// The fit test after a depenetration move looks this much wider, so that a tight fit counts as stuck.
constexpr float PenetrationOverlapCheckInflation = 0.1f;
// Braking is integrated in steps of at most this length, so that it brakes alike at every frame rate.
constexpr float BrakingSubStepTime = 1.0f / 33.0f;
// The floor sweep starts with a capsule this much shorter, so a capsule resting on the floor is not inside it.
constexpr float FloorSweepShrinkScale = 0.1f;
constexpr float BoxFaceTolerance = 1.e-2f;

// A box met on an edge or a corner reports the direction out of that edge. Floors, steps and landings are judged
// by the face there that most opposes the move, the one a foot would stand on.
void UseBoxFaceAsImpactNormal(FHitResult& Hit)
{
	const UPrimitiveComponent* Component = Hit.GetComponent();
	FCollisionGeometry Box;
	if (!Hit.bBlockingHit || Hit.bStartPenetrating || !Component || !Component->GetCollisionGeometry(Box) ||
	    Box.Core != FCollisionGeometry::ECore::Box)
	{
		return;
	}
	// Brought into the box's own axes, where each face lies at plus or minus the half extent along
	// one axis.
	const FVector Local = Box.Rotation.UnrotateVector(Hit.ImpactPoint - Box.Center);
	const FVector MoveDirection = (Hit.TraceEnd - Hit.TraceStart).GetSafeNormal();
	float BestFacing = MAX_flt;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// The contact lies on a face of this axis only if its coordinate reaches the half extent
		// less the tolerance: for a half extent of 50, from 49.99 up or from -49.99 down. A
		// contact on an edge passes on two axes and one on a corner on three; the tests below then
		// choose among those faces.
		if (FMath::Abs(Local[Axis]) < Box.HalfExtent[Axis] - BoxFaceTolerance)
		{
			continue;
		}
		const FVector FaceNormal = Box.GetAxis(Axis) * (Local[Axis] > 0.0f ? 1.0f : -1.0f);
		// Only the faces at the contact, out of which the contact normal leans.
		if ((FaceNormal | Hit.Normal) <= 0.0f)
		{
			continue;
		}
		// The lower the dot product, the more the face opposes the move. Moving straight down onto
		// the upper edge of an upright box gives -1 for the top face and 0 for the side face, so
		// the top wins. Without a move, the face nearest to the contact normal wins.
		const float Facing = MoveDirection.IsZero() ? -(FaceNormal | Hit.Normal) : (FaceNormal | MoveDirection);
		if (Facing < BestFacing)
		{
			BestFacing = Facing;
			Hit.ImpactNormal = FaceNormal;
		}
	}
}
} // namespace

void FFindFloorResult::SetFromSweep(const FHitResult& InHit, float InSweepFloorDist, bool bIsWalkableFloor)
{
	bBlockingHit = InHit.IsValidBlockingHit();
	bWalkableFloor = bIsWalkableFloor;
	bLineTrace = false;
	FloorDist = InSweepFloorDist;
	LineDist = 0.0f;
	HitResult = InHit;
}

// Keeps the sweep's distance beside the line's, because AdjustFloorHeight compares the two before
// it decides whether to lift the capsule.
void FFindFloorResult::SetFromLineTrace(const FHitResult& InHit, float InSweepFloorDist, float InLineDist,
                                        bool bIsWalkableFloor)
{
	bBlockingHit = InHit.IsValidBlockingHit();
	bWalkableFloor = bIsWalkableFloor;
	bLineTrace = true;
	FloorDist = InSweepFloorDist;
	LineDist = InLineDist;
	HitResult = InHit;
}

UCharacterMovementComponent::UCharacterMovementComponent()
    : UCharacterMovementComponent(*FObjectInitializer::GetCurrent())
{
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	MovementMode = MOVE_None;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// The cast gives null when the pawn is not an ACharacter; HasValidData then fails and the tick
	// ends before any movement.
	CharacterOwner = Cast<ACharacter>(PawnOwner.Get());
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	// A mode chosen earlier is kept. The owner is needed because SetMovementMode stores the mode
	// even without one, but then skips the floor search that walking relies on, and a later call
	// with the same mode would return early.
	if (MovementMode == MOVE_None && CharacterOwner)
	{
		SetMovementMode(MOVE_Walking);
	}
}

bool UCharacterMovementComponent::HasValidData() const
{
	return CharacterOwner && UpdatedComponent && IsValid(this) && IsValid(CharacterOwner.Get());
}

// The tick and its order.

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Taken before the checks, so that input gathered for a skipped tick does not pile up for a
	// later one.
	const FVector InputVector = ConsumeInputVector();
	if (!HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Acceleration = ScaleInputAcceleration(InputVector);
	PerformMovement(DeltaTime);
}

// The order matters. A launch replaces the velocity, including an impulse applied just before it,
// and it starts a fall, so CheckJumpInput then counts the first jump as used. The jump follows and
// only raises the vertical velocity to JumpZVelocity if it is lower. Crouching is settled before
// the jump because a crouched character may not jump.
void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	if (MovementMode == MOVE_None || UpdatedComponent->Mobility != EComponentMobility::Movable)
	{
		// Pushes received while the character cannot move are dropped, so that they do not all act
		// at once when it can move again.
		PendingImpulseToApply = FVector::ZeroVector;
		PendingLaunchVelocity = FVector::ZeroVector;
		return;
	}
	ApplyAccumulatedForces(DeltaTime);
	UpdateCharacterStateBeforeMovement(DeltaTime);
	HandlePendingLaunch();
	CharacterOwner->CheckJumpInput(DeltaTime);
	StartNewPhysics(DeltaTime, 0);
	// The physics call hooks such as Landed, after which the owner or this component may no longer
	// be valid.
	if (!HasValidData())
	{
		return;
	}
	CharacterOwner->ClearJumpInput(DeltaTime);
	UpdateComponentVelocity();
}

void UCharacterMovementComponent::UpdateCharacterStateBeforeMovement(float)
{
	const bool bIsCrouching = IsCrouching();
	// UnCrouch gives up where there is no room and leaves bIsCrouched set, so this branch tries
	// again each tick until the character fits. It also stands the character up when its state no
	// longer allows crouching, even if the wish to crouch is still there.
	if (bIsCrouching && (!bWantsToCrouch || !CanCrouchInCurrentState()))
	{
		UnCrouch(false);
	}
	else if (!bIsCrouching && bWantsToCrouch && CanCrouchInCurrentState())
	{
		Crouch(false);
	}
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputAcceleration) const
{
	FVector Input = InputAcceleration;
	// The vertical part is removed before the clamp below, so that it takes nothing from the
	// horizontal part.
	if (IsMovingOnGround() || IsFalling())
	{
		Input.Z = 0.0f;
	}
	// The clamp keeps diagonal input from being stronger: (1, 1, 0) becomes about (0.71, 0.71, 0).
	// Shorter input stays as it is, so (0.5, 0, 0) gives half the maximum acceleration.
	return Input.GetClampedToMaxSize(1.0f) * GetMaxAcceleration();
}

float UCharacterMovementComponent::ComputeAnalogInputModifier() const
{
	const float MaxAccel = GetMaxAcceleration();
	if (Acceleration.SizeSquared() > 0.0f && MaxAccel > SMALL_NUMBER)
	{
		// CalcVelocity multiplies the maximum speed by this, so half the maximum acceleration also
		// means half the top speed.
		return FMath::Clamp(Acceleration.Size() / MaxAccel, 0.0f, 1.0f);
	}
	return 0.0f;
}

// Modes.

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	// The custom number has a meaning only in MOVE_Custom. Clearing it for the other modes lets
	// the comparison below recognise a call that changes nothing.
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	if (MovementMode == NewMovementMode && CustomMovementMode == NewCustomMode)
	{
		return;
	}
	const EMovementMode PreviousMovementMode = MovementMode;
	const uint8 PreviousCustomMode = CustomMovementMode;
	// Both members are set before the notice goes out, because the floor search and the owner's
	// handler read the new mode.
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (!HasValidData())
	{
		return;
	}
	if (MovementMode == MOVE_Walking)
	{
		// Walking starts level and on a known floor. As the mode is already walking, the search
		// reaches a step further down, and the height adjustment then brings the capsule to its
		// normal distance from what was found. Without a fresh CurrentFloor, MoveAlongFloor would
		// refuse to move.
		Velocity.Z = 0.0f;
		FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
		AdjustFloorHeight();
	}
	else
	{
		CurrentFloor.Clear();
	}
	CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

bool UCharacterMovementComponent::IsCrouching() const
{
	return CharacterOwner && CharacterOwner->bIsCrouched;
}

// Speeds.

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
		return IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed;
	case MOVE_Falling:
		// Crouching does not lower the limit in the air.
		return MaxWalkSpeed;
	case MOVE_Custom:
		return MaxCustomMovementSpeed;
	default:
		return 0.0f;
	}
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
		return BrakingDecelerationWalking;
	case MOVE_Falling:
		return BrakingDecelerationFalling;
	default:
		return 0.0f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return WorldGravityZ * GravityScale;
}

bool UCharacterMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
	// One percent of slack for rounding.
	const float MaxSpeedSquared = FMath::Square(FMath::Max(MaxSpeed, 0.0f));
	// The slack is applied to the squares, which makes it about half a percent of the speed: with
	// a limit of 600, speeds up to about 603 still pass.
	return Velocity.SizeSquared() > MaxSpeedSquared * 1.01f;
}

// Works out the velocity for one step from Acceleration and the current mode's maximum speed.
// Without input, or above the limit, it brakes; otherwise friction turns the velocity. Only after
// that is the acceleration added and the result clamped. Both callers set Velocity.Z to 0 first,
// so only horizontal speed is judged against the limit.
void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	if (!HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.0f, Friction);
	const float MaxSpeed = FMath::Max(GetMaxSpeed() * ComputeAnalogInputModifier(), 0.0f);
	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);
	if (bZeroAcceleration || bVelocityOverMax)
	{
		// Kept because braking can bring the velocity to zero, and the direction for restoring the
		// limit then has to come from before.
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, bUseSeparateBrakingFriction ? BrakingFriction : Friction, BrakingDeceleration);
		// Braking down to the speed limit while still pushing on stops at the limit.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(MaxSpeed) && (Acceleration | OldVelocity) > 0.0f)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		// Friction turns the velocity towards the acceleration.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const float Speed = Velocity.Size();
		// Moves the velocity part of the way to the same speed along the input. With a step of
		// 0.02 s and a friction of 8 that is 0.16 of the way; the cap at 1 keeps long steps from
		// overshooting.
		Velocity = Velocity - (Velocity - AccelDir * Speed) * FMath::Min(DeltaTime * Friction, 1.0f);
	}
	if (bFluid)
	{
		Velocity = Velocity * (1.0f - FMath::Min(Friction * DeltaTime, 1.0f));
	}
	if (!bZeroAcceleration)
	{
		// A speed still above the limit after braking, as from a launch, is not cut down at once.
		// With a limit of 600 and a speed of 900 the clamp is at 900: input can steer but not add
		// speed, and braking brings the rest down over the following steps.
		const float NewMaxSpeed = IsExceedingMaxSpeed(MaxSpeed) ? Velocity.Size() : MaxSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxSpeed);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || !HasValidData() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.0f, Friction * FMath::Max(0.0f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.0f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.0f;
	const bool bZeroBraking = BrakingDeceleration == 0.0f;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}
	const FVector OldVelocity = Velocity;
	// Fixed in the direction of the starting velocity for all sub-steps; friction, in contrast,
	// follows the velocity as it shrinks.
	const FVector ReverseAcceleration =
	    bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -BrakingDeceleration;
	float RemainingTime = DeltaTime;
	// With friction, a step of 0.1 s is split into about 0.030, 0.030, 0.020 and 0.020 s. Taking
	// at most half of what is left keeps a long step from being followed by a tiny last one.
	while (RemainingTime >= MIN_TICK_TIME)
	{
		// Constant deceleration alone needs no sub-steps.
		const float Step = RemainingTime > BrakingSubStepTime && !bZeroFriction
		                       ? FMath::Min(BrakingSubStepTime, RemainingTime * 0.5f)
		                       : RemainingTime;
		RemainingTime -= Step;
		Velocity = Velocity + (Velocity * -Friction + ReverseAcceleration) * Step;
		// Braking never turns the character round.
		if ((Velocity | OldVelocity) <= 0.0f)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	const float SpeedSquared = Velocity.SizeSquared();
	// Friction alone shrinks the speed by a share each time and would creep towards zero without
	// reaching it, so small remainders are cut off here. The second threshold applies only when a
	// constant deceleration is also at work.
	if (SpeedSquared <= KINDA_SMALL_NUMBER || (!bZeroBraking && SpeedSquared <= FMath::Square(BRAKE_TO_STOP_VELOCITY)))
	{
		Velocity = FVector::ZeroVector;
	}
}

// Impulses and launches.

void UCharacterMovementComponent::AddImpulse(FVector Impulse, bool bVelocityChange)
{
	if (Impulse.IsZero() || MovementMode == MOVE_None || !IsActive() || !HasValidData())
	{
		return;
	}
	if (!bVelocityChange)
	{
		// A massless character takes no impulse rather than an infinite one.
		Impulse = Mass > SMALL_NUMBER ? Impulse / Mass : FVector::ZeroVector;
	}
	// Impulses add up until the next tick, whereas Launch keeps only the last velocity it was
	// given.
	PendingImpulseToApply += Impulse;
}

void UCharacterMovementComponent::ApplyAccumulatedForces(float DeltaSeconds)
{
	// An upward push stronger than a step of gravity lifts a walking character off the floor.
	if (PendingImpulseToApply.Z != 0.0f && IsMovingOnGround() &&
	    PendingImpulseToApply.Z + GetGravityZ() * DeltaSeconds > SMALL_NUMBER)
	{
		// Walking sets Velocity.Z to 0, so the push would be lost if the mode stayed the same.
		// With gravity at -980 and a step of 1/60 s, gravity takes about 16.3: an upward change of
		// 10 leaves the character on the floor, one of 20 lifts it.
		SetMovementMode(MOVE_Falling);
	}
	Velocity += PendingImpulseToApply;
	PendingImpulseToApply = FVector::ZeroVector;
}

void UCharacterMovementComponent::Launch(const FVector& LaunchVelocity)
{
	if (MovementMode != MOVE_None && IsActive() && HasValidData())
	{
		PendingLaunchVelocity = LaunchVelocity;
	}
}

bool UCharacterMovementComponent::HandlePendingLaunch()
{
	// Zero stands for no launch pending, so a launch must ask for some velocity to take effect.
	if (PendingLaunchVelocity.IsZero() || !HasValidData())
	{
		return false;
	}
	Velocity = PendingLaunchVelocity;
	PendingLaunchVelocity = FVector::ZeroVector;
	SetMovementMode(MOVE_Falling);
	return true;
}

// Jumping.

bool UCharacterMovementComponent::CanAttemptJump() const
{
	// Falling is accepted too, both for jumps in the air and for keeping a held jump going; how
	// many are allowed is decided by the character's jump counts. The wish to crouch already
	// blocks the jump, before the capsule has shrunk.
	return IsJumpAllowed() && !bWantsToCrouch && (IsMovingOnGround() || IsFalling());
}

bool UCharacterMovementComponent::DoJump(bool)
{
	if (!CharacterOwner || !CharacterOwner->CanJump())
	{
		return false;
	}
	// The maximum keeps a faster rise, such as one from a launch. While a jump is held this runs
	// each tick and lifts the vertical speed back to JumpZVelocity, undoing the gravity of the
	// step before; that is what makes a longer press jump higher.
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

// Crouching.

bool UCharacterMovementComponent::CanCrouchInCurrentState() const
{
	return CanEverCrouch() && (IsFalling() || IsMovingOnGround()) && UpdatedComponent &&
	       !(GetUpdatedPrimitive() && GetUpdatedPrimitive()->IsSimulatingPhysics());
}

void UCharacterMovementComponent::Crouch(bool bClientSimulation)
{
	if (!HasValidData() || (!bClientSimulation && !CanCrouchInCurrentState()))
	{
		return;
	}
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	// The class default object gives the standing size, since the live capsule may be crouched
	// already.
	const UCapsuleComponent* Standing =
	    CharacterOwner->GetClass()->GetDefaultObject<ACharacter>()->GetCapsuleComponent();
	const float Radius = Capsule->GetUnscaledCapsuleRadius();
	const float OldHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight();
	// Never below the radius, and crouching never makes the capsule taller.
	const float NewHalfHeight = FMath::Min(FMath::Max(Radius, CrouchedHalfHeight), OldHalfHeight);
	const float Scale = Capsule->GetShapeScale();
	if (NewHalfHeight != OldHalfHeight)
	{
		// The capsule shrinks about its centre, which lifts its base: going from a half height of
		// 88 to 40 raises the feet by 48. On the ground the move below takes the capsule down by
		// the same amount, times the scale. In the air the centre stays in place, so the feet are
		// drawn up instead.
		Capsule->SetCapsuleSize(Radius, NewHalfHeight);
		if (!bClientSimulation && IsMovingOnGround())
		{
			// The feet stay on the floor.
			UpdatedComponent->MoveComponent(FVector(0.0f, 0.0f, -(OldHalfHeight - NewHalfHeight) * Scale),
			                                UpdatedComponent->GetComponentQuat(), true, nullptr,
			                                EMoveComponentFlags::None, ETeleportType::TeleportPhysics);
		}
	}
	if (!bClientSimulation)
	{
		CharacterOwner->bIsCrouched = true;
	}
	const float HalfHeightAdjust = Standing->GetUnscaledCapsuleHalfHeight() - NewHalfHeight;
	CharacterOwner->OnStartCrouch(HalfHeightAdjust, HalfHeightAdjust * Scale);
}

// Stands the character up completely or not at all. The room is tested with a shape of standing
// height before anything is changed, and a failed test returns with the capsule, its place and
// bIsCrouched as they were.
void UCharacterMovementComponent::UnCrouch(bool bClientSimulation)
{
	if (!HasValidData())
	{
		return;
	}
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	const UCapsuleComponent* Standing =
	    CharacterOwner->GetClass()->GetDefaultObject<ACharacter>()->GetCapsuleComponent();
	const float StandingHalfHeight = Standing->GetUnscaledCapsuleHalfHeight();
	const float HalfHeightAdjust = StandingHalfHeight - Capsule->GetUnscaledCapsuleHalfHeight();
	const float ScaledHalfHeightAdjust = HalfHeightAdjust * Capsule->GetShapeScale();
	if (HalfHeightAdjust != 0.0f && !bClientSimulation)
	{
		// Stands up only where the whole capsule fits, a hair taller so that it does not stand into contact.
		const float CurrentHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
		const FCollisionShape StandingShape = FCollisionShape::MakeCapsule(
		    Capsule->GetScaledCapsuleRadius(), CurrentHalfHeight + ScaledHalfHeightAdjust + KINDA_SMALL_NUMBER * 10.0f);
		const FVector PawnLocation = UpdatedComponent->GetComponentLocation();
		FVector StandingLocation = PawnLocation;
		if (IsMovingOnGround())
		{
			// The feet stay where they are; failing that, closer to the floor under something just overhead.
			StandingLocation.Z += StandingShape.GetCapsuleHalfHeight() - CurrentHalfHeight;
			// Going from a half height of 40 to 88 raises the centre by 48 and a hair, which
			// leaves the base where it was.
			bool bEncroached = EncroachesAt(StandingLocation, StandingShape);
			const float MinFloorDist = KINDA_SMALL_NUMBER * 10.0f;
			if (bEncroached && CurrentFloor.bBlockingHit && CurrentFloor.FloorDist > MinFloorDist)
			{
				// A walking capsule floats a little above its floor. Using up that gap lowers the
				// tested place until the base is only MinFloorDist above the floor: with a
				// FloorDist of 2, the head gains almost 2 units of room.
				StandingLocation.Z -= CurrentFloor.FloorDist - MinFloorDist;
				bEncroached = EncroachesAt(StandingLocation, StandingShape);
			}
			if (bEncroached)
			{
				return;
			}
		}
		else if (EncroachesAt(StandingLocation, StandingShape))
		{
			// In the air the capsule grows both ways from its centre, so it needs room under the
			// feet as well as over the head.
			return;
		}
		// Moved without a sweep, because the target has just been tested. The move comes before
		// the capsule grows; growing first would push its base into the floor.
		UpdatedComponent->MoveComponent(StandingLocation - PawnLocation, UpdatedComponent->GetComponentQuat(), false,
		                                nullptr, EMoveComponentFlags::None, ETeleportType::TeleportPhysics);
	}
	if (!bClientSimulation)
	{
		CharacterOwner->bIsCrouched = false;
	}
	if (HalfHeightAdjust != 0.0f)
	{
		Capsule->SetCapsuleSize(Standing->GetUnscaledCapsuleRadius(), StandingHalfHeight);
	}
	CharacterOwner->OnEndCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
}

// Tests with the capsule's own channel and responses, leaving out the owner and the actors it
// ignores when moving, so the answer matches what a sweep of the capsule would run into. Without a
// world or a primitive it reports no obstacle.
bool UCharacterMovementComponent::EncroachesAt(const FVector& Location, const FCollisionShape& Shape) const
{
	const UWorld* World = GetWorld();
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	return World && Primitive &&
	       World->OverlapBlockingTestByChannel(Location, FQuat::Identity, Primitive->GetCollisionObjectType(), Shape,
	                                           MakeCapsuleQueryParams(),
	                                           FCollisionResponseParams(Primitive->GetCollisionResponseToChannels()));
}

FCollisionQueryParams UCharacterMovementComponent::MakeCapsuleQueryParams() const
{
	FCollisionQueryParams Params(SCENE_QUERY_STAT(CharacterMovement), false, CharacterOwner.Get());
	if (const UPrimitiveComponent* Primitive = GetUpdatedPrimitive())
	{
		Params.AddIgnoredActors(Primitive->GetMoveIgnoreActors());
	}
	return Params;
}

// Moves and slides.

bool UCharacterMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                           FHitResult* OutHit, ETeleportType Teleport)
{
	const bool bMoved = Super::MoveUpdatedComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
	if (OutHit)
	{
		// Only ImpactNormal is replaced. Slides are computed from Hit.Normal, so the capsule still
		// glides round an edge smoothly while IsWalkable judges the face.
		UseBoxFaceAsImpactNormal(*OutHit);
	}
	return bMoved;
}

bool UCharacterMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                           FHitResult& OutHit, ETeleportType Teleport)
{
	if (!UpdatedComponent)
	{
		OutHit.Reset(1.0f);
		return false;
	}
	bool bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
	if (OutHit.bStartPenetrating && UpdatedComponent &&
	    ResolvePenetration(GetPenetrationAdjustment(OutHit), OutHit, NewRotation))
	{
		// The whole move is tried again, once, from the place the capsule was freed to. OutHit
		// then describes this second try; if bStartPenetrating is still set, the capsule is stuck,
		// which MoveAlongFloor checks for.
		bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
	}
	return bMoved;
}

FVector UCharacterMovementComponent::GetPenetrationAdjustment(const FHitResult& Hit) const
{
	if (!Hit.bStartPenetrating)
	{
		return FVector::ZeroVector;
	}
	// An overlap of 2 gives a push of 2.125 along the normal. When no depth is reported the
	// pullback distance stands in for it, which gives 0.25. The limit below differs for pawns and
	// for geometry, so a deep overlap may take several calls to clear.
	const float Depth = Hit.PenetrationDepth > 0.0f ? Hit.PenetrationDepth : PenetrationPullbackDistance;
	const float MaxDistance = Cast<APawn>(Hit.GetActor()) ? MaxDepenetrationWithPawn : MaxDepenetrationWithGeometry;
	return (Hit.Normal * (Depth + PenetrationPullbackDistance)).GetClampedToMaxSize(MaxDistance);
}

// Tries one way out after another and stops at the first that moves the capsule: a teleport to a
// free place, a sweep towards it, a sweep away from two obstacles, and last the adjustment
// together with the blocked move. The result says whether the capsule moved, not whether it is now
// clear of everything.
bool UCharacterMovementComponent::ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit,
                                                     const FQuat& NewRotation)
{
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	if (Adjustment.IsZero() || !Primitive)
	{
		return false;
	}
	// Where the adjusted capsule fits, it is put there; otherwise it is swept out as far as it goes.
	const FCollisionShape FitShape = Primitive->GetCollisionShape(PenetrationOverlapCheckInflation);
	const UWorld* World = GetWorld();
	if (World && !World->OverlapBlockingTestByChannel(
	                 Hit.TraceStart + Adjustment, NewRotation, Primitive->GetCollisionObjectType(), FitShape,
	                 MakeCapsuleQueryParams(), FCollisionResponseParams(Primitive->GetCollisionResponseToChannels())))
	{
		return MoveUpdatedComponent(Adjustment, NewRotation, false, nullptr, ETeleportType::TeleportPhysics);
	}
	FHitResult SweepOutHit(1.0f);
	bool bMoved = MoveUpdatedComponent(Adjustment, NewRotation, true, &SweepOutHit, ETeleportType::TeleportPhysics);
	if (!bMoved && SweepOutHit.bStartPenetrating)
	{
		// Stuck in two things: out of both at once.
		const FVector Combined = Adjustment + GetPenetrationAdjustment(SweepOutHit);
		if (!Combined.IsZero() && Combined != Adjustment)
		{
			bMoved = MoveUpdatedComponent(Combined, NewRotation, true, nullptr, ETeleportType::TeleportPhysics);
		}
	}
	if (!bMoved)
	{
		// Out along the way the move wanted to go.
		const FVector MoveDelta = Hit.TraceEnd - Hit.TraceStart;
		if (!MoveDelta.IsZero())
		{
			bMoved = MoveUpdatedComponent(Adjustment + MoveDelta, NewRotation, true, nullptr,
			                              ETeleportType::TeleportPhysics);
		}
	}
	return bMoved;
}

float UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal,
                                                     FHitResult& Hit, bool bHandleImpact)
{
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return 0.0f;
	}
	FVector Normal = InNormal;
	if (IsMovingOnGround())
	{
		// A slope too steep to walk is a wall to a walking character, and a ceiling does not push it into the floor.
		if ((Normal.Z > 0.0f && !IsWalkable(Hit)) ||
		    (Normal.Z < -KINDA_SMALL_NUMBER && CurrentFloor.bBlockingHit && CurrentFloor.FloorDist < MIN_FLOOR_DIST))
		{
			// With the vertical part gone, the slide gains and loses no height: an unwalkable
			// slope with a normal of (0.8, 0, 0.6) acts as a wall with a normal of (1, 0, 0).
			Normal = Normal.GetSafeNormal2D();
		}
	}
	// Time is the share of Delta still to be made. A move of 10 units blocked at 0.3 comes here
	// with 0.7, so 7 units are turned along the surface.
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	// A slide that goes against the wanted move is dropped, or the character would jitter back and
	// forth in a corner.
	if ((SlideDelta | Delta) <= 0.0f)
	{
		return 0.0f;
	}
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
	const float FirstHitPercent = Hit.Time;
	float PercentTimeApplied = FirstHitPercent;
	if (Hit.IsValidBlockingHit())
	{
		if (bHandleImpact)
		{
			HandleImpact(Hit, FirstHitPercent * Time, SlideDelta);
		}
		// A second surface: along the crease of both.
		TwoWallAdjust(SlideDelta, Hit, Normal);
		if (!SlideDelta.IsNearlyZero(1.e-3f) && (SlideDelta | Delta) > 0.0f)
		{
			SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
			// The second hit time is a share of what the first slide left over. A first hit at 0.4
			// and a second at 0.5 add up to 0.4 + 0.5 * 0.6 = 0.7. StepUp reads a total of 0 as
			// having got nowhere.
			const float SecondHitPercent = Hit.Time * (1.0f - FirstHitPercent);
			PercentTimeApplied += SecondHitPercent;
			if (bHandleImpact && Hit.bBlockingHit)
			{
				HandleImpact(Hit, SecondHitPercent * Time, SlideDelta);
			}
		}
	}
	return FMath::Clamp(PercentTimeApplied, 0.0f, 1.0f);
}

FVector UCharacterMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                                        const FHitResult&) const
{
	FVector Result = FVector::VectorPlaneProject(Delta, Normal) * Time;
	if (!IsFalling() || Result.Z <= 0.0f)
	{
		return Result;
	}
	// A falling character does not slide higher than it was going.
	const float ZLimit = Delta.Z * Time;
	if (Result.Z - ZLimit <= KINDA_SMALL_NUMBER)
	{
		return Result;
	}
	const FVector SlideResult = Result;
	// Take a level fall of (10, 0, 0) against a normal of (-0.6, 0, 0.8), with Time 1. The
	// projection is (6.4, 0, 4.8), but the height limit is 0, so the result starts at zero. The
	// remaining (6.4, 0, 0) heads straight into the slope and is projected away, and the character
	// does not climb.
	Result = ZLimit > 0.0f ? Result * (ZLimit / Result.Z) : FVector::ZeroVector;
	// What is left goes on sideways along the surface.
	const FVector RemainderXY(SlideResult.X - Result.X, SlideResult.Y - Result.Y, 0.0f);
	return Result + FVector::VectorPlaneProject(RemainderXY, Normal.GetSafeNormal2D());
}

void UCharacterMovementComponent::TwoWallAdjust(FVector& Delta, const FHitResult& Hit,
                                                const FVector& OldHitNormal) const
{
	const FVector DesiredDelta = Delta;
	const FVector HitNormal = Hit.Normal;
	if ((OldHitNormal | HitNormal) <= 0.0f)
	{
		// A corner of 90 degrees or less: along the crease.
		const FVector Crease = (HitNormal ^ OldHitNormal).GetSafeNormal();
		// In an upright corner with normals (1, 0, 0) and (0, 1, 0) the crease is vertical. A
		// level move has no part along it, so Delta becomes zero and the character stops in the
		// corner.
		Delta = Crease * ((Delta | Crease) * (1.0f - Hit.Time));
		if ((DesiredDelta | Delta) < 0.0f)
		{
			Delta = -Delta;
		}
	}
	else
	{
		Delta = ComputeSlideVector(Delta, 1.0f - Hit.Time, HitNormal, Hit);
		// The second wall may turn the move back on itself; stopping is steadier than bouncing
		// between the two.
		if ((Delta | DesiredDelta) <= 0.0f)
		{
			Delta = FVector::ZeroVector;
		}
		else if (FMath::Abs((HitNormal | OldHitNormal) - 1.0f) < KINDA_SMALL_NUMBER)
		{
			// The same wall again after sliding along it: rounding; nudge away.
			Delta += HitNormal * 0.01f;
		}
	}
	if (IsMovingOnGround())
	{
		// Walking slides neither up what cannot be walked nor down into the floor.
		if ((Delta.Z > 0.0f && !IsWalkable(Hit)) ||
		    (Delta.Z < 0.0f && CurrentFloor.bBlockingHit && CurrentFloor.FloorDist < MIN_FLOOR_DIST))
		{
			Delta.Z = 0.0f;
		}
	}
}

void UCharacterMovementComponent::HandleImpact(const FHitResult&, float, const FVector&) {}

// Physics of the modes.

void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	// Iterations is handed on from mode to mode within a tick, so a walk that turns into a fall
	// and lands again draws on one budget. This is what ends the calls between the modes even if
	// they keep switching.
	if (DeltaTime < MIN_TICK_TIME || Iterations >= MaxSimulationIterations || !HasValidData())
	{
		return;
	}
	switch (MovementMode)
	{
	case MOVE_Walking:
		PhysWalking(DeltaTime, Iterations);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime, Iterations);
		break;
	case MOVE_Custom:
		PhysCustom(DeltaTime, Iterations);
		break;
	default:
		break;
	}
}

float UCharacterMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
	{
		// With a longest step of 0.05 s and 0.12 s to go, the steps are 0.05, 0.035 and 0.035 s.
		// The callers raise Iterations before they ask, so the last iteration allowed takes all
		// the time left in one step. The lower bound below keeps the result above zero, as
		// PhysWalking divides by it.
		RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
	}
	return FMath::Max(MIN_TICK_TIME, RemainingTime);
}

bool UCharacterMovementComponent::CanRunControlledPhysics() const
{
	return CharacterOwner && (CharacterOwner->GetController() || bRunPhysicsWithNoController);
}

void UCharacterMovementComponent::PhysCustom(float, int32) {}

// Each pass sets a level velocity, moves along the floor, looks for the floor at the new place and
// corrects the height above it. As soon as the character no longer walks, the unused time goes to
// the new mode and this returns at once, because that call has already run the rest of the tick.
void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
	if (DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	if (!CanRunControlledPhysics())
	{
		Acceleration = FVector::ZeroVector;
		Velocity = FVector::ZeroVector;
		return;
	}
	if (!UpdatedComponent->IsA<UPrimitiveComponent>() || !GetUpdatedPrimitive()->IsQueryCollisionEnabled())
	{
		return;
	}
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations && CanRunControlledPhysics())
	{
		++Iterations;
		bJustTeleported = false;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FVector OldLocation = UpdatedComponent->GetComponentLocation();
		const FFindFloorResult OldFloor = CurrentFloor;

		Velocity.Z = 0.0f;
		Acceleration.Z = 0.0f;
		CalcVelocity(TimeTick, GroundFriction, false, GetMaxBrakingDeceleration());
		const FVector Delta = Velocity * TimeTick;
		const bool bZeroDelta = Delta.IsNearlyZero();
		FStepDownResult StepDown;
		if (bZeroDelta)
		{
			// Standing still needs only this pass, but the floor is still searched below, so a
			// character whose floor has gone starts to fall.
			RemainingTime = 0.0f;
		}
		else
		{
			MoveAlongFloor(Velocity, TimeTick, &StepDown);
			if (!IsMovingOnGround())
			{
				// Something the move met changed the mode: the rest of the step goes to that mode.
				const float DesiredDistance = Delta.Size();
				const float ActualDistance = (UpdatedComponent->GetComponentLocation() - OldLocation).Size2D();
				// Only horizontal distance counts as progress. If half of the wanted distance was
				// made, half of TimeTick is given back.
				RemainingTime += TimeTick * (1.0f - FMath::Min(1.0f, ActualDistance / DesiredDistance));
				StartNewPhysics(RemainingTime, Iterations);
				return;
			}
		}

		if (StepDown.bComputedFloor)
		{
			// StepUp has already searched at the place where it left the capsule, and nothing has
			// moved the capsule since.
			CurrentFloor = StepDown.FloorResult;
		}
		else
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
		}
		if (!CanWalkOffLedges() && !CurrentFloor.IsWalkableFloor())
		{
			// Not allowed over the ledge: back to where this step began, and stop.
			MoveUpdatedComponent(OldLocation - UpdatedComponent->GetComponentLocation(),
			                     UpdatedComponent->GetComponentQuat(), false, nullptr, ETeleportType::TeleportPhysics);
			CurrentFloor = OldFloor;
			Velocity = FVector::ZeroVector;
			Acceleration = FVector::ZeroVector;
			break;
		}
		if (CurrentFloor.IsWalkableFloor())
		{
			AdjustFloorHeight();
		}
		else if (CurrentFloor.HitResult.bStartPenetrating && RemainingTime <= 0.0f)
		{
			// Stuck in the floor: out upwards.
			FHitResult Hit(CurrentFloor.HitResult);
			Hit.TraceEnd = Hit.TraceStart + FVector(0.0f, 0.0f, MAX_FLOOR_DIST);
			ResolvePenetration(GetPenetrationAdjustment(Hit), Hit, UpdatedComponent->GetComponentQuat());
		}
		// A search that began inside something says nothing about a gap below, so only one that
		// began clear can end the walk.
		if (!CurrentFloor.IsWalkableFloor() && !CurrentFloor.HitResult.bStartPenetrating)
		{
			StartFalling(Iterations, RemainingTime, TimeTick, Delta, OldLocation);
			return;
		}

		// The velocity is what the move really did.
		if (!bJustTeleported)
		{
			// Where a wall let only 12 of 60 units through in 0.1 s, the velocity drops from 600
			// to 120, and the next pass speeds up from there.
			Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / TimeTick;
			Velocity.Z = 0.0f;
		}
		// A step that did not move at all leaves the others nothing to do either.
		if (UpdatedComponent->GetComponentLocation() == OldLocation)
		{
			break;
		}
	}
	if (IsMovingOnGround())
	{
		Velocity.Z = 0.0f;
	}
}

void UCharacterMovementComponent::StartFalling(int32 Iterations, float RemainingTime, float TimeTick,
                                               const FVector& Delta, const FVector& SubLocation)
{
	// The share of the step that the move did not use is spent falling.
	const float DesiredDistance = Delta.Size();
	const float ActualDistance = (UpdatedComponent->GetComponentLocation() - SubLocation).Size2D();
	// A move too short to divide by leaves no time, and the fall begins on the next tick.
	// Otherwise, 10 units wanted and 4 made in a step of 0.02 s add 0.012 s to the time left.
	RemainingTime = DesiredDistance < KINDA_SMALL_NUMBER
	                    ? 0.0f
	                    : RemainingTime + TimeTick * (1.0f - FMath::Min(1.0f, ActualDistance / DesiredDistance));
	if (IsMovingOnGround())
	{
		SetMovementMode(MOVE_Falling);
	}
	StartNewPhysics(RemainingTime, Iterations);
}

// Tries the current floor first, then a second walkable slope, then a step up, and slides along
// the obstacle only if all of these are blocked. Without a walkable CurrentFloor it does not move
// at all; PhysWalking's floor search afterwards decides what happens.
void UCharacterMovementComponent::MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds,
                                                 FStepDownResult* OutStepDown)
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FVector Delta(InVelocity.X * DeltaSeconds, InVelocity.Y * DeltaSeconds, 0.0f);
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	FHitResult Hit(1.0f);
	FVector RampVector = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult, CurrentFloor.bLineTrace);
	SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);
	float LastMoveTimeSlice = DeltaSeconds;
	if (Hit.bStartPenetrating)
	{
		// Still inside something after trying to get out: slide off it rather than hitch.
		HandleImpact(Hit);
		SlideAlongSurface(Delta, 1.0f, Hit.Normal, Hit, true);
		return;
	}
	if (!Hit.IsValidBlockingHit())
	{
		return;
	}
	float PercentTimeApplied = Hit.Time;
	if (Hit.Time > 0.0f && Hit.Normal.Z > KINDA_SMALL_NUMBER && IsWalkable(Hit))
	{
		// Onto another walkable slope.
		const float InitialPercentRemaining = 1.0f - PercentTimeApplied;
		RampVector = ComputeGroundMovementDelta(Delta * InitialPercentRemaining, Hit, false);
		LastMoveTimeSlice *= InitialPercentRemaining;
		SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);
		// Hit.Time now refers to the second move, so it is scaled by the share that move covered
		// before it is added.
		PercentTimeApplied = FMath::Clamp(PercentTimeApplied + Hit.Time * InitialPercentRemaining, 0.0f, 1.0f);
	}
	if (Hit.IsValidBlockingHit() && !StepUp(Delta * (1.0f - PercentTimeApplied), Hit, OutStepDown))
	{
		HandleImpact(Hit, LastMoveTimeSlice, RampVector);
		SlideAlongSurface(Delta, 1.0f - PercentTimeApplied, Hit.Normal, Hit, true);
	}
}

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit,
                                                                bool bHitFromLineTrace) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	// The height follows from staying in the plane of the floor: on a normal of (-0.6, 0, 0.8), a
	// move of (10, 0, 0) becomes (10, 0, 7.5). A floor found by the line trace is left out,
	// because there the sweep itself met something that does not count as floor, and the move
	// stays level.
	if (FloorNormal.Z < 1.0f - KINDA_SMALL_NUMBER && FloorNormal.Z > KINDA_SMALL_NUMBER &&
	    RampHit.Normal.Z > KINDA_SMALL_NUMBER && !bHitFromLineTrace && IsWalkable(RampHit))
	{
		// Up or down the slope, keeping the horizontal speed.
		return FVector(Delta.X, Delta.Y, -(FloorNormal | Delta) / FloorNormal.Z);
	}
	return Delta;
}

bool UCharacterMovementComponent::CanStepUp(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit() || !HasValidData() || MovementMode == MOVE_Falling)
	{
		return false;
	}
	const UPrimitiveComponent* Component = Hit.GetComponent();
	return !Component || Component->CanCharacterStepUp(CharacterOwner.Get());
}

// Climbs by really moving the capsule up, forward and down, and puts it back if any part fails. A
// false result therefore leaves the capsule where it began, and MoveAlongFloor can slide along the
// obstacle instead.
bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& InHit, FStepDownResult* OutStepDown)
{
	if (!CanStepUp(InHit) || MaxStepHeight <= 0.0f)
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const float Radius = GetCapsuleRadius();
	const float HalfHeight = GetCapsuleHalfHeight();
	// What the upper hemisphere runs into is a wall, and what is below the feet is no step.
	const float InitialImpactZ = InHit.ImpactPoint.Z;
	// With a half height of 88 and a radius of 34, contacts more than 54 above the centre are on
	// the upper hemisphere.
	if (InitialImpactZ > OldLocation.Z + (HalfHeight - Radius))
	{
		return false;
	}
	float StepTravelUpHeight = MaxStepHeight;
	float StepTravelDownHeight = MaxStepHeight;
	float FloorBaseZ = OldLocation.Z - HalfHeight;
	float FloorPointZ = FloorBaseZ;
	if (IsMovingOnGround() && CurrentFloor.IsWalkableFloor())
	{
		// The capsule floats above the floor; the step height counts from the floor itself.
		const float FloorDist = FMath::Max(0.0f, CurrentFloor.GetDistanceToFloor());
		FloorBaseZ -= FloorDist;
		// With a MaxStepHeight of 45 and a floor 2 below the base, the capsule rises by 43, which
		// puts its base 45 above the floor. The way down is longer than the way up, so that the
		// sweep can still reach a floor at the old level.
		StepTravelUpHeight = FMath::Max(StepTravelUpHeight - FloorDist, 0.0f);
		StepTravelDownHeight = MaxStepHeight + MAX_FLOOR_DIST * 2.0f;
		// A contact out at the rim of the capsule means an upright face. The reference height is
		// then taken from the capsule's base less the floor distance, not from the point where the
		// floor sweep touched, which may lie higher up a slope.
		const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, Radius);
		FloorPointZ = !CurrentFloor.bLineTrace && !bHitVerticalFace ? CurrentFloor.HitResult.ImpactPoint.Z
		                                                            : FloorPointZ - CurrentFloor.FloorDist;
	}
	if (InitialImpactZ <= FloorBaseZ)
	{
		return false;
	}

	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	const auto Revert = [this, &OldLocation, &Rotation]()
	{
		MoveUpdatedComponent(OldLocation - UpdatedComponent->GetComponentLocation(), Rotation, false, nullptr,
		                     ETeleportType::TeleportPhysics);
		return false;
	};
	// Up, treating the step as a wall; then forward; then down onto the step.
	FHitResult SweepUpHit(1.0f);
	MoveUpdatedComponent(FVector(0.0f, 0.0f, StepTravelUpHeight), Rotation, true, &SweepUpHit);
	if (SweepUpHit.bStartPenetrating)
	{
		return Revert();
	}
	FHitResult Hit(1.0f);
	MoveUpdatedComponent(Delta, Rotation, true, &Hit);
	if (Hit.bBlockingHit)
	{
		if (Hit.bStartPenetrating)
		{
			return Revert();
		}
		HandleImpact(Hit);
		if (IsFalling())
		{
			// Counts as handled, so that MoveAlongFloor does not slide as well; PhysWalking then
			// sees the new mode and gives it the rest of the step.
			return true;
		}
		const float ForwardHitTime = Hit.Time;
		const float ForwardSlideAmount = SlideAlongSurface(Delta, 1.0f - Hit.Time, Hit.Normal, Hit, true);
		// If neither the forward move nor the slide got anywhere, the obstacle is taller than a
		// step.
		if (IsFalling() || (ForwardHitTime == 0.0f && ForwardSlideAmount == 0.0f))
		{
			return Revert();
		}
	}
	MoveUpdatedComponent(FVector(0.0f, 0.0f, -StepTravelDownHeight), Rotation, true, &Hit);
	if (Hit.bStartPenetrating)
	{
		return Revert();
	}
	FStepDownResult StepDown;
	if (Hit.IsValidBlockingHit())
	{
		const float DeltaZ = Hit.ImpactPoint.Z - FloorPointZ;
		// The base of the capsule is round, so on its way down it can touch an edge that lies
		// higher than the base was lifted.
		if (DeltaZ > MaxStepHeight)
		{
			return Revert();
		}
		// An unwalkable surface is fine to step down onto and slide off, not to climb.
		if (!IsWalkable(Hit) && ((Delta | Hit.ImpactNormal) < 0.0f || Hit.Location.Z > OldLocation.Z))
		{
			return Revert();
		}
		// Touching the step only with the rim is refused, by the same tolerance ComputeFloorDist
		// uses; otherwise the capsule would be set down on something that does not count as a
		// floor. Going up, the component stepped on must allow it too.
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, Radius) || (DeltaZ > 0.0f && !CanStepUp(Hit)))
		{
			return Revert();
		}
		FindFloor(UpdatedComponent->GetComponentLocation(), StepDown.FloorResult);
		if (Hit.Location.Z > OldLocation.Z && !StepDown.FloorResult.bBlockingHit)
		{
			return Revert();
		}
		StepDown.bComputedFloor = true;
	}
	if (OutStepDown)
	{
		*OutStepDown = StepDown;
	}
	return true;
}

// Keeps the walking capsule hovering between MIN_FLOOR_DIST and MAX_FLOOR_DIST, so that level
// sweeps do not catch on the floor beneath. Within that band nothing moves, which saves small
// corrections on every step.
void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	float OldFloorDist = CurrentFloor.FloorDist;
	if (CurrentFloor.bLineTrace)
	{
		// Lifting to the line's distance would climb the unwalkable edge the sweep met.
		if (OldFloorDist < MIN_FLOOR_DIST && CurrentFloor.LineDist >= MIN_FLOOR_DIST)
		{
			return;
		}
		OldFloorDist = CurrentFloor.LineDist;
	}
	if (OldFloorDist >= MIN_FLOOR_DIST && OldFloorDist <= MAX_FLOOR_DIST)
	{
		return;
	}
	const float InitialZ = UpdatedComponent->GetComponentLocation().Z;
	// Aims for the middle of the band. If the limits were 2 and 3, a distance of 6 would give 2.5
	// - 6 = -3.5, a move down; a negative distance, inside the floor, gives a move up.
	const float MoveDist = (MIN_FLOOR_DIST + MAX_FLOOR_DIST) * 0.5f - OldFloorDist;
	FHitResult AdjustHit(1.0f);
	SafeMoveUpdatedComponent(FVector(0.0f, 0.0f, MoveDist), UpdatedComponent->GetComponentQuat(), true, AdjustHit);
	const float CurrentZ = UpdatedComponent->GetComponentLocation().Z;
	if (!AdjustHit.IsValidBlockingHit())
	{
		CurrentFloor.FloorDist += MoveDist;
	}
	else if (MoveDist > 0.0f)
	{
		CurrentFloor.FloorDist += CurrentZ - InitialZ;
	}
	else
	{
		// The way down was blocked early, so the distance is measured to where the capsule was
		// stopped. If that surface can be walked on, it becomes the current floor.
		CurrentFloor.FloorDist = CurrentZ - AdjustHit.Location.Z;
		if (IsWalkable(AdjustHit))
		{
			CurrentFloor.SetFromSweep(AdjustHit, CurrentFloor.FloorDist, true);
		}
	}
	// A vertical snap is no walking velocity.
	bJustTeleported |= OldFloorDist < 0.0f;
}

// Falling.

FVector UCharacterMovementComponent::GetFallingLateralAcceleration() const
{
	FVector FallAcceleration(Acceleration.X, Acceleration.Y, 0.0f);
	if (FallAcceleration.SizeSquared2D() > 0.0f)
	{
		const float TickAirControl = BoostAirControl(AirControl);
		// An air control of 0.2 leaves a fifth of the input acceleration. The clamp matters when
		// the factor is above 1.
		FallAcceleration = (FallAcceleration * TickAirControl).GetClampedToMaxSize(GetMaxAcceleration());
	}
	return FallAcceleration;
}

float UCharacterMovementComponent::BoostAirControl(float TickAirControl) const
{
	// Nearly still in the air, the character steers more easily, as when leaving a jump straight up.
	if (TickAirControl != 0.0f && Velocity.SizeSquared2D() < FMath::Square(AirControlBoostVelocityThreshold))
	{
		// An air control of 0.2 with a multiplier of 2 gives 0.4, and the result stops at 1. An
		// air control of 0 does not come here, so a character that cannot steer in the air gets no
		// boost either.
		return FMath::Min(1.0f, AirControlBoostMultiplier * TickAirControl);
	}
	return TickAirControl;
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 Iterations)
{
	if (DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	// Worked out once for the whole tick, so that the boost does not end between two steps when
	// the character picks up speed.
	const FVector FallAcceleration = GetFallingLateralAcceleration();
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations)
	{
		++Iterations;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FQuat Rotation = UpdatedComponent->GetComponentQuat();
		bJustTeleported = false;
		const FVector OldVelocity = Velocity;

		// Air control steers the horizontal velocity with the limited acceleration.
		const FVector InputAcceleration = Acceleration;
		// CalcVelocity works on the members, so the limited acceleration is put in for the call
		// and the real one restored after it. Velocity.Z is set aside in the same way, which keeps
		// the speed limit, friction and braking away from the speed of the fall.
		Acceleration = FallAcceleration;
		Velocity.Z = 0.0f;
		CalcVelocity(TimeTick, FallingLateralFriction, false, GetMaxBrakingDeceleration());
		Velocity.Z = OldVelocity.Z;
		Acceleration = InputAcceleration;

		// A held jump pushes for its hold time; gravity acts all along.
		if (CharacterOwner->JumpForceTimeRemaining > 0.0f)
		{
			CharacterOwner->JumpForceTimeRemaining -= FMath::Min(CharacterOwner->JumpForceTimeRemaining, TimeTick);
			if (CharacterOwner->JumpForceTimeRemaining <= 0.0f)
			{
				// This also clears bPressedJump, so that the next tick does not start the push
				// again. The jump count stays, as the character is still falling.
				CharacterOwner->ResetJumpState();
			}
		}
		Velocity.Z += GetGravityZ() * TimeTick;

		// The mean of the old and new velocity gives the exact drop under constant gravity,
		// whatever the step length: from rest, 0.1 s at -980 ends at -98 and covers 4.9 units
		// down.
		FVector Adjusted = (OldVelocity + Velocity) * (0.5f * TimeTick);
		FHitResult Hit(1.0f);
		SafeMoveUpdatedComponent(Adjusted, Rotation, true, Hit);
		if (!HasValidData())
		{
			return;
		}
		float SubTimeTickRemaining = TimeTick * (1.0f - Hit.Time);
		if (Hit.bBlockingHit)
		{
			if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
			{
				// The unused part of the step is passed on: a hit at 0.25 of a 0.02 s step leaves
				// 0.015 s for walking, added to the time of the steps still to come.
				ProcessLanded(Hit, RemainingTime + SubTimeTickRemaining, Iterations);
				return;
			}
			// Deflect with the step's final velocity, so that the slide carries the whole pull of gravity.
			Adjusted = Velocity * TimeTick;
			HandleImpact(Hit, TimeTick, Adjusted);
			if (!HasValidData() || !IsFalling())
			{
				return;
			}
			const FVector OldHitNormal = Hit.Normal;
			FVector Delta = ComputeSlideVector(Adjusted, 1.0f - Hit.Time, OldHitNormal, Hit);
			if (SubTimeTickRemaining > KINDA_SMALL_NUMBER && !bJustTeleported)
			{
				// Delta is the distance for the time left after the hit, so the division gives the
				// velocity along the surface. With almost no time left it is skipped, as the
				// quotient could become huge.
				Velocity = Delta / SubTimeTickRemaining;
			}
			if (SubTimeTickRemaining > KINDA_SMALL_NUMBER && (Delta | Adjusted) > 0.0f)
			{
				SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
				if (Hit.bBlockingHit)
				{
					const float LastMoveTimeSlice = SubTimeTickRemaining;
					SubTimeTickRemaining *= 1.0f - Hit.Time;
					if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
					{
						ProcessLanded(Hit, RemainingTime + SubTimeTickRemaining, Iterations);
						return;
					}
					HandleImpact(Hit, LastMoveTimeSlice, Delta);
					if (!HasValidData() || !IsFalling())
					{
						return;
					}
					TwoWallAdjust(Delta, Hit, OldHitNormal);
					if (SubTimeTickRemaining > KINDA_SMALL_NUMBER && !bJustTeleported)
					{
						Velocity = Delta / SubTimeTickRemaining;
					}
					SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
					// Wedged between two surfaces it cannot stand on: walking decides what comes next.
					if (Hit.bBlockingHit &&
					    (Hit.Time == 0.0f || IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit)))
					{
						// With no time passed on, no walking step follows in this tick. The next
						// one starts by walking, and goes back to falling if it starts clear of
						// obstacles and finds no floor to stand on.
						ProcessLanded(Hit, 0.0f, Iterations);
						return;
					}
				}
			}
		}
		if (Velocity.SizeSquared2D() <= KINDA_SMALL_NUMBER * 10.0f)
		{
			Velocity.X = 0.0f;
			Velocity.Y = 0.0f;
		}
	}
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations)
{
	CharacterOwner->Landed(Hit);
	// Landed may have chosen another mode, and that choice stands. Otherwise the change to walking
	// finds the floor and, through the owner's handler, resets the jump count before the rest of
	// the time is walked.
	if (IsFalling())
	{
		SetMovementMode(MOVE_Walking);
	}
	StartNewPhysics(RemainingTime, Iterations);
}

// Floors.

void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const
{
	OutFloorResult.Clear();
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	if (!HasValidData() || !Primitive || !Primitive->IsQueryCollisionEnabled())
	{
		return;
	}
	// Walking looks a step further down, so that it follows the floor down steps and slopes.
	const float StepDown = IsMovingOnGround() ? FMath::Max(MaxStepHeight, 0.0f) : 0.0f;
	// In the air only MAX_FLOOR_DIST is searched, so a landing needs a floor right under the feet.
	ComputeFloorDist(CapsuleLocation, StepDown + MAX_FLOOR_DIST, OutFloorResult);
}

// Expects a cleared result. It trusts the capsule sweep when that meets walkable ground well under
// the capsule, and turns to the line only in doubtful cases. When nothing is hit, FloorDist is the
// whole search distance; when the sweep starts inside something, the hit is kept so that
// PhysWalking can push the capsule out.
void UCharacterMovementComponent::ComputeFloorDist(const FVector& CapsuleLocation, float SweepDistance,
                                                   FFindFloorResult& OutFloorResult) const
{
	const UWorld* World = GetWorld();
	const UPrimitiveComponent* Primitive = GetUpdatedPrimitive();
	if (!World)
	{
		return;
	}
	const float Radius = GetCapsuleRadius();
	const float HalfHeight = GetCapsuleHalfHeight();
	const FCollisionQueryParams Params = MakeCapsuleQueryParams();
	const FCollisionResponseParams Responses(Primitive->GetCollisionResponseToChannels());
	const ECollisionChannel Channel = Primitive->GetCollisionObjectType();

	// A shorter capsule, its base raised, starts clear of a floor the capsule rests on or sinks into a little.
	const float ShrinkHeight = (HalfHeight - Radius) * FloorSweepShrinkScale;
	// The raised base makes the sweep longer, and the same amount is taken off the result. With a
	// half height of 88 and a radius of 34, ShrinkHeight is 5.4: a hit after 7.4 units means a
	// floor 2 below the base, and one after 3 units means the base is 2.4 inside the floor.
	const float SweepLength = SweepDistance + ShrinkHeight;
	FHitResult Hit(1.0f);
	World->SweepSingleByChannel(
	    Hit, CapsuleLocation, CapsuleLocation - FVector(0.0f, 0.0f, SweepLength), FQuat::Identity, Channel,
	    FCollisionShape::MakeCapsule(Radius, FMath::Max(HalfHeight - ShrinkHeight, Radius)), Params, Responses);
	UseBoxFaceAsImpactNormal(Hit);
	if (Hit.bBlockingHit && !Hit.bStartPenetrating)
	{
		const bool bWalkable = IsWalkable(Hit) && IsWithinEdgeTolerance(CapsuleLocation, Hit.ImpactPoint, Radius);
		OutFloorResult.SetFromSweep(Hit, Hit.Time * SweepLength - ShrinkHeight, bWalkable);
		if (bWalkable)
		{
			return;
		}
	}
	else
	{
		OutFloorResult.HitResult = Hit;
	}
	if (!Hit.bBlockingHit)
	{
		OutFloorResult.FloorDist = SweepDistance;
		return;
	}

	// The sweep met an edge, a slope or started inside: a line straight down from the centre decides.
	FHitResult LineHit(1.0f);
	// The line starts at the centre, so the half height is added here and taken off again below:
	// with a half height of 88, a hit after 90 units gives a LineDist of 2.
	const float LineLength = SweepDistance + HalfHeight;
	if (World->LineTraceSingleByChannel(LineHit, CapsuleLocation, CapsuleLocation - FVector(0.0f, 0.0f, LineLength),
	                                    Channel, Params, Responses) &&
	    LineHit.Time > 0.0f)
	{
		UseBoxFaceAsImpactNormal(LineHit);
		// Negative distances pull the capsule out of the floor, within limits.
		const float MaxPenetrationAdjust = FMath::Max(MAX_FLOOR_DIST, Radius);
		const float LineDist = FMath::Max(-MaxPenetrationAdjust, LineHit.Time * LineLength - HalfHeight);
		if (LineDist <= SweepDistance && IsWalkable(LineHit))
		{
			OutFloorResult.SetFromLineTrace(LineHit, OutFloorResult.FloorDist, LineDist, true);
			return;
		}
	}
	OutFloorResult.bWalkableFloor = false;
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	// The Z of a unit normal is the cosine of the slope, so a WalkableFloorZ of 0.71 would allow
	// slopes up to about 45 degrees. The first bound rules out walls and ceilings even if
	// WalkableFloorZ is set to 0 or less.
	return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= KINDA_SMALL_NUMBER && Hit.ImpactNormal.Z >= WalkableFloorZ;
}

bool UCharacterMovementComponent::IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint,
                                                        float CapsuleRadius) const
{
	// Only horizontal distance counts: contacts in the outermost ring of the capsule belong to
	// walls and ledges it brushes, not to ground that carries it. The maximum keeps a usable
	// radius for very thin capsules.
	const float ReducedRadius =
	    FMath::Max(SWEEP_EDGE_REJECT_DISTANCE + KINDA_SMALL_NUMBER, CapsuleRadius - SWEEP_EDGE_REJECT_DISTANCE);
	return (TestImpactPoint - CapsuleLocation).SizeSquared2D() < FMath::Square(ReducedRadius);
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const
{
	if (!Hit.bBlockingHit)
	{
		return false;
	}
	if (Hit.bStartPenetrating)
	{
		// Pushed out sideways or downwards, as next to a wall or under an overhang: not onto a floor.
		if (Hit.Normal.Z < KINDA_SMALL_NUMBER)
		{
			return false;
		}
	}
	else
	{
		// Only the lower hemisphere lands, and not on the very rim of the capsule.
		const float LowerHemisphereZ = Hit.Location.Z - GetCapsuleHalfHeight() + GetCapsuleRadius();
		// With the centre at height 100, a half height of 88 and a radius of 34, contacts from
		// height 46 up are on the sides or the head.
		if (!IsWalkable(Hit) || Hit.ImpactPoint.Z >= LowerHemisphereZ ||
		    !IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, GetCapsuleRadius()))
		{
			return false;
		}
	}
	// The hit alone does not settle it. A floor search from here must also find walkable ground,
	// so that the character does not land only to fall again in the next walking step.
	FFindFloorResult FloorResult;
	FindFloor(CapsuleLocation, FloorResult);
	return FloorResult.IsWalkableFloor();
}

bool UCharacterMovementComponent::CanWalkOffLedges() const
{
	// While crouched, both flags have to allow it.
	return bCanWalkOffLedges && (bCanWalkOffLedgesWhenCrouching || !IsCrouching());
}

float UCharacterMovementComponent::GetCapsuleRadius() const
{
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	return Capsule ? Capsule->GetScaledCapsuleRadius() : 0.0f;
}

float UCharacterMovementComponent::GetCapsuleHalfHeight() const
{
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	return Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
}

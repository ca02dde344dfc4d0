/*
 * Keeps a tree of components in which relative location, rotation and scale are stored and the
 * world transform is a cache derived from them. World-space moves and swept relative ones go
 * through MoveComponent to the virtual MoveComponentImpl, whose result is converted back to
 * relative values; unswept relative changes are written directly. Both routes end in
 * PropagateTransformChange, which notifies the component and then recomputes its children, depth
 * first. Parent and child hold links to each other, so attaching and detaching must change both
 * sides together.
 */
#include "Components/SceneComponent.h"

#include "Collision/HitResult.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")

USceneComponent::USceneComponent() : USceneComponent(*FObjectInitializer::GetCurrent()) {}

USceneComponent::USceneComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                                     bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeTransform(FTransform(NewRotation, NewLocation, RelativeScale3D), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                           ETeleportType Teleport)
{
	// A refused call leaves OutSweepHitResult untouched here, whereas MoveComponent fills it in
	// even when it refuses.
	if (IsMoveLocked())
	{
		return;
	}
	if (!bSweep)
	{
		SetRelativeTransformDirect(NewTransform, Teleport);
		// Nothing was swept, but the caller still gets a fresh result instead of whatever an
		// earlier call left there.
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.0f);
		}
		return;
	}
	// A sweep needs a world delta, so the target is first taken through the parent. With an
	// unrotated, unscaled parent at (100,0,0), a new relative location of (10,0,0) is world
	// (110,0,0); from (105,0,0) the delta is (5,0,0).
	const FTransform NewWorld = NewTransform * GetParentToWorld();
	MoveComponent(NewWorld.GetLocation() - GetComponentLocation(), NewWorld.GetRotation(), true, OutSweepHitResult,
	              EMoveComponentFlags::None, Teleport);
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
	if (IsMoveLocked())
	{
		return;
	}
	// Scaling never sweeps: it is written straight to the relative value, and the children follow
	// through the update.
	RelativeScale3D = NewScale;
	UpdateComponentToWorld();
}

void USceneComponent::AddRelativeLocation(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	// The delta stands on the right, so it turns the component about its own axes. Quaternions are
	// composed because adding rotator angles gives another result once more than one axis is
	// involved.
	const FQuat NewRotation = RelativeRotation.Quaternion() * DeltaRotation.Quaternion();
	SetRelativeRotation(NewRotation.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	SetWorldLocationAndRotation(NewLocation, GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	SetWorldLocationAndRotation(GetComponentLocation(), NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	MoveComponent(NewLocation - GetComponentLocation(), NewRotation, bSweep, OutSweepHitResult,
	              EMoveComponentFlags::None, Teleport);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                        ETeleportType Teleport)
{
	SetWorldLocationAndRotation(NewTransform.GetLocation(), NewTransform.GetRotation(), bSweep, OutSweepHitResult,
	                            Teleport);
	// MoveComponent carries no scale, so it is set in a second step. It is applied even if a sweep
	// stopped the move short, and the children are updated once for each step.
	SetWorldScale3D(NewTransform.GetScale3D());
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	// Finds the relative scale that gives the wanted world scale, axis by axis: under a parent
	// scale of 2, a world scale of 6 is stored as 3. On an axis where the parent's scale is nearly
	// zero no quotient is usable, so the 6 is stored as it is.
	const FVector ParentScale = GetParentToWorld().GetScale3D();
	const auto SafeDivide = [](float Value, float Divisor)
	{ return FMath::IsNearlyZero(Divisor) ? Value : Value / Divisor; };
	SetRelativeScale3D(FVector(SafeDivide(NewScale.X, ParentScale.X), SafeDivide(NewScale.Y, ParentScale.Y),
	                           SafeDivide(NewScale.Z, ParentScale.Z)));
}

void USceneComponent::AddWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
	MoveComponent(DeltaLocation, GetComponentQuat(), bSweep, OutSweepHitResult, EMoveComponentFlags::None, Teleport);
}

void USceneComponent::AddWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	// The delta stands on the left, so it turns about the world's axes. For a component yawed by
	// 90 degrees a roll delta turns it around world X, while AddLocalRotation would turn it around
	// its own X, which points along world Y.
	const FQuat NewRotation = DeltaRotation.Quaternion() * GetComponentQuat();
	MoveComponent(FVector::ZeroVector, NewRotation, bSweep, OutSweepHitResult, EMoveComponentFlags::None, Teleport);
}

void USceneComponent::AddLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
	// Only the rotation is applied to the offset, not the scale: at a yaw of 90 degrees (10,0,0)
	// becomes a world move of (0,10,0), whatever the component's scale.
	MoveComponent(GetComponentQuat().RotateVector(DeltaLocation), GetComponentQuat(), bSweep, OutSweepHitResult,
	              EMoveComponentFlags::None, Teleport);
}

void USceneComponent::AddLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	const FQuat NewRotation = GetComponentQuat() * DeltaRotation.Quaternion();
	MoveComponent(FVector::ZeroVector, NewRotation, bSweep, OutSweepHitResult, EMoveComponentFlags::None, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                    EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	// The lock is checked here, ahead of the virtual call, so overrides of MoveComponentImpl need
	// not repeat it.
	if (IsMoveLocked())
	{
		if (OutHit)
		{
			// A refused move still describes the path that was asked for, so callers reading
			// OutHit do not see an old result.
			OutHit->Init(GetComponentLocation(), GetComponentLocation() + Delta);
		}
		return false;
	}
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

// The base has no collision to sweep, so it ignores bSweep and the flags, goes the whole way and
// returns true even for a zero delta.
bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool, FHitResult* OutHit,
                                        EMoveComponentFlags, ETeleportType Teleport)
{
	if (OutHit)
	{
		// Filled in before the move, because GetComponentLocation gives the new place afterwards.
		OutHit->Init(GetComponentLocation(), GetComponentLocation() + Delta);
	}
	SetWorldTransformDirect(GetComponentLocation() + Delta, NewRotation, Teleport);
	return true;
}

void USceneComponent::SetWorldTransformDirect(const FVector& NewLocation, const FQuat& NewRotation,
                                              ETeleportType Teleport)
{
	// Moved without turning and without a parent, the component keeps its rotation as it is, not as a round trip
	// through a rotator would give it back.
	if (!AttachParent && NewRotation == ComponentToWorld.GetRotation())
	{
		// Without a parent, relative and world location are the same value, so both are written
		// and must stay equal.
		RelativeLocation = NewLocation;
		ComponentToWorld.SetTranslation(NewLocation);
		PropagateTransformChange(Teleport);
		return;
	}
	const FTransform NewWorld(NewRotation, NewLocation, GetComponentScale());
	FTransform NewRelative = NewWorld.GetRelativeTransform(GetParentToWorld());
	// The stored scale is put back in place of the one derived by dividing through the parent's,
	// so repeated moves cannot make it drift.
	NewRelative.SetScale3D(RelativeScale3D);
	SetRelativeTransformDirect(NewRelative, Teleport);
}

void USceneComponent::SetRelativeTransformDirect(const FTransform& NewRelative, ETeleportType Teleport)
{
	RelativeLocation = NewRelative.GetLocation();
	RelativeRotation = NewRelative.Rotator();
	RelativeScale3D = NewRelative.GetScale3D();
	UpdateComponentToWorld(Teleport);
}

// Links the component without recomputing its world transform, which stays as it was until
// OnRegister or the next update. A null parent, the component itself or one of its own descendants
// is ignored; a loop would make the walks up and down the tree endless.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (!InParent || InParent == this || InParent->IsAttachedTo(this))
	{
		return;
	}
	// Set up twice, the component would stay listed under its first parent as well.
	LeaveAttachParent();
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	InParent->AttachChildren.Add(this);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
	if (!Parent || Parent == this || Parent->IsAttachedTo(this))
	{
		return false;
	}
	// Copied before any link changes, since detaching recomputes the cached world transform.
	const FTransform OldWorld = ComponentToWorld;
	if (AttachParent)
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	AttachParent = Parent;
	AttachSocketName = InSocketName;
	Parent->AttachChildren.Add(this);

	// Reads the new parent and socket name, so both must already be set.
	const FTransform ParentWorld = GetParentToWorld();
	const FTransform KeptWorld = OldWorld.GetRelativeTransform(ParentWorld);
	const auto Pick = [](EAttachmentRule Rule, const auto& Relative, const auto& World, const auto& Snapped) {
		return Rule == EAttachmentRule::KeepRelative ? Relative
		                                             : (Rule == EAttachmentRule::KeepWorld ? World : Snapped);
	};
	// Location, rotation and scale each follow their own rule. For a component at world (110,0,0)
	// and an unrotated, unscaled parent at (100,0,0), KeepWorld stores (10,0,0), while snapping
	// stores zero and puts it on the parent or socket.
	RelativeLocation =
	    Pick(AttachmentRules.LocationRule, RelativeLocation, KeptWorld.GetLocation(), FVector::ZeroVector);
	RelativeRotation = Pick(AttachmentRules.RotationRule, RelativeRotation, KeptWorld.Rotator(), FRotator::ZeroRotator);
	RelativeScale3D = Pick(AttachmentRules.ScaleRule, RelativeScale3D, KeptWorld.GetScale3D(), FVector::OneVector);
	UpdateComponentToWorld(ETeleportType::TeleportPhysics);
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!LeaveAttachParent())
	{
		return;
	}
	AttachSocketName = NAME_None;
	// The cache still holds the world transform from before the detachment, as nothing has
	// recomputed it yet. With the parent at 100 and a relative location of 10, KeepWorld stores
	// 110; otherwise the 10 stays and becomes the world location in the update below.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = ComponentToWorld.GetLocation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = ComponentToWorld.Rotator();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld(ETeleportType::TeleportPhysics);
}

bool USceneComponent::LeaveAttachParent()
{
	// Taken before the member is cleared, since it is still needed to find the parent's list.
	// Transform and socket name are left to the caller.
	USceneComponent* Parent = AttachParent.Get();
	AttachParent = nullptr;
	if (!Parent)
	{
		return false;
	}
	Parent->AttachChildren.RemoveAll([this](const TObjectPtr<USceneComponent>& Child) { return Child.Get() == this; });
	return true;
}

TArray<USceneComponent*> USceneComponent::GetAttachChildren() const
{
	// Returns a copy without null entries, so a loop over it stays valid if a call inside it
	// attaches or detaches children.
	TArray<USceneComponent*> Children;
	for (const TObjectPtr<USceneComponent>& Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child.Get());
		}
	}
	return Children;
}

// Appends to Children without emptying it; each child comes before its own descendants.
void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	for (USceneComponent* Child : GetAttachChildren())
	{
		Children.Add(Child);
		if (bIncludeAllDescendants)
		{
			Child->GetChildrenComponents(true, Children);
		}
	}
}

// Walks up the parents, starting above this component, so a component does not count as attached
// to itself and null gives false. The walk ends because both attach methods refuse loops.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
	for (const USceneComponent* Parent = AttachParent.Get(); Parent; Parent = Parent->GetAttachParent())
	{
		if (Parent == Component)
		{
			return true;
		}
	}
	return false;
}

// The base has no sockets: whatever the name, the answer is the component's own transform, which
// in its own space is the identity. Without an owner, actor space falls back to world space.
FTransform USceneComponent::GetSocketTransform(FName, ERelativeTransformSpace TransformSpace) const
{
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		return Owner ? ComponentToWorld.GetRelativeTransform(Owner->GetActorTransform()) : ComponentToWorld;
	}
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return FTransform::Identity;
	default:
		return ComponentToWorld;
	}
}

bool USceneComponent::DoesSocketExist(FName) const
{
	return false;
}

// Children keep their own flags unless the change is propagated. There is no early exit for an
// unchanged flag, so a repeated call still brings differing children into line.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (!bPropagateToChildren)
	{
		return;
	}
	for (USceneComponent* Child : GetAttachChildren())
	{
		Child->SetVisibility(bNewVisibility, true);
	}
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	bHiddenInGame = bNewHidden;
	if (!bPropagateToChildren)
	{
		return;
	}
	for (USceneComponent* Child : GetAttachChildren())
	{
		Child->SetHiddenInGame(bNewHidden, true);
	}
}

void USceneComponent::UpdateComponentToWorld(ETeleportType Teleport)
{
	// The left transform applies first: relative to parent, then parent to world.
	ComponentToWorld = GetRelativeTransform() * GetParentToWorld();
	PropagateTransformChange(Teleport);
}

void USceneComponent::PropagateTransformChange(ETeleportType Teleport)
{
	// The component is notified before its children are recomputed, so they build on a parent that
	// is already up to date.
	OnUpdateTransform(Teleport);
	// Spares leaf components the copy of an empty list.
	if (AttachChildren.IsEmpty())
	{
		return;
	}
	for (USceneComponent* Child : GetAttachChildren())
	{
		Child->UpdateComponentToWorld(Teleport);
	}
}

void USceneComponent::ApplyWorldOffset(const FVector& InOffset, bool)
{
	// An attached component gets the shift through its parent; adding it here too would count it
	// twice. With a root at 100, a child at relative 10 and an offset of -50, the root goes to 50
	// and the child to 60. The Static lock is not consulted, so such components shift too.
	if (!AttachParent)
	{
		RelativeLocation += InOffset;
	}
	UpdateComponentToWorld(ETeleportType::TeleportPhysics);
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// Catches up with an attachment made by SetupAttachment, which leaves the cache alone.
	UpdateComponentToWorld();
}

void USceneComponent::OnUpdateTransform(ETeleportType) {}

// Asks the parent through its virtual GetSocketTransform, so a class with real sockets can place
// children on them. A root gets the identity, which makes its relative and world transforms equal.
FTransform USceneComponent::GetParentToWorld() const
{
	const USceneComponent* Parent = AttachParent.Get();
	return Parent ? Parent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

#pragma once

#include "Components/ActorComponent.h"

struct FHitResult;

enum class EMoveComponentFlags : uint8
{
	None = 0,
	IgnoreBases = 1 << 0,
};

// A component with a transform relative to its parent and a cached world transform.
class USceneComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(USceneComponent, UActorComponent)

public:
	USceneComponent();
	explicit USceneComponent(const FObjectInitializer& Initializer);

	const FVector& GetRelativeLocation() const { return RelativeLocation; }
	const FRotator& GetRelativeRotation() const { return RelativeRotation; }
	const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
	void SetRelativeLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false,
	                                    FHitResult* OutSweepHitResult = nullptr,
	                                    ETeleportType Teleport = ETeleportType::None);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
	                          FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(const FVector& NewScale);
	void AddRelativeLocation(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep = false,
	                         FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetUnitAxis(EAxis::X); }
	FVector GetRightVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Y); }
	FVector GetUpVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Z); }
	void SetWorldLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(const FVector& NewScale);
	void AddWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                    ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void AddLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                    ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);

	// Moves by a world delta to a new world rotation; a sweeping move stops at the first blocking hit.
	// Returns whether the component moved at all.
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                   EMoveComponentFlags MoveFlags = EMoveComponentFlags::None,
	                   ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                   EMoveComponentFlags MoveFlags = EMoveComponentFlags::None,
	                   ETeleportType Teleport = ETeleportType::None)
	{
		return MoveComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
	}

	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
	                       FName InSocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent.Get(); }
	FName GetAttachSocketName() const { return AttachSocketName; }
	TArray<USceneComponent*> GetAttachChildren() const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	bool IsAttachedTo(const USceneComponent* Component) const;

	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	virtual bool DoesSocketExist(FName InSocketName) const;
	FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
	FRotator GetSocketRotation(FName InSocketName) const { return GetSocketTransform(InSocketName).Rotator(); }
	FQuat GetSocketQuaternion(FName InSocketName) const { return GetSocketTransform(InSocketName).GetRotation(); }

	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
	bool IsVisible() const { return bVisible && !bHiddenInGame; }
	bool GetVisibleFlag() const { return bVisible; }
	void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }
	void SetMobility(EComponentMobility NewMobility) { Mobility = NewMobility; }
	// Static components stay where their level put them once play has begun: moves, turns and scaling are
	// refused. Before play, and for Stationary or Movable components, they go through.
	bool IsMoveLocked() const { return Mobility == EComponentMobility::Static && HasBegunPlay(); }

	// Recomputes the world transform from the parent's and passes it on to the children.
	void UpdateComponentToWorld(ETeleportType Teleport = ETeleportType::None);
	// Follows a shift of the world's origin: an unattached component takes the offset into its relative location;
	// either way its world transform is recomputed from its relative one and passed on to collision and children.
	// bWorldShift says the whole world moves, rather than this component alone.
	virtual void ApplyWorldOffset(const FVector& InOffset, bool bWorldShift);

	void OnRegister() override;

	EComponentMobility Mobility = EComponentMobility::Movable;
	EDetailMode DetailMode = DM_Low;
	FVector ComponentVelocity = FVector::ZeroVector;

protected:
	// Lets primitives follow a change of their world transform (collision, overlaps).
	virtual void OnUpdateTransform(ETeleportType Teleport);
	// Carries out a move; primitives override it with a sweep through the collision world.
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                               EMoveComponentFlags MoveFlags, ETeleportType Teleport);
	// Puts the component at a world transform without sweeping.
	void SetWorldTransformDirect(const FVector& NewLocation, const FQuat& NewRotation, ETeleportType Teleport);

	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale3D = FVector::OneVector;
	bool bVisible = true;
	bool bHiddenInGame = false;

private:
	FTransform GetParentToWorld() const;
	void SetRelativeTransformDirect(const FTransform& NewRelative, ETeleportType Teleport);
	// Drops the parent and this component's entry among its children; false when there was no live parent.
	bool LeaveAttachParent();
	// Tells this component and its children that its world transform changed.
	void PropagateTransformChange(ETeleportType Teleport);

	TObjectPtr<USceneComponent> AttachParent;
	FName AttachSocketName;
	TArray<TObjectPtr<USceneComponent>> AttachChildren;
	FTransform ComponentToWorld = FTransform::Identity;
};

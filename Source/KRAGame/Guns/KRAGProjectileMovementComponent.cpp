#include "Guns/KRAGProjectileMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UKRAGProjectileMovementComponent, KRAGAME_PACKAGE)

namespace
{
constexpr float TransformChangeTolerance = 1.e-4f;

bool HasTransformChanged(const FTransform& Old, const FTransform& New)
{
	return !Old.GetLocation().Equals(New.GetLocation(), TransformChangeTolerance) ||
	       !Old.GetRotation().Equals(New.GetRotation(), TransformChangeTolerance) ||
	       !Old.GetScale3D().Equals(New.GetScale3D(), TransformChangeTolerance);
}

// Half-way between the two rotations, the short way round on each axis.
FQuat GetHalfWayRotation(const FQuat& Old, const FQuat& New)
{
	// Most moves do not turn, and half-way between a rotation and itself is that rotation: a round trip through
	// rotators would only add rounding to it.
	if (New == Old)
	{
		return Old;
	}
	const FRotator OldRotator = Old.Rotator();
	const FRotator Difference = (New.Rotator() - OldRotator).GetNormalized();
	return (OldRotator + Difference * 0.5f).Quaternion();
}
} // namespace

bool UKRAGProjectileMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation,
                                                                bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	const FTransform OldTransform = UpdatedComponent->GetComponentTransform();
	const bool bMoved = Super::MoveUpdatedComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
	if (bSweep && Teleport == ETeleportType::None)
	{
		// The move's own overlap handlers may have ended the component.
		UPrimitiveComponent* Moved = Cast<UPrimitiveComponent>(UpdatedComponent.Get());
		if (IsValid(Moved) && HasTransformChanged(OldTransform, Moved->GetComponentTransform()))
		{
			ReportSweptHits(Moved, OldTransform);
		}
	}
	return bMoved;
}

void UKRAGProjectileMovementComponent::ReportSweptHits(UPrimitiveComponent* Moved, const FTransform& OldTransform)
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const FTransform& NewTransform = Moved->GetComponentTransform();
	TArray<FHitResult> Hits;
	World->ComponentSweepMulti(Hits, Moved, OldTransform.GetLocation(), NewTransform.GetLocation(),
	                           GetHalfWayRotation(OldTransform.GetRotation(), NewTransform.GetRotation()));
	for (const FHitResult& Hit : Hits)
	{
		// A hit that ended the moved component ends its sweep: nothing behind it was reached.
		if (!IsValid(Moved))
		{
			return;
		}
		OnUpdatedComponentOverlap.Broadcast(Moved, Hit);
	}
}

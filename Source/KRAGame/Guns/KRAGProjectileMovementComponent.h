#pragma once

#include "Delegates/DelegateMacros.h"
#include "GameFramework/ProjectileMovementComponent.h"

class UPrimitiveComponent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnUpdatedComponentOverlap, UPrimitiveComponent*, const FHitResult&);

// Projectile movement that sweeps its component's shape once more over each move it made, and reports every
// component the shape passed through, so that a fast bullet meets everything along its way in the order met.
UCLASS()
class UKRAGProjectileMovementComponent : public UProjectileMovementComponent
{
	DECLARE_CLASS_BODY(UKRAGProjectileMovementComponent, UProjectileMovementComponent)

public:
	FOnUpdatedComponentOverlap OnUpdatedComponentOverlap;

protected:
	bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                              ETeleportType Teleport) override;

private:
	void ReportSweptHits(UPrimitiveComponent* Moved, const FTransform& OldTransform);
};

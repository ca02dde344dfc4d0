/*
 * Attaches a newly spawned component to a parent and places it as the location type asks. Each
 * case attaches first; the snapping cases stop there, and the others then apply the given location
 * and rotation.
 */
#include "Engine/AttachLocation.h"

#include "Components/SceneComponent.h"

void AttachSpawnedComponent(USceneComponent* Component, USceneComponent* Parent, FName AttachPointName,
                            const FVector& Location, const FRotator& Rotation, EAttachLocation::Type LocationType)
{
	switch (LocationType)
	{
	case EAttachLocation::SnapToTarget:
		Component->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale, AttachPointName);
		break;
	case EAttachLocation::SnapToTargetIncludingScale:
		Component->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale, AttachPointName);
		break;
	case EAttachLocation::KeepWorldPosition:
		Component->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, AttachPointName);
		// Set after attaching, because the attachment keeps the relative transform and would
		// otherwise carry the component away from this world position.
		Component->SetWorldLocationAndRotation(Location, Rotation);
		break;
	default:
		Component->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, AttachPointName);
		Component->SetRelativeLocationAndRotation(Location, Rotation);
		break;
	}
}

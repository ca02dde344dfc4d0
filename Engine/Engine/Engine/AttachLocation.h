#pragma once

#include "CoreMinimal.h"

class USceneComponent;

// How a sound, effect or decal spawned onto a component takes the location it is given.
namespace EAttachLocation
{
enum Type : uint8
{
	// The location and rotation are relative to the attach point.
	KeepRelativeOffset,
	// The location and rotation are in world space and kept there.
	KeepWorldPosition,
	// The attach point's transform is taken; the given offset is ignored.
	SnapToTarget,
	SnapToTargetIncludingScale,
};
}

// Attaches a component that a spawning helper created, as its location type asks.
void AttachSpawnedComponent(USceneComponent* Component, USceneComponent* Parent, FName AttachPointName,
                            const FVector& Location, const FRotator& Rotation, EAttachLocation::Type LocationType);

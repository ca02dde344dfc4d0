#pragma once

#include "Collision/CollisionTypes.h"
#include "CoreMinimal.h"
#include "Math/Box.h"

// A collision shape placed in the world, seen as a convex core grown by a radius: a line or sphere is a point
// and a capsule a segment along its Z axis, each grown by its radius; a box is its own core.
struct FCollisionGeometry
{
	enum class ECore : uint8
	{
		Segment,
		Box
	};

	static FCollisionGeometry Make(const FCollisionShape& Shape, const FVector& Center, const FQuat& Rotation);

	FVector GetAxis(int32 Index) const
	{
		return Index == 0 ? Rotation.GetAxisX() : (Index == 1 ? Rotation.GetAxisY() : Rotation.GetAxisZ());
	}
	FVector GetSegmentStart() const { return Center - GetAxis(2) * HalfLength; }
	FVector GetSegmentEnd() const { return Center + GetAxis(2) * HalfLength; }
	// The world box around the whole shape.
	FBox GetBounds() const;
	FCollisionGeometry Translated(const FVector& Offset) const
	{
		FCollisionGeometry Result = *this;
		Result.Center += Offset;
		return Result;
	}

	ECore Core = ECore::Segment;
	FVector Center = FVector::ZeroVector;
	FQuat Rotation = FQuat::Identity;
	FVector HalfExtent = FVector::ZeroVector;
	float HalfLength = 0.0f;
	float Radius = 0.0f;
};

// How far and along which direction A must move to stop overlapping B; a negative depth is a gap.
struct FCollisionPenetration
{
	FVector Normal = FVector::UpVector;
	float Depth = 0.0f;
};

// Where a shape moving along a delta first touches another.
struct FCollisionSweepContact
{
	// Fraction of the delta at the first touch; 0 when the shape starts inside the other.
	float Time = 1.0f;
	// Out of B towards A; when starting inside, the direction that separates them fastest.
	FVector Normal = FVector::ZeroVector;
	// On B's surface.
	FVector ImpactPoint = FVector::ZeroVector;
	bool bStartPenetrating = false;
	float PenetrationDepth = 0.0f;
};

// The narrow phase, written out exactly for the three shapes: a convex cast with the box margins and allowed
// penetration of a general library rounds box edges (so edge normals and times drift) and reports nothing for
// a shape that starts inside another, which movement and spawning depend on.
namespace CollisionGeometry
{
// Shapes closer than this overlap only in rounding, not in fact.
constexpr float OverlapTolerance = 1.e-4f;

FCollisionPenetration ComputePenetration(const FCollisionGeometry& A, const FCollisionGeometry& B);
bool Overlaps(const FCollisionGeometry& A, const FCollisionGeometry& B);
// A moves by Delta with its rotation held and stops at its first touch of B, but only a touch from which the move
// would carry it deeper than OverlapTolerance into B: a shape that meets a face or an edge tangentially, at the start
// or on the way, slides on.
bool Sweep(const FCollisionGeometry& A, const FVector& Delta, const FCollisionGeometry& B,
           FCollisionSweepContact& OutContact);
} // namespace CollisionGeometry

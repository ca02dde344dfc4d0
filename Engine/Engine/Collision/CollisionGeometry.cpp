/*
 * Measures how deeply two placed shapes overlap and when a moving shape first touches another.
 * Shapes are handled as cores, and their radii are added to the distances between those cores.
 * ComputePenetration uses closest points while the cores are apart and separating axes or crossing
 * segments once they meet. Sweep starts from that result, finds the touch with SweepBoxes for two
 * boxes or SweepRounded otherwise, and keeps it just if SinksInAfterTouch confirms that the move
 * goes deeper. Normals point from B towards A, so code that swaps the two shapes must flip the
 * normal back.
 */
#include "Collision/CollisionGeometry.h"

#include <algorithm>

namespace
{
// Below this distance the closest points of two cores no longer give a reliable direction.
constexpr float NormalTolerance = 1.e-4f;
// A sweep has reached its contact when the gap left is this small.
constexpr float ContactTolerance = 1.e-4f;
// Looser than ContactTolerance, and applied just to a sweep that has used up its iterations.
constexpr float AcceptedGap = 1.e-2f;
constexpr int32 MaxSweepIterations = 48;
constexpr float ParallelTolerance = 1.e-4f;
constexpr int32 MaxDepthSearchSteps = 40;

FVector PerpendicularTo(const FVector& Direction)
{
	// The helper must not be nearly parallel to the direction, or the cross product would shrink
	// towards zero; past 0.9 on Z the forward axis takes over.
	const FVector Helper = FMath::Abs(Direction.Z) < 0.9f ? FVector::UpVector : FVector::ForwardVector;
	return (Direction ^ Helper).GetSafeNormal();
}

FVector OrientAway(const FVector& Axis, const FVector& FromBToA)
{
	return (Axis | FromBToA) < 0.0f ? -Axis : Axis;
}

void ClosestPointsOnSegments(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2, FVector& OutC1,
                             FVector& OutC2)
{
	const FVector D1 = Q1 - P1;
	const FVector D2 = Q2 - P2;
	const FVector R = P1 - P2;
	const float A = D1 | D1;
	const float E = D2 | D2;
	const float F = D2 | R;
	// These values stand when both segments are points. The branches below treat a single point
	// apart because dividing by its squared length would fail.
	float S = 0.0f;
	float T = 0.0f;
	if (A > SMALL_NUMBER && E <= SMALL_NUMBER)
	{
		S = FMath::Clamp(-(D1 | R) / A, 0.0f, 1.0f);
	}
	else if (A <= SMALL_NUMBER && E > SMALL_NUMBER)
	{
		T = FMath::Clamp(F / E, 0.0f, 1.0f);
	}
	else if (A > SMALL_NUMBER && E > SMALL_NUMBER)
	{
		const float C = D1 | R;
		const float B = D1 | D2;
		const float Denominator = A * E - B * B;
		// Parallel segments have no unique closest pair, so S is pinned to the start of the first
		// and T follows from it.
		S = Denominator > 1.e-6f * A * E ? FMath::Clamp((B * F - C * E) / Denominator, 0.0f, 1.0f) : 0.0f;
		// T is the best match for S on the endless second line. When it falls off the segment it
		// is clamped and S is solved again for that end. From (0,0,0)-(10,0,0) to (4,3,0)-(4,1,0),
		// S is 0.4 and T is 1.5, so T becomes 1, S stays 0.4 and the points lie 1 apart.
		T = (B * S + F) / E;
		if (T < 0.0f)
		{
			T = 0.0f;
			S = FMath::Clamp(-C / A, 0.0f, 1.0f);
		}
		else if (T > 1.0f)
		{
			T = 1.0f;
			S = FMath::Clamp((B - C) / A, 0.0f, 1.0f);
		}
	}
	OutC1 = P1 + D1 * S;
	OutC2 = P2 + D2 * T;
}

FVector ClampToBox(const FVector& LocalPoint, const FVector& Extent)
{
	return FVector(FMath::Clamp(LocalPoint.X, -Extent.X, Extent.X), FMath::Clamp(LocalPoint.Y, -Extent.Y, Extent.Y),
	               FMath::Clamp(LocalPoint.Z, -Extent.Z, Extent.Z));
}

FVector ClosestPointOnBox(const FCollisionGeometry& Box, const FVector& Point)
{
	// Clamping in the box's own frame leaves a point inside the box where it is, apart from
	// rounding.
	const FVector Local = Box.Rotation.UnrotateVector(Point - Box.Center);
	return Box.Center + Box.Rotation.RotateVector(ClampToBox(Local, Box.HalfExtent));
}

// The squared distance from a segment to a box is a sum of clamped quadratics in the segment parameter; between
// the points where the segment crosses a face plane it is one quadratic, minimised exactly.
float ClosestPointsSegmentBox(const FCollisionGeometry& Segment, const FCollisionGeometry& Box, FVector& OutOnSegment,
                              FVector& OutOnBox)
{
	// In the box's frame its faces lie at plus and minus the half extents, so each axis can be
	// treated separately.
	const FVector P0 = Box.Rotation.UnrotateVector(Segment.GetSegmentStart() - Box.Center);
	const FVector D = Box.Rotation.UnrotateVector(Segment.GetSegmentEnd() - Box.Center) - P0;
	const FVector& E = Box.HalfExtent;

	// Room for both ends of the segment and two face crossings on each of three axes.
	float Breaks[8] = {0.0f, 1.0f};
	int32 NumBreaks = 2;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (FMath::Abs(D[Axis]) <= SMALL_NUMBER)
		{
			continue;
		}
		for (const float Bound : {-E[Axis], E[Axis]})
		{
			const float S = (Bound - P0[Axis]) / D[Axis];
			if (S > 0.0f && S < 1.0f)
			{
				Breaks[NumBreaks++] = S;
			}
		}
	}
	// At most eight values: an insertion sort, which also keeps the compiler's bounds analysis quiet.
	for (int32 Index = 1; Index < NumBreaks; ++Index)
	{
		const float Value = Breaks[Index];
		int32 Slot = Index;
		for (; Slot > 0 && Breaks[Slot - 1] > Value; --Slot)
		{
			Breaks[Slot] = Breaks[Slot - 1];
		}
		Breaks[Slot] = Value;
	}

	float BestS = 0.0f;
	float BestDistanceSquared = MAX_flt;
	for (int32 Index = 0; Index + 1 < NumBreaks; ++Index)
	{
		const float Low = Breaks[Index];
		const float High = Breaks[Index + 1];
		// No face plane is crossed within an interval, so the midpoint tells which faces the whole
		// interval lies beyond; axes within the box add no distance.
		const float Mid = 0.5f * (Low + High);
		float QuadA = 0.0f;
		float QuadB = 0.0f;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const float X = P0[Axis] + Mid * D[Axis];
			if (X > E[Axis] || X < -E[Axis])
			{
				const float Offset = P0[Axis] - (X > E[Axis] ? E[Axis] : -E[Axis]);
				QuadA += D[Axis] * D[Axis];
				QuadB += 2.0f * D[Axis] * Offset;
			}
		}
		// Without a quadratic term the distance is practically flat or linear, so an end of the
		// interval is enough. For half extents of 1 and a segment from X = 3 to X = -1, the first
		// interval is 0 to 0.5 with QuadA 16 and QuadB -16, giving S = 0.5 on the face.
		float S = QuadB > 0.0f ? Low : High;
		if (QuadA > SMALL_NUMBER)
		{
			S = FMath::Clamp(-QuadB / (2.0f * QuadA), Low, High);
		}
		const FVector Point = P0 + D * S;
		const float DistanceSquared = (Point - ClampToBox(Point, E)).SizeSquared();
		if (DistanceSquared < BestDistanceSquared)
		{
			BestDistanceSquared = DistanceSquared;
			BestS = S;
		}
	}
	const FVector LocalOnSegment = P0 + D * BestS;
	OutOnSegment = Box.Center + Box.Rotation.RotateVector(LocalOnSegment);
	OutOnBox = Box.Center + Box.Rotation.RotateVector(ClampToBox(LocalOnSegment, E));
	return FMath::Sqrt(BestDistanceSquared);
}

// Distance between the cores of a segment shape and any other shape but a second box.
float CoreDistance(const FCollisionGeometry& A, const FCollisionGeometry& B, FVector& OutOnA, FVector& OutOnB)
{
	// The segment shape must be passed as A; a box there would be read as a segment of zero
	// length.
	if (B.Core == FCollisionGeometry::ECore::Box)
	{
		return ClosestPointsSegmentBox(A, B, OutOnA, OutOnB);
	}
	ClosestPointsOnSegments(A.GetSegmentStart(), A.GetSegmentEnd(), B.GetSegmentStart(), B.GetSegmentEnd(), OutOnA,
	                        OutOnB);
	return FVector::Dist(OutOnA, OutOnB);
}

float ProjectedRadius(const FCollisionGeometry& Shape, const FVector& Axis)
{
	// Half the width of the core's shadow on a unit axis. The radius is left out, and callers that
	// need it add it themselves.
	if (Shape.Core == FCollisionGeometry::ECore::Box)
	{
		return Shape.HalfExtent.X * FMath::Abs(Axis | Shape.GetAxis(0)) +
		       Shape.HalfExtent.Y * FMath::Abs(Axis | Shape.GetAxis(1)) +
		       Shape.HalfExtent.Z * FMath::Abs(Axis | Shape.GetAxis(2));
	}
	return Shape.HalfLength * FMath::Abs(Axis | Shape.GetAxis(2));
}

// The separating axes of two cores: the box faces, and the cross products of their edge directions.
int32 GatherSeparatingAxes(const FCollisionGeometry& A, const FCollisionGeometry& B, FVector (&OutAxes)[15])
{
	FVector EdgesA[3];
	FVector EdgesB[3];
	int32 NumEdgesA = 0;
	int32 NumEdgesB = 0;
	int32 NumAxes = 0;
	// Two boxes fill the array at most: three face axes each and nine edge pairs make 15. A point
	// core has no edges and adds nothing.
	const auto GatherShape = [&NumAxes, &OutAxes](const FCollisionGeometry& Shape, FVector(&Edges)[3], int32& NumEdges)
	{
		if (Shape.Core == FCollisionGeometry::ECore::Box)
		{
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				Edges[NumEdges++] = Shape.GetAxis(Axis);
				OutAxes[NumAxes++] = Shape.GetAxis(Axis);
			}
		}
		else if (Shape.HalfLength > 0.0f)
		{
			Edges[NumEdges++] = Shape.GetAxis(2);
		}
	};
	GatherShape(A, EdgesA, NumEdgesA);
	GatherShape(B, EdgesB, NumEdgesB);
	for (int32 IndexA = 0; IndexA < NumEdgesA; ++IndexA)
	{
		for (int32 IndexB = 0; IndexB < NumEdgesB; ++IndexB)
		{
			const FVector Cross = EdgesA[IndexA] ^ EdgesB[IndexB];
			// Nearly parallel edges would give a direction made of rounding noise. The check also
			// keeps near-zero vectors from GetUnsafeNormal, which does not guard against them.
			if (Cross.SizeSquared() > ParallelTolerance)
			{
				OutAxes[NumAxes++] = Cross.GetUnsafeNormal();
			}
		}
	}
	return NumAxes;
}

// Separating-axis test of the cores, grown by both radii; exact when a box is involved and the cores touch.
FCollisionPenetration SeparatingAxisPenetration(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	FVector Axes[15];
	const int32 NumAxes = GatherSeparatingAxes(A, B, Axes);
	const FVector FromBToA = A.Center - B.Center;
	const float Radii = A.Radius + B.Radius;
	FCollisionPenetration Best;
	Best.Depth = MAX_flt;
	for (int32 Index = 0; Index < NumAxes; ++Index)
	{
		const FVector& Axis = Axes[Index];
		// For two boxes with half extents of 1 and centres 1.5 apart along X, X overlaps by 0.5
		// and Y by 2, so X wins. With centres (5, 6, 0) apart the result is -4, the widest gap on
		// an axis, although the boxes are 5 apart.
		const float Overlap = ProjectedRadius(A, Axis) + ProjectedRadius(B, Axis) - FMath::Abs(FromBToA | Axis) + Radii;
		// On a tie the earlier axis stays, which favours face normals over edge pairs because
		// faces are gathered first.
		if (Overlap < Best.Depth)
		{
			Best.Depth = Overlap;
			Best.Normal = OrientAway(Axis, FromBToA);
		}
	}
	return Best;
}

// Two point or segment cores that cross: separate them across both, or across the one that has a direction.
FCollisionPenetration CrossingSegmentsPenetration(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	const FVector FromBToA = A.Center - B.Center;
	FVector Normal = FVector::ZeroVector;
	if (A.HalfLength > 0.0f && B.HalfLength > 0.0f)
	{
		Normal = A.GetAxis(2) ^ B.GetAxis(2);
	}
	// Reached for parallel segments and also when either core is a point, since the normal is then
	// still zero.
	if (Normal.SizeSquared() <= ParallelTolerance)
	{
		if (A.HalfLength <= 0.0f && B.HalfLength <= 0.0f)
		{
			Normal = FromBToA.SizeSquared() > SMALL_NUMBER ? FromBToA : FVector::UpVector;
		}
		else
		{
			const FVector Along = A.HalfLength > 0.0f ? A.GetAxis(2) : B.GetAxis(2);
			// The part of the offset along the segment is dropped, so the shapes are pushed apart
			// sideways rather than lengthwise.
			const FVector Across = FVector::VectorPlaneProject(FromBToA, Along);
			Normal = Across.SizeSquared() > SMALL_NUMBER ? Across : PerpendicularTo(Along);
		}
	}
	FCollisionPenetration Result;
	Result.Normal = OrientAway(Normal.GetSafeNormal(), FromBToA);
	// The cores meet, so their distance counts as zero and the full sum of the radii is the depth.
	Result.Depth = A.Radius + B.Radius;
	return Result;
}

bool SweepBoxes(const FCollisionGeometry& A, const FVector& Delta, const FCollisionGeometry& B,
                FCollisionSweepContact& OutContact)
{
	FVector Axes[15];
	const int32 NumAxes = GatherSeparatingAxes(A, B, Axes);
	const FVector FromBToA = A.Center - B.Center;
	float Enter = -MAX_flt;
	float Exit = MAX_flt;
	FVector EnterNormal = FVector::UpVector;
	for (int32 Index = 0; Index < NumAxes; ++Index)
	{
		const FVector& Axis = Axes[Index];
		const float Reach = ProjectedRadius(A, Axis) + ProjectedRadius(B, Axis);
		const float Separation = FromBToA | Axis;
		const float Speed = Delta | Axis;
		if (FMath::Abs(Speed) <= SMALL_NUMBER)
		{
			// No movement along this axis: a gap here lasts for the whole move, while an overlap
			// puts no limit on the time.
			if (FMath::Abs(Separation) > Reach)
			{
				return false;
			}
			continue;
		}
		// With half extents of 1, A at X = -5 and a move of 10, reach is 2, so the boxes overlap
		// on X from 0.3 to 0.7 of the move. Moving the other way yields the two times in reverse,
		// hence the swap.
		float AxisEnter = (-Reach - Separation) / Speed;
		float AxisExit = (Reach - Separation) / Speed;
		if (AxisEnter > AxisExit)
		{
			std::swap(AxisEnter, AxisExit);
		}
		// Boxes touch once they overlap on all axes together, so the latest entry is the contact
		// and its axis gives the normal. The earliest exit ends the contact.
		if (AxisEnter > Enter)
		{
			Enter = AxisEnter;
			EnterNormal = OrientAway(Axis, FromBToA);
		}
		Exit = FMath::Min(Exit, AxisExit);
	}
	// A negative entry means the boxes already overlapped on each axis at the start, which Sweep
	// deals with itself.
	if (Enter > Exit || Enter > 1.0f || Enter < 0.0f || Exit < 0.0f)
	{
		return false;
	}
	OutContact.Time = Enter;
	OutContact.Normal = EnterNormal;
	const FCollisionGeometry AtContact = A.Translated(Delta * Enter);
	// The point of A nearest to B's centre is pulled onto B, which gives one point even where
	// whole faces meet.
	OutContact.ImpactPoint = ClosestPointOnBox(B, ClosestPointOnBox(AtContact, B.Center));
	return true;
}

// A rounded core moving towards any shape: the distance along the path is convex in time, so Newton steps from
// the start never pass the first touch and reach it in a few steps (in one for a face).
bool SweepRounded(const FCollisionGeometry& A, const FVector& Delta, const FCollisionGeometry& B, float& OutTime,
                  FVector& OutNormal, FVector& OutPointOnB)
{
	const float Radii = A.Radius + B.Radius;
	float Time = 0.0f;
	FVector Normal = FVector::ZeroVector;
	bool bHaveNormal = false;
	for (int32 Iteration = 0; Iteration < MaxSweepIterations; ++Iteration)
	{
		const FCollisionGeometry Moved = A.Translated(Delta * Time);
		FVector OnA;
		FVector OnB;
		const float Distance = CoreDistance(Moved, B, OnA, OnB);
		if (Distance > NormalTolerance)
		{
			Normal = (OnA - OnB) / Distance;
			bHaveNormal = true;
		}
		else if (!bHaveNormal)
		{
			// Touching cores give no direction of their own, so the penetration test supplies one.
			// A normal found in an earlier step is kept instead.
			Normal = CollisionGeometry::ComputePenetration(Moved, B).Normal;
			bHaveNormal = true;
		}
		const float Gap = Distance - Radii;
		// The results are stored before the exit tests, so time, normal and point describe the
		// same tested position even when the loop runs out.
		OutTime = Time;
		OutNormal = Normal;
		OutPointOnB = OnB + Normal * B.Radius;
		if (Gap <= ContactTolerance)
		{
			return true;
		}
		const float ApproachRate = -(Normal | Delta);
		// The distance is convex in time, so once it has stopped shrinking it cannot shrink later
		// and the shapes will not meet.
		if (ApproachRate <= 0.0f)
		{
			return false;
		}
		// The gap is divided by the closing speed per whole move: a gap of 4 closing at 10
		// advances the time by 0.4.
		Time += Gap / ApproachRate;
		if (Time > 1.0f)
		{
			return false;
		}
	}
	// Grazing contacts converge slowly; what is left of the gap by now is rounding.
	const FCollisionGeometry Moved = A.Translated(Delta * OutTime);
	FVector OnA;
	FVector OnB;
	return CoreDistance(Moved, B, OnA, OnB) - Radii <= AcceptedGap;
}

// Whether carrying A on from its touch at TouchTime to the end of the move takes it deeper into B than the overlap
// tolerance; a shape that only reaches a face or an edge tangentially slides on. The depth along a straight move is
// concave, so a golden-section search finds its greatest value.
bool SinksInAfterTouch(const FCollisionGeometry& A, const FVector& Delta, const FCollisionGeometry& B, float TouchTime)
{
	const auto DepthAt = [&A, &Delta, &B](float Time)
	{ return CollisionGeometry::ComputePenetration(A.Translated(Delta * Time), B).Depth; };
	// Ending the move deep inside B settles the question; the search is for moves that dip in and
	// come out again.
	if (DepthAt(1.0f) > CollisionGeometry::OverlapTolerance)
	{
		return true;
	}
	constexpr float Ratio = 0.618034f;
	// The tolerance as a fraction of the move. Sweep has already turned away near-zero moves, so
	// the division holds.
	const float Precision = CollisionGeometry::OverlapTolerance / Delta.Size();
	float Low = TouchTime;
	float High = 1.0f;
	float Left = High - Ratio * (High - Low);
	float Right = Low + Ratio * (High - Low);
	float LeftDepth = DepthAt(Left);
	float RightDepth = DepthAt(Right);
	for (int32 Step = 0; Step < MaxDepthSearchSteps && High - Low > Precision; ++Step)
	{
		if (FMath::Max(LeftDepth, RightDepth) > CollisionGeometry::OverlapTolerance)
		{
			return true;
		}
		// A concave depth that is greater on the right has its peak beyond Left, so that part is
		// dropped. The golden ratio makes the old Right land on the new Left, so a step costs one
		// new depth test.
		if (LeftDepth < RightDepth)
		{
			Low = Left;
			Left = Right;
			LeftDepth = RightDepth;
			Right = Low + Ratio * (High - Low);
			RightDepth = DepthAt(Right);
		}
		else
		{
			High = Right;
			Right = Left;
			RightDepth = LeftDepth;
			Left = High - Ratio * (High - Low);
			LeftDepth = DepthAt(Left);
		}
	}
	return FMath::Max(LeftDepth, RightDepth) > CollisionGeometry::OverlapTolerance;
}
} // namespace

FCollisionGeometry FCollisionGeometry::Make(const FCollisionShape& Shape, const FVector& Center, const FQuat& Rotation)
{
	FCollisionGeometry Geometry;
	Geometry.Center = Center;
	// The projections and closest-point code need unit axes, which a rotation of another length
	// would not give.
	Geometry.Rotation = Rotation.GetNormalized();
	switch (Shape.ShapeType)
	{
	case ECollisionShape::Box:
		Geometry.Core = ECore::Box;
		// Negative extents would turn the clamping ranges inside out.
		Geometry.HalfExtent = Shape.HalfExtent.GetAbs();
		break;
	case ECollisionShape::Sphere:
		Geometry.Radius = Shape.Radius;
		break;
	case ECollisionShape::Capsule:
		Geometry.Radius = Shape.Radius;
		Geometry.HalfLength = Shape.GetCapsuleAxisHalfLength();
		break;
	default:
		break;
	}
	return Geometry;
}

FBox FCollisionGeometry::GetBounds() const
{
	// A box has zero radius, so this start value adds nothing to it. A box with half extents of 1
	// turned 45 degrees about Z reaches about 1.414 along X and Y.
	FVector Extent(Radius);
	if (Core == ECore::Box)
	{
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Extent += GetAxis(Axis).GetAbs() * HalfExtent[Axis];
		}
	}
	else if (HalfLength > 0.0f)
	{
		Extent += GetAxis(2).GetAbs() * HalfLength;
	}
	return FBox(Center - Extent, Center + Extent);
}

FCollisionPenetration CollisionGeometry::ComputePenetration(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	using ECore = FCollisionGeometry::ECore;
	if (A.Core == ECore::Box && B.Core == ECore::Box)
	{
		return SeparatingAxisPenetration(A, B);
	}
	if (A.Core == ECore::Box)
	{
		// CoreDistance needs the segment shape first. B is not a box here, so the swapped call
		// does not swap again.
		FCollisionPenetration Reversed = ComputePenetration(B, A);
		Reversed.Normal = -Reversed.Normal;
		return Reversed;
	}
	FVector OnA;
	FVector OnB;
	const float Distance = CoreDistance(A, B, OnA, OnB);
	if (Distance > NormalTolerance)
	{
		FCollisionPenetration Result;
		Result.Normal = (OnA - OnB) / Distance;
		// Radii of 5 and 3 with cores 6 apart give a depth of 2; at 10 apart the depth is -2, a
		// gap.
		Result.Depth = A.Radius + B.Radius - Distance;
		return Result;
	}
	return B.Core == ECore::Box ? SeparatingAxisPenetration(A, B) : CrossingSegmentsPenetration(A, B);
}

bool CollisionGeometry::Overlaps(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
	return ComputePenetration(A, B).Depth > OverlapTolerance;
}

bool CollisionGeometry::Sweep(const FCollisionGeometry& A, const FVector& Delta, const FCollisionGeometry& B,
                              FCollisionSweepContact& OutContact)
{
	using ECore = FCollisionGeometry::ECore;
	// Work about B's centre, where the numbers near the contact are small.
	const FVector Origin = B.Center;
	const FCollisionGeometry LocalA = A.Translated(-Origin);
	const FCollisionGeometry LocalB = B.Translated(-Origin);

	// Clears whatever the caller's contact held, so a miss reports the default values.
	OutContact = FCollisionSweepContact();
	const FCollisionPenetration Start = ComputePenetration(LocalA, LocalB);
	if (Start.Depth > OverlapTolerance)
	{
		OutContact.Time = 0.0f;
		OutContact.Normal = Start.Normal;
		// Taken from the unshifted A, so this early return needs no origin added back.
		OutContact.ImpactPoint = A.Center;
		OutContact.bStartPenetrating = true;
		OutContact.PenetrationDepth = Start.Depth;
		return true;
	}
	if (Delta.IsNearlyZero(SMALL_NUMBER))
	{
		return false;
	}
	// This also covers a gap or overlap within tolerance, where the start normal decides whether
	// the move heads into B.
	if (Start.Depth >= -ContactTolerance && (Start.Normal | Delta) >= 0.0f)
	{
		// Touching and sliding along or moving away.
		return false;
	}

	bool bHit = false;
	if (LocalA.Core == ECore::Box && LocalB.Core == ECore::Box)
	{
		bHit = SweepBoxes(LocalA, Delta, LocalB, OutContact);
		// Rounding can put the entry time of touching boxes just below zero, which SweepBoxes
		// rejects. The move is known to head into B here, so the touch counts as a hit at time 0.
		if (!bHit && Start.Depth >= -ContactTolerance)
		{
			bHit = true;
			OutContact.Time = 0.0f;
			OutContact.Normal = Start.Normal;
			OutContact.ImpactPoint = ClosestPointOnBox(LocalB, LocalA.Center);
		}
	}
	else if (LocalA.Core == ECore::Box)
	{
		// Seen from A, B comes towards it; the touching point is the same.
		float Time = 1.0f;
		FVector Normal;
		FVector PointOnA;
		bHit = SweepRounded(LocalB, -Delta, LocalA, Time, Normal, PointOnA);
		OutContact.Time = Time;
		OutContact.Normal = -Normal;
		// SweepRounded held A still at its start position, so the point is carried along by the
		// part of the move made so far.
		OutContact.ImpactPoint = PointOnA + Delta * Time;
	}
	else
	{
		bHit = SweepRounded(LocalA, Delta, LocalB, OutContact.Time, OutContact.Normal, OutContact.ImpactPoint);
	}
	if (!bHit || !SinksInAfterTouch(LocalA, Delta, LocalB, OutContact.Time))
	{
		OutContact = FCollisionSweepContact();
		return false;
	}
	// Time and normal do not depend on where the origin lies; the point alone has to go back to
	// world space.
	OutContact.ImpactPoint += Origin;
	return true;
}

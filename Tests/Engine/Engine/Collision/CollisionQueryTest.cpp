/*
 * Runs traces, sweeps and overlap queries against small scenes of boxes, spheres, capsules and a
 * mesh, and compares the answers with contacts worked out by hand. The fixture gives each test a
 * new world holding one blocking cube at the origin; a test adds actors, or turns the cube's
 * collision off when it would be in the way, then queries the world, one component or the Kismet
 * library. Most expected numbers follow from the cube's faces lying at plus and minus 50, so
 * changing its size or place changes answers throughout. Tests with several cases loop over a
 * local table and mostly print the case with a failure.
 */
#include "CollisionTestActors.h"

#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"
#include "Engine/StaticMesh.h"
#include "Kismet/KismetSystemLibrary.h"

#include <gtest/gtest.h>

namespace
{
// Used for distances, for unit normals and for hit times between 0 and 1 alike, so in a time it
// allows a larger slip in position: 0.001 of a 400 unit sweep is 0.4 units.
constexpr float Tolerance = 1.e-3f;

// Equals compares each component separately within the tolerance. The macro ends in an open stream
// expression, so a caller can append its own text, such as the case name, and must supply the
// semicolon. Arguments are evaluated again for the message on failure, so they should have no side
// effects.
#define EXPECT_VECTOR_NEAR(Actual, Expected, Within)                                                                   \
	EXPECT_TRUE((Actual).Equals((Expected), (Within)))                                                                 \
	    << "actual " << *(Actual).ToString() << ", expected " << *(Expected).ToString()

// Names what a query found, in order, so that a failure shows it.
std::string Describe(const TArray<AActor*>& Actors)
{
	TArray<FString> Names;
	for (const AActor* Actor : Actors)
	{
		Names.Add(Actor->GetName());
	}
	// An empty array gives an empty string, so two empty results compare equal.
	return FString::Join(Names, TEXT(", ")).ToStdString();
}

// The owner's name comes first because component names repeat between actors: two box actors would
// both show as "Box", but here read "Wall.Box" and "Crate.Box". The owner is dereferenced, so each
// component must belong to an actor.
std::string Describe(const TArray<UPrimitiveComponent*>& Components)
{
	TArray<FString> Names;
	for (const UPrimitiveComponent* Component : Components)
	{
		Names.Add(Component->GetOwner()->GetName() + TEXT(".") + Component->GetName());
	}
	return FString::Join(Names, TEXT(", ")).ToStdString();
}

// A wall of extent 50 centred on the origin, blocking every channel, in a world of its own.
class CollisionQueryTest : public ::testing::Test
{
protected:
	// Googletest builds a new fixture object for each test, so moving, turning or disabling the
	// wall in one test does not reach the next. The wall is also the first actor spawned here,
	// ahead of those a test adds.
	void SetUp() override
	{
		Wall = TestWorld.SpawnBox(TEXT("Wall"), FVector::ZeroVector, FVector(WallExtent),
		                          UCollisionProfile::BlockAll_ProfileName);
	}

	UWorld* World() const { return TestWorld.Get(); }

	// Half the side length: the unrotated wall spans -50 to 50 on each axis.
	static constexpr float WallExtent = 50.0f;
	FCollisionTestWorld TestWorld;
	ABoxTestActor* Wall = nullptr;
};

TEST_F(CollisionQueryTest, LineTraceFindsTheFaceItEntersAndItsNormal)
{
	struct FCase
	{
		FRotator WallRotation;
		FVector LocalDirection;
		FVector LocalOffset;
	};
	// Traces run towards the wall along minus one of its local face normals, offset within the face.
	const FCase Cases[] = {
	    {FRotator::ZeroRotator, FVector(-1, 0, 0), FVector(0, 10, 20)},
	    {FRotator::ZeroRotator, FVector(0, 0, 1), FVector(-30, 5, 0)},
	    {FRotator(0, 30, 0), FVector(-1, 0, 0), FVector(0, -20, 0)},
	    {FRotator(20, 45, 10), FVector(0, 1, 0), FVector(15, 0, -25)},
	};
	for (const FCase& Case : Cases)
	{
		// The wall turns about its own centre at the origin, so rotating a local point gives its
		// world position with no translation to add.
		Wall->SetActorRotation(Case.WallRotation);
		const FQuat Rotation = Case.WallRotation.Quaternion();
		const FVector Normal = Rotation.RotateVector(Case.LocalDirection);
		const FVector FacePoint = Rotation.RotateVector(Case.LocalDirection * WallExtent + Case.LocalOffset);
		// The line starts 150 outside the face and ends 50 inside it, 200 in all, so it enters at
		// 150 / 200 = 0.75 of its length. In the first case it runs from (-200, 10, 20) to (0, 10,
		// 20) and enters at (-50, 10, 20).
		const FVector Start = FacePoint + Normal * 150.0f;
		const FVector End = FacePoint - Normal * 50.0f;

		FHitResult Hit;
		ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility))
		    << *Case.WallRotation.ToString();
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_FALSE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.GetActor(), Wall);
		EXPECT_NEAR(Hit.Time, 0.75f, Tolerance);
		EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FacePoint, Tolerance);
		// A line has no thickness, so its location at the hit is the impact point itself. The
		// sweeps further down differ, since there the location is the centre of the shape.
		EXPECT_VECTOR_NEAR(Hit.Location, FacePoint, Tolerance);
		EXPECT_VECTOR_NEAR(Hit.ImpactNormal, Normal, Tolerance);
		EXPECT_NEAR(Hit.Distance, 150.0f, Tolerance);
	}
}

TEST_F(CollisionQueryTest, LineTraceMissesBesideTheWallAndStartsPenetratingInsideIt)
{
	FHitResult Hit;
	// The line passes at Y = 51, one unit beyond the face at 50. A miss must leave the hit saying
	// so, with no block and a time of 1, the full length.
	EXPECT_FALSE(World()->LineTraceSingleByChannel(Hit, FVector(-200, 51, 0), FVector(200, 51, 0), ECC_Visibility));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Time, 1.0f);

	// The start is 10 inside the nearest face, X = -50. The hit is reported at time 0 with that
	// face's outward normal and the 10 units needed to get out, although the trace is already
	// heading that way.
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-40, 0, 0), FVector(-200, 0, 0), ECC_Visibility));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.0f);
	EXPECT_VECTOR_NEAR(Hit.Normal, FVector(-1, 0, 0), Tolerance);
	EXPECT_NEAR(Hit.PenetrationDepth, 10.0f, Tolerance);

	FCollisionQueryParams SkipInitial;
	// With initial overlaps left out, the same line has nothing to hit: it only leaves the wall,
	// and passing out through a face does not count.
	SkipInitial.bFindInitialOverlaps = false;
	EXPECT_FALSE(
	    World()->LineTraceSingleByChannel(Hit, FVector(-40, 0, 0), FVector(-200, 0, 0), ECC_Visibility, SkipInitial));
}

TEST_F(CollisionQueryTest, MultiTraceReturnsTouchesByDistanceUpToTheFirstBlock)
{
	// The near face is now at X = 250, behind Near and Far and in front of Beyond.
	Wall->SetActorLocation(FVector(300, 0, 0));
	// Spawned out of distance order, so the order of the results is the query's own.
	ABoxTestActor* Far = TestWorld.SpawnBox(TEXT("Far"), FVector(200, 0, 0), FVector(10));
	// Hidden behind the wall at first, so it must be absent from the first result and appear once
	// the wall stops colliding.
	ABoxTestActor* Beyond = TestWorld.SpawnBox(TEXT("Beyond"), FVector(500, 0, 0), FVector(10));
	ABoxTestActor* Near = TestWorld.SpawnBox(TEXT("Near"), FVector(100, 0, 0), FVector(10));

	TArray<FHitResult> Hits;
	// The return value says whether something blocked, not whether anything was hit. The boxes
	// spawned without a profile are only touched on this channel, while the wall blocks it.
	EXPECT_TRUE(World()->LineTraceMultiByChannel(Hits, FVector(-100, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic));
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), Near);
	EXPECT_EQ(Hits[1].GetActor(), Far);
	EXPECT_EQ(Hits[2].GetActor(), Wall);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	EXPECT_TRUE(Hits[2].bBlockingHit);
	EXPECT_LT(Hits[0].Time, Hits[1].Time);
	EXPECT_NEAR(Hits[2].ImpactPoint.X, 250.0f, Tolerance);

	// A single trace over the same line passes by Near and Far, because it answers with the first
	// block and leaves touches out.
	FHitResult Single;
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Single, FVector(-100, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic));
	EXPECT_EQ(Single.GetActor(), Wall);

	// Without the wall every touch is returned and nothing blocks.
	Wall->SetActorEnableCollision(false);
	EXPECT_FALSE(World()->LineTraceMultiByChannel(Hits, FVector(-100, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic));
	// Three again and not six: each query replaces the contents of the array it is given.
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[2].GetActor(), Beyond);

	// Near is passed as the actor to ignore, which leaves Far and Beyond.
	const FCollisionQueryParams IgnoreNear(SCENE_QUERY_STAT(Test), false, Near);
	World()->LineTraceMultiByChannel(Hits, FVector(-100, 0, 0), FVector(1000, 0, 0), ECC_WorldDynamic, IgnoreNear);
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].GetActor(), Far);
}

TEST_F(CollisionQueryTest, ObjectTypeTracesFindOnlyTheirTypesAsTouchesWhenMulti)
{
	// Nearer to the start than the wall, so the first trace has to pass it over because of its
	// type and not because of its distance.
	ABoxTestActor* Dynamic = TestWorld.SpawnBox(TEXT("Dynamic"), FVector(-200, 0, 0), FVector(10));
	const FVector Start(-400, 0, 0);
	const FVector End(400, 0, 0);

	FHitResult Hit;
	ASSERT_TRUE(World()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_WorldStatic)));
	EXPECT_EQ(Hit.GetActor(), Wall);
	ASSERT_TRUE(World()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_WorldDynamic)));
	EXPECT_EQ(Hit.GetActor(), Dynamic);

	TArray<FHitResult> Hits;
	// Here true means that something was found, even though no hit blocks. This differs from the
	// multi trace by channel, which returns true only for a block, so the two results must not be
	// read the same way.
	EXPECT_TRUE(World()->LineTraceMultiByObjectType(
	    Hits, Start, End, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllObjects)));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].GetActor(), Dynamic);
	EXPECT_EQ(Hits[1].GetActor(), Wall);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	// Neither actor is of the pawn type, so nothing is found.
	EXPECT_FALSE(World()->LineTraceMultiByObjectType(Hits, Start, End, FCollisionObjectQueryParams(ECC_Pawn)));
}

// Sweeps towards the wall, each compared with the contact worked out by hand.
TEST_F(CollisionQueryTest, ShapeSweepsStopAtTheFirstTouchWithTheContactNormal)
{
	const float Radius = 10.0f;
	// A round shape meeting an upright edge along the diagonal stops with its centre one radius
	// away, split evenly over X and Y: 10 / sqrt(2) is about 7.07, which puts the centre at
	// (-57.07, -57.07).
	const float Diagonal = Radius / FMath::Sqrt(2.0f);
	// The path runs 7 beyond the edge at Y = 50, less than the radius, so the sphere still catches
	// it. The remaining distance along X is sqrt(100 - 49), about 7.14, so the centre stops near X
	// = -57.14, and the normal (-7.14, 7, 0) / 10 has unit length.
	const float GrazeY = 57.0f;
	const float GrazeX = -WallExtent - FMath::Sqrt(Radius * Radius - FMath::Square(GrazeY - WallExtent));
	struct FCase
	{
		const TCHAR* Name;
		FCollisionShape Shape;
		FRotator Rotation;
		FVector Start;
		FVector End;
		FVector ExpectedLocation;
		FVector ExpectedNormal;
	};
	// Each expected location is the surface plus the shape's reach towards it. The upright capsule
	// has half height 50 and stops at Z = 100; the lying one reaches down only by its radius of 10
	// and stops at 60. The box turned by 45 degrees leads with an edge 10 * sqrt(2), about 14.14,
	// from its centre, so it stops at X = -64.14.
	const FCase Cases[] = {
	    {TEXT("sphere on a face"), FCollisionShape::MakeSphere(Radius), FRotator::ZeroRotator, FVector(-200, 0, 0),
	     FVector::ZeroVector, FVector(-60, 0, 0), FVector(-1, 0, 0)},
	    {TEXT("sphere on an edge"), FCollisionShape::MakeSphere(Radius), FRotator::ZeroRotator, FVector(-200, -200, 0),
	     FVector::ZeroVector, FVector(-50 - Diagonal, -50 - Diagonal, 0), FVector(-1, -1, 0).GetSafeNormal()},
	    {TEXT("sphere grazing an edge"), FCollisionShape::MakeSphere(Radius), FRotator::ZeroRotator,
	     FVector(-200, GrazeY, 0), FVector(200, GrazeY, 0), FVector(GrazeX, GrazeY, 0),
	     FVector(GrazeX + WallExtent, GrazeY - WallExtent, 0) / Radius},
	    {TEXT("capsule landing on the top"), FCollisionShape::MakeCapsule(20.0f, 50.0f), FRotator::ZeroRotator,
	     FVector(10, 10, 300), FVector(10, 10, 0), FVector(10, 10, 100), FVector(0, 0, 1)},
	    {TEXT("lying capsule landing across the top"), FCollisionShape::MakeCapsule(10.0f, 40.0f), FRotator(0, 0, 90),
	     FVector(0, 0, 300), FVector::ZeroVector, FVector(0, 0, 60), FVector(0, 0, 1)},
	    {TEXT("standing capsule on an upright edge"), FCollisionShape::MakeCapsule(10.0f, 40.0f), FRotator::ZeroRotator,
	     FVector(-200, -200, 0), FVector::ZeroVector, FVector(-50 - Diagonal, -50 - Diagonal, 0),
	     FVector(-1, -1, 0).GetSafeNormal()},
	    {TEXT("box on a face"), FCollisionShape::MakeBox(FVector(10)), FRotator::ZeroRotator, FVector(0, 0, -200),
	     FVector::ZeroVector, FVector(0, 0, -60), FVector(0, 0, -1)},
	    {TEXT("turned box leading with an edge"), FCollisionShape::MakeBox(FVector(10)), FRotator(0, 45, 0),
	     FVector(-200, 0, 0), FVector::ZeroVector, FVector(-50 - 10 * FMath::Sqrt(2.0f), 0, 0), FVector(-1, 0, 0)},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		ASSERT_TRUE(World()->SweepSingleByChannel(Hit, Case.Start, Case.End, Case.Rotation.Quaternion(),
		                                          ECC_WorldDynamic, Case.Shape))
		    << Case.Name;
		EXPECT_FALSE(Hit.bStartPenetrating) << Case.Name;
		EXPECT_VECTOR_NEAR(Hit.Location, Case.ExpectedLocation, Tolerance) << Case.Name;
		EXPECT_VECTOR_NEAR(Hit.ImpactNormal, Case.ExpectedNormal, Tolerance) << Case.Name;
		// Time is the fraction of the sweep covered before contact: the sphere on a face travels
		// 140 of 200 units, which gives 0.7.
		EXPECT_NEAR(Hit.Time, FVector::Dist(Case.Start, Case.ExpectedLocation) / FVector::Dist(Case.Start, Case.End),
		            Tolerance)
		    << Case.Name;
		// The impact point lies on the wall's surface.
		const FVector Local = Hit.ImpactPoint.GetAbs();
		// On a cube centred on the origin the largest absolute coordinate is 50 on faces, edges
		// and corners, and smaller inside, so one check serves whichever part was met. It needs
		// the wall unrotated, as it is here.
		EXPECT_NEAR(Local.GetMax(), WallExtent, Tolerance) << Case.Name;
	}
}

TEST_F(CollisionQueryTest, SweepsAndTracesMeetASphereOnItsSurface)
{
	// The ball sits in the middle of the wall's volume, so the wall would otherwise be hit first.
	Wall->SetActorEnableCollision(false);
	ASphereTestActor* Ball =
	    TestWorld.SpawnSphere(TEXT("Ball"), FVector::ZeroVector, 20.0f, UCollisionProfile::BlockAllDynamic_ProfileName);
	FHitResult Hit;
	ASSERT_TRUE(World()->SweepSingleByChannel(Hit, FVector(-100, 0, 0), FVector(100, 0, 0), FQuat::Identity,
	                                          ECC_WorldDynamic, FCollisionShape::MakeBox(FVector(10))));
	EXPECT_EQ(Hit.GetActor(), Ball);
	// The ball's surface is at X = -20 and the box reaches 10 ahead of its centre, so the centre
	// stops at -30 while the contact stays at -20.
	EXPECT_VECTOR_NEAR(Hit.Location, FVector(-30, 0, 0), Tolerance);
	EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(-1, 0, 0), Tolerance);
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FVector(-20, 0, 0), Tolerance);

	const FVector Start(-100, 60, 0);
	const FVector Target(0, 10, 0);
	// Doubling the offset carries the line on past Target, which lies inside the ball, to (100,
	// -40, 0).
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, Start + (Target - Start) * 2.0f, ECC_WorldDynamic));
	// Where the line enters the ball: |Start + t (Target - Start)| = 20.
	const FVector Direction = (Target - Start).GetSafeNormal();
	// The operator | is the dot product, so this is the distance along the line to its point
	// nearest the centre, about 116.28. The squared gap there is 13600 - 13520 = 80, half the
	// chord is sqrt(400 - 80), about 17.89, and the entry lies about 98.39 along, at (-12, 16, 0).
	const float Along = -(Start | Direction);
	const float Entry = Along - FMath::Sqrt(400.0f - (Start.SizeSquared() - Along * Along));
	const FVector Expected = Start + Direction * Entry;
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, Expected, Tolerance);
	// The ball is centred on the origin, so dividing the surface point by the radius gives the
	// outward normal, (-0.6, 0.8, 0).
	EXPECT_VECTOR_NEAR(Hit.ImpactNormal, Expected / 20.0f, Tolerance);
}

TEST_F(CollisionQueryTest, SweepStartingInsideReportsTheWayOut)
{
	struct FCase
	{
		const TCHAR* Name;
		FCollisionShape Shape;
		FVector Start;
		FVector ExpectedNormal;
		float ExpectedDepth;
	};
	// The depth is the shortest move that frees the shape, its own size included: a sphere of
	// radius 10 centred at Z = 45 reaches down to 35 and must rise 15 to clear the top at 50. The
	// box at (52, 55) overlaps by 8 along X and 5 along Y, so the way out is along Y.
	const FCase Cases[] = {
	    {TEXT("sphere touching in"), FCollisionShape::MakeSphere(10.0f), FVector(-55, 0, 0), FVector(-1, 0, 0), 5.0f},
	    {TEXT("sphere centre inside"), FCollisionShape::MakeSphere(10.0f), FVector(0, 0, 45), FVector(0, 0, 1), 15.0f},
	    {TEXT("capsule resting in the top"), FCollisionShape::MakeCapsule(10.0f, 30.0f), FVector(0, 0, 75),
	     FVector(0, 0, 1), 5.0f},
	    {TEXT("capsule core through the top"), FCollisionShape::MakeCapsule(10.0f, 30.0f), FVector(0, 0, 60),
	     FVector(0, 0, 1), 20.0f},
	    {TEXT("box in a corner"), FCollisionShape::MakeBox(FVector(10)), FVector(52, 55, 0), FVector(0, 1, 0), 5.0f},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		// The sweep runs downwards in all cases, also where the way out is sideways or up, so the
		// normal has to come from the overlap and not from the direction of travel.
		ASSERT_TRUE(World()->SweepSingleByChannel(Hit, Case.Start, Case.Start + FVector(0, 0, -500), FQuat::Identity,
		                                          ECC_WorldDynamic, Case.Shape))
		    << Case.Name;
		EXPECT_TRUE(Hit.bStartPenetrating) << Case.Name;
		EXPECT_EQ(Hit.Time, 0.0f) << Case.Name;
		EXPECT_VECTOR_NEAR(Hit.Normal, Case.ExpectedNormal, Tolerance) << Case.Name;
		EXPECT_NEAR(Hit.PenetrationDepth, Case.ExpectedDepth, Tolerance) << Case.Name;
		// A valid blocking hit is one that blocks without starting in penetration, so code that
		// checks only this would overlook these hits.
		EXPECT_FALSE(Hit.IsValidBlockingHit()) << Case.Name;
	}
}

TEST_F(CollisionQueryTest, SweepAlongAFaceItTouchesIsNotBlocked)
{
	const FCollisionShape Sphere = FCollisionShape::MakeSphere(10.0f);
	FHitResult Hit;
	// At Z = 60 a sphere of radius 10 rests exactly on the top at 50. Moving along the face or
	// away from it is free; only the third sweep, into the wall, is blocked.
	EXPECT_FALSE(World()->SweepSingleByChannel(Hit, FVector(-40, 0, 60), FVector(40, 0, 60), FQuat::Identity,
	                                           ECC_WorldDynamic, Sphere));
	EXPECT_FALSE(World()->SweepSingleByChannel(Hit, FVector(0, 0, 60), FVector(0, 0, 200), FQuat::Identity,
	                                           ECC_WorldDynamic, Sphere));
	EXPECT_TRUE(World()->SweepSingleByChannel(Hit, FVector(0, 0, 60), FVector(0, 0, -200), FQuat::Identity,
	                                          ECC_WorldDynamic, Sphere));
	// There is no gap to cross, so the block comes at once. Mere contact is still not penetration,
	// and that flag is what tells this hit from one that began inside.
	EXPECT_EQ(Hit.Time, 0.0f);
	EXPECT_FALSE(Hit.bStartPenetrating);
}

// Floors of extent 50 side by side along the turned X axis, tops at the same height: a shape resting on them, or
// skimming the top from outside, only touches them and slides on; raised by a unit, the second floor is a step
// that stops it.
TEST_F(CollisionQueryTest, ShapeSlidingOnFlushFloorsCrossesTheSeamAndEdges)
{
	struct FCase
	{
		const TCHAR* Name;
		FCollisionShape Shape;
		float Yaw;
		float StartX;
		float Rise;
	};
	const FCollisionShape Box = FCollisionShape::MakeBox(FVector(10));
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(10.0f, 40.0f);
	const FCollisionShape Sphere = FCollisionShape::MakeSphere(10.0f);
	const FCase Cases[] = {
	    {TEXT("box across the seam"), Box, 0.0f, -20.0f, 0.0f},
	    {TEXT("box across a turned seam"), Box, 37.0f, -20.0f, 0.0f},
	    {TEXT("box onto the top from outside"), Box, 0.0f, -200.0f, 0.0f},
	    {TEXT("capsule across the seam"), Capsule, 0.0f, -20.0f, 0.0f},
	    {TEXT("capsule across a turned seam"), Capsule, 37.0f, -20.0f, 0.0f},
	    {TEXT("capsule onto the top from outside"), Capsule, 0.0f, -200.0f, 0.0f},
	    {TEXT("sphere across a turned seam"), Sphere, 37.0f, -20.0f, 0.0f},
	    {TEXT("box against a step"), Box, 0.0f, -20.0f, 1.0f},
	    {TEXT("capsule against a turned step"), Capsule, 37.0f, -20.0f, 1.0f},
	    {TEXT("sphere against a step"), Sphere, 0.0f, -20.0f, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		// A separate world for each case keeps earlier floors out of the way, and the fixture's
		// wall too, which fills the same space as an unturned FloorA.
		FCollisionTestWorld Floors;
		const FRotator Rotation(0.0f, Case.Yaw, 0.0f);
		const FVector Along = Rotation.RotateVector(FVector::ForwardVector);
		const FName BlockAll = UCollisionProfile::BlockAll_ProfileName;
		Floors.SpawnBox(TEXT("FloorA"), FVector::ZeroVector, FVector(WallExtent), BlockAll, Rotation);
		// Centres 100 apart with extents of 50 make the floors meet exactly at 50 along the axis.
		// Both take the same rotation, so the meeting faces stay parallel.
		ABoxTestActor* FloorB = Floors.SpawnBox(TEXT("FloorB"), Along * 2.0f * WallExtent + FVector(0, 0, Case.Rise),
		                                        FVector(WallExtent), BlockAll, Rotation);
		// The shape's half height on top of the floor's puts it in exact contact: Z is 60 for the
		// box and sphere, 90 for the capsule.
		const FVector Resting(0.0f, 0.0f, WallExtent + Case.Shape.GetExtent().Z);
		const FVector Start = Resting + Along * Case.StartX;
		// The sweep ends 150 along the axis, above the far edge of the second floor, so it crosses
		// the seam at 50 whether it starts at -20 on the first floor or at -200 outside it.
		const FVector End = Resting + Along * 3.0f * WallExtent;

		FHitResult Hit;
		const bool bBlocked =
		    Floors.Get()->SweepSingleByChannel(Hit, Start, End, Rotation.Quaternion(), ECC_WorldDynamic, Case.Shape);
		if (Case.Rise == 0.0f)
		{
			EXPECT_FALSE(bBlocked) << Case.Name << ": stopped at " << *Hit.Location.ToString() << " facing "
			                       << *Hit.ImpactNormal.ToString();
			continue;
		}
		ASSERT_TRUE(bBlocked) << Case.Name;
		EXPECT_EQ(Hit.GetActor(), FloorB) << Case.Name;
		EXPECT_FALSE(Hit.bStartPenetrating) << Case.Name;
		// The normal must face back against the motion. The box meets the step with a flat side,
		// giving -1. A round bottom of radius 10 meets the raised edge 9 below its centre, so the
		// horizontal part is sqrt(100 - 81) / 10, about 0.436, just past the limit of 0.4.
		EXPECT_LT((Hit.ImpactNormal | Along), -0.4f) << Case.Name;
	}
}

// A trigger and a wall sharing the face a query enters: the touch comes before the block whichever was made first.
TEST_F(CollisionQueryTest, TouchAndBlockEnteredTogetherAnswerAlikeInEitherCreationOrder)
{
	Wall->SetActorEnableCollision(false);
	for (const bool bBlockerFirst : {true, false})
	{
		FCollisionTestWorld Scene;
		const auto SpawnBlocker = [&Scene]() {
			return Scene.SpawnBox(TEXT("Blocker"), FVector::ZeroVector, FVector(50),
			                      UCollisionProfile::BlockAll_ProfileName);
		};
		ABoxTestActor* Blocker = bBlockerFirst ? SpawnBlocker() : nullptr;
		// The same place and size as the blocker, so a query enters both at exactly the same
		// distance.
		ABoxTestActor* Trigger = Scene.SpawnBox(TEXT("Trigger"), FVector(0, 0, 0), FVector(50));
		// Spawns the blocker second when it was not made before the trigger.
		Blocker = Blocker ? Blocker : SpawnBlocker();
		const char* Order = bBlockerFirst ? "blocker first" : "trigger first";

		TArray<FHitResult> Hits;
		EXPECT_TRUE(
		    Scene.Get()->LineTraceMultiByChannel(Hits, FVector(-200, 0, 0), FVector(200, 0, 0), ECC_WorldDynamic))
		    << Order;
		ASSERT_EQ(Hits.Num(), 2) << Order;
		EXPECT_EQ(Hits[0].GetActor(), Trigger) << Order;
		EXPECT_FALSE(Hits[0].bBlockingHit) << Order;
		EXPECT_EQ(Hits[1].GetActor(), Blocker) << Order;
		EXPECT_TRUE(Hits[1].bBlockingHit) << Order;
		// Equal times show that distance cannot decide the order, so it must come from the rule
		// that touches precede the block. Otherwise the touch could be cut off by a block at its
		// own distance.
		EXPECT_EQ(Hits[0].Time, Hits[1].Time) << Order;

		EXPECT_TRUE(Scene.Get()->SweepMultiByChannel(Hits, FVector(-200, 0, 0), FVector(200, 0, 0), FQuat::Identity,
		                                             ECC_WorldDynamic, FCollisionShape::MakeSphere(10.0f)))
		    << Order;
		ASSERT_EQ(Hits.Num(), 2) << Order;
		EXPECT_EQ(Hits[0].GetActor(), Trigger) << Order;
		EXPECT_EQ(Hits[1].GetActor(), Blocker) << Order;

		FHitResult Hit;
		ASSERT_TRUE(
		    Scene.Get()->LineTraceSingleByChannel(Hit, FVector(-200, 0, 0), FVector(200, 0, 0), ECC_WorldDynamic))
		    << Order;
		// The tie must not let the touch hide the block from a single trace.
		EXPECT_EQ(Hit.GetActor(), Blocker) << Order;
	}
}

TEST_F(CollisionQueryTest, StaticMeshCollidesAsItsBoundingBox)
{
	Wall->SetActorEnableCollision(false);
	UStaticMesh* MeshAsset = NewObject<UStaticMesh>();
	// The box reaches from 0 to 100 along X, so its centre is not the actor's origin, and using
	// one in place of the other would move the hits.
	MeshAsset->SetBoundingBox(FBox(FVector(0, -50, -50), FVector(100, 50, 50)));
	AStaticMeshTestActor* Statue = TestWorld.Spawn<AStaticMeshTestActor>(TEXT("Statue"), FVector(0, 0, 0));
	FHitResult Hit;
	// A mesh component with no mesh assigned has nothing to collide with.
	EXPECT_FALSE(World()->LineTraceSingleByChannel(Hit, FVector(300, 0, 0), FVector(-300, 0, 0), ECC_Visibility));

	Statue->Mesh->SetStaticMesh(MeshAsset);
	// Scaling acts about the actor's origin: 0 to 100 along X becomes 0 to 200, so the trace from
	// the right enters at 200, the one from the left at 0, and the centre of the bounds lies at
	// 100.
	Statue->SetActorScale3D(FVector(2, 1, 1));
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(300, 0, 0), FVector(-300, 0, 0), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Statue);
	EXPECT_EQ(Statue->Mesh->GetCollisionObjectType(), ECC_WorldStatic);
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FVector(200, 0, 0), Tolerance);
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-300, 0, 0), FVector(300, 0, 0), ECC_Visibility));
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FVector(0, 0, 0), Tolerance);
	EXPECT_NEAR(Statue->Mesh->Bounds.Origin.X, 100.0f, Tolerance);
}

TEST_F(CollisionQueryTest, OverlapQueriesSayWhetherAnythingBlocks)
{
	ABoxTestActor* Trigger = TestWorld.SpawnBox(TEXT("Trigger"), FVector(0, 200, 0), FVector(50));
	const FCollisionShape Probe = FCollisionShape::MakeSphere(60.0f);

	TArray<FOverlapResult> Overlaps;
	// The probe covers Y from 40 to 160, reaching 10 into both the wall, which ends at 50, and the
	// trigger, which begins at 150. One blocking overlap is enough for a true result.
	EXPECT_TRUE(World()->OverlapMultiByChannel(Overlaps, FVector(0, 100, 0), FQuat::Identity, ECC_WorldDynamic, Probe));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].GetActor(), Wall);
	EXPECT_TRUE(Overlaps[0].bBlockingHit);
	EXPECT_EQ(Overlaps[1].GetActor(), Trigger);
	EXPECT_FALSE(Overlaps[1].bBlockingHit);

	// The probe at 250 meets only the trigger, so something overlaps but nothing blocks. At 70 it
	// reaches the wall, and at 400 its near side is at 340, past the trigger's end at 250.
	EXPECT_TRUE(World()->OverlapAnyTestByChannel(FVector(0, 250, 0), FQuat::Identity, ECC_WorldDynamic, Probe));
	EXPECT_FALSE(World()->OverlapBlockingTestByChannel(FVector(0, 250, 0), FQuat::Identity, ECC_WorldDynamic, Probe));
	EXPECT_TRUE(World()->OverlapBlockingTestByChannel(FVector(0, 70, 0), FQuat::Identity, ECC_WorldDynamic, Probe));
	EXPECT_FALSE(World()->OverlapAnyTestByChannel(FVector(0, 400, 0), FQuat::Identity, ECC_WorldDynamic, Probe));
}

TEST_F(CollisionQueryTest, ComponentSweepUsesTheComponentsShapeAndResponses)
{
	ABoxTestActor* Trigger = TestWorld.SpawnBox(TEXT("Trigger"), FVector(-150, 0, 0), FVector(20));
	ASphereTestActor* Bullet = TestWorld.SpawnSphere(TEXT("Bullet"), FVector(-300, 0, 0), 5.0f);
	// The wall's object type is WorldStatic, so this is the response that the bullet brings to it.
	Bullet->Sphere->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);

	TArray<FHitResult> Hits;
	EXPECT_TRUE(
	    World()->ComponentSweepMulti(Hits, Bullet->Sphere, FVector(-300, 0, 0), FVector(300, 0, 0), FQuat::Identity));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].GetActor(), Trigger);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_EQ(Hits[1].GetActor(), Wall);
	EXPECT_TRUE(Hits[1].bBlockingHit);
	// The bullet's own radius of 5 is used, so its centre stops 5 short of the face at -50.
	EXPECT_NEAR(Hits[1].Location.X, -55.0f, Tolerance);

	// The wall still blocks every channel, but one side ignoring the other is enough to drop the
	// pair. Only the touch with the trigger is left, and the result turns false.
	Bullet->Sphere->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
	EXPECT_FALSE(
	    World()->ComponentSweepMulti(Hits, Bullet->Sphere, FVector(-300, 0, 0), FVector(300, 0, 0), FQuat::Identity));
	EXPECT_EQ(Hits.Num(), 1);
}

TEST_F(CollisionQueryTest, ComponentQueriesAgainstOneComponent)
{
	FHitResult Hit;
	// These calls test the one component they are made on and do not search the world.
	EXPECT_TRUE(Wall->Box->LineTraceComponent(Hit, FVector(0, 0, 100), FVector(0, 0, -100)));
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FVector(0, 0, 50), Tolerance);
	EXPECT_TRUE(Wall->Box->SweepComponent(Hit, FVector(0, 0, 100), FVector(0, 0, -100), FQuat::Identity,
	                                      FCollisionShape::MakeSphere(10.0f)));
	EXPECT_NEAR(Hit.Location.Z, 60.0f, Tolerance);
	// At Z = 55 the sphere reaches down to 45, below the top at 50; at 65 it reaches only 55 and
	// stays clear.
	EXPECT_TRUE(Wall->Box->OverlapComponent(FVector(0, 0, 55), FQuat::Identity, FCollisionShape::MakeSphere(10.0f)));
	EXPECT_FALSE(Wall->Box->OverlapComponent(FVector(0, 0, 65), FQuat::Identity, FCollisionShape::MakeSphere(10.0f)));
}

TEST_F(CollisionQueryTest, SphereOverlapComponentsFiltersByObjectTypeClassAndIgnoredActors)
{
	ASphereTestActor* Ball = TestWorld.SpawnSphere(TEXT("Ball"), FVector(0, 100, 0), 10.0f);
	ABoxTestActor* Crate = TestWorld.SpawnBox(TEXT("Crate"), FVector(0, -100, 0), FVector(10));
	ACapsuleTestActor* Guard = TestWorld.Spawn<ACapsuleTestActor>(TEXT("Guard"), FVector(100, 0, 0));
	// The profile makes the capsule's object type Pawn, which the type filter below depends on.
	Guard->Capsule->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	TestWorld.SpawnBox(TEXT("Faraway"), FVector(0, 1000, 0), FVector(10));

	const EObjectTypeQuery Static = UEngineTypes::ConvertToObjectType(ECC_WorldStatic);
	const EObjectTypeQuery Dynamic = UEngineTypes::ConvertToObjectType(ECC_WorldDynamic);
	const EObjectTypeQuery Pawn = UEngineTypes::ConvertToObjectType(ECC_Pawn);
	struct FCase
	{
		TArray<EObjectTypeQuery> ObjectTypes;
		UClass* ClassFilter;
		TArray<AActor*> Ignored;
		TArray<UPrimitiveComponent*> Expected;
	};
	// An empty type list means no filter on type, as the third case shows by expecting all four
	// components in reach. The class filter accepts subclasses too: UShapeComponent admits the
	// sphere and the capsule. Expected components are listed in the order in which their actors
	// were spawned.
	const FCase Cases[] = {
	    {{Dynamic}, nullptr, {}, {Ball->Sphere, Crate->Box}},
	    {{Static, Pawn}, nullptr, {}, {Wall->Box, Guard->Capsule}},
	    {{}, nullptr, {}, {Wall->Box, Ball->Sphere, Crate->Box, Guard->Capsule}},
	    {{}, USphereComponent::StaticClass(), {}, {Ball->Sphere}},
	    {{}, UShapeComponent::StaticClass(), {Wall, Crate}, {Ball->Sphere, Guard->Capsule}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<UPrimitiveComponent*> Found;
		const bool bFound = UKismetSystemLibrary::SphereOverlapComponents(
		    Wall, FVector::ZeroVector, 150.0f, Case.ObjectTypes, Case.ClassFilter, Case.Ignored, Found);
		EXPECT_EQ(bFound, !Case.Expected.IsEmpty());
		// Comparing the joined names checks the number and order of the results as well as which
		// they are.
		EXPECT_EQ(Describe(Found), Describe(Case.Expected));
	}

	TArray<AActor*> Actors;
	// The class filter applies to the actor here, not to its component. The types let Ball, Crate
	// and Guard through, and the class leaves Ball.
	EXPECT_TRUE(UKismetSystemLibrary::SphereOverlapActors(Wall, FVector::ZeroVector, 150.0f, {Dynamic, Pawn},
	                                                      ASphereTestActor::StaticClass(), {}, Actors));
	EXPECT_EQ(Describe(Actors), TEXT("Ball"));
	// The query box lies wholly inside the crate, so the overlap is found although no surfaces
	// cross.
	EXPECT_TRUE(UKismetSystemLibrary::BoxOverlapActors(Wall, FVector(0, -100, 0), FVector(5), {}, nullptr, {}, Actors));
	EXPECT_EQ(Describe(Actors), TEXT("Crate"));
}

TEST_F(CollisionQueryTest, KismetTracesUseTheTraceChannelAndCanIgnoreTheCaller)
{
	// Blocks visibility and surrounds the start of the traces, so it is the first thing hit unless
	// it is ignored.
	ASphereTestActor* Shooter = TestWorld.SpawnSphere(TEXT("Shooter"), FVector(-200, 0, 0), 10.0f,
	                                                  UCollisionProfile::BlockAllDynamic_ProfileName);
	const ETraceTypeQuery Visibility = UEngineTypes::ConvertToTraceType(ECC_Visibility);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(Visibility), ECC_Visibility);

	FHitResult Hit;
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Shooter, FVector(-200, 0, 0), FVector(200, 0, 0), Visibility,
	                                                  false, {}, EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Shooter);
	// The caller is given as a component this time, and ignoring self must still leave out the
	// actor that owns it.
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Shooter->Sphere, FVector(-200, 0, 0), FVector(200, 0, 0),
	                                                  Visibility, false, {}, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Wall);

	TArray<FHitResult> Hits;
	EXPECT_TRUE(UKismetSystemLibrary::SphereTraceMulti(Shooter, FVector(-200, 0, 0), FVector(200, 0, 0), 10.0f,
	                                                   Visibility, false, {}, EDrawDebugTrace::None, Hits, true));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_NEAR(Hits[0].Location.X, -WallExtent - 10.0f, Tolerance);
	EXPECT_TRUE(UKismetSystemLibrary::SphereTraceSingle(Shooter, FVector(-200, 0, 0), FVector(200, 0, 0), 10.0f,
	                                                    Visibility, false, {}, EDrawDebugTrace::None, Hit, true));
	// At Z = 61 the sphere's lowest point is at 51, one unit above the wall.
	EXPECT_FALSE(UKismetSystemLibrary::SphereTraceSingle(Shooter, FVector(-200, 0, 61), FVector(200, 0, 61), 10.0f,
	                                                     Visibility, false, {}, EDrawDebugTrace::None, Hit, true));
}
} // namespace

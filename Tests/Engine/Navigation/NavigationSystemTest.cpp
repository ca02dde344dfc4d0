/*
 * Checks paths, projections, raycasts and mesh updates of the navigation system. Each test builds
 * a FNavigationTestRoom of its own, whose floor, walls and pillar lie at known coordinates, and
 * compares the answers with those. Changed geometry or moved bounds are followed by
 * OnNavigationBoundsUpdated before the mesh is expected to show them, while newly added bounds may
 * also wait for the next tick. The usual query height of 88 is that of a standing agent's centre,
 * from which a point has to find the floor at Z 0.
 */
#include "NavigationTestRoom.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"

#include <gtest/gtest.h>

namespace
{
// Both points lie on Y 0, so the straight line between them runs through the middle of the pillar,
// which spans X -200 to 200.
const FVector WestOfPillar(-600.0f, 0.0f, 88.0f);
const FVector EastOfPillar(600.0f, 0.0f, 88.0f);

// Compares in the XY plane only and ignores height. A point exactly on the edge counts as outside:
// with Margin 25 the reach is 225, and X 225 is out.
bool IsInsidePillar(const FVector& Point, float Margin)
{
	const float Reach = FNavigationTestRoom::PillarHalfSize + Margin;
	return FMath::Abs(Point.X) < Reach && FMath::Abs(Point.Y) < Reach;
}

// Whether any stretch of the path crosses the pillar's footprint grown by Margin.
bool CrossesPillar(const FNavigationPath& Path, float Margin)
{
	const TArray<FNavLocation>& Points = Path.GetPathPoints();
	// A stretch needs two points, so an empty or one-point path crosses nothing.
	for (int32 Index = 1; Index < Points.Num(); ++Index)
	{
		// Takes 101 samples with both ends included; on a stretch of 1200 units they lie 12 apart.
		for (int32 Step = 0; Step <= 100; ++Step)
		{
			const float Alpha = static_cast<float>(Step) / 100.0f;
			if (IsInsidePillar(FMath::Lerp(Points[Index - 1].Location, Points[Index].Location, Alpha), Margin))
			{
				return true;
			}
		}
	}
	return false;
}
} // namespace

TEST(NavigationSystemTest, APathGoesRoundTheObstacle)
{
	FNavigationTestRoom Room;
	const FNavPathSharedPtr Path =
	    UNavigationSystemV1::FindPathToLocationSynchronously(Room.GetWorld(), WestOfPillar, EastOfPillar);
	ASSERT_TRUE(Path);
	EXPECT_FALSE(Path->IsPartial());
	// A straight path has just its start and end, so more points mean that it turned.
	EXPECT_GT(Path->GetPathPoints().Num(), 2);
	EXPECT_FALSE(CrossesPillar(*Path, 0.0f));
	EXPECT_NEAR(Path->GetStartLocation().X, WestOfPillar.X, 1.0f);
	EXPECT_NEAR(Path->GetEndLocation().X, EastOfPillar.X, 1.0f);
	// The end lies on the mesh near the floor, not at the height of 88 that was asked for.
	EXPECT_NEAR(Path->GetEndLocation().Z, 0.0f, 15.0f);
	// The straight distance is 1200, so this asks for more than 1250. Even a path touching the
	// pillar's corners takes about 447 + 400 + 447 = 1294.
	EXPECT_GT(Path->GetLength(), FVector::Dist(WestOfPillar, EastOfPillar) + 50.0f);
}

TEST(NavigationSystemTest, APointOffTheMeshProjectsOntoItWithinTheExtent)
{
	FNavigationTestRoom Room;
	const UNavigationSystemV1* NavSys = Room.GetNavSys();
	FNavLocation Projected;
	// A standing agent's centre finds the floor below it with the default extent.
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(-600.0f, 300.0f, 88.0f), Projected));
	EXPECT_NEAR(Projected.Location.X, -600.0f, 1.0f);
	EXPECT_NEAR(Projected.Location.Y, 300.0f, 1.0f);
	EXPECT_NEAR(Projected.Location.Z, 0.0f, 15.0f);
	EXPECT_TRUE(Projected.HasNodeRef());

	// Inside the pillar the mesh is more than the default extent away; a wide extent reaches its edge, which keeps
	// the agent's radius from the pillar.
	const FVector InPillar(0.0f, 150.0f, 50.0f);
	// The pillar's nearest side is at Y 200, 50 away, and the mesh starts only an agent's radius
	// beyond it.
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(InPillar, Projected));
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(InPillar, Projected, FVector(2000.0f)));
	// The 10 units are slack for a mesh edge that does not sit exactly at the radius.
	EXPECT_FALSE(IsInsidePillar(Projected.Location, NavSys->GetSupportedAgent().AgentRadius - 10.0f));
	// The other sides of the pillar are at least 200 away, so a distance below 150 means that the
	// nearest one was chosen.
	EXPECT_LT(FVector::Dist2D(Projected.Location, InPillar), 150.0f);

	// Above the bounds (the pillar's top) and beyond the walls there is no mesh at all.
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(0.0f, 0.0f, 700.0f), Projected));
	// The extent reaches back to X 1200, still short of the bounds, which end at 1100.
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(1600.0f, 0.0f, 88.0f), Projected, FVector(400.0f)));
}

TEST(NavigationSystemTest, APathToAPlaceItCannotReachIsPartialOrNone)
{
	FNavigationTestRoom Room;
	// A second walled room beside the first, with bounds of its own: no way leads there.
	const FVector Offset(2400.0f, 0.0f, 0.0f);
	// Geometry goes in before the bounds, because AddBounds builds the tiles at once by default.
	Room.AddRoomGeometry(Offset);
	// The first bounds end at X 1100 and these begin at 2400 - 1050 = 1350, so the two do not
	// touch.
	Room.AddBounds(Offset + FVector(0.0f, 0.0f, 100.0f), FVector(1050.0f, 1050.0f, 150.0f));
	const FVector Goal = Offset + FVector(0.0f, 0.0f, 88.0f);
	FNavLocation Projected;
	// AddRoomGeometry places no pillar, so the middle of the second room is open floor. The goal
	// is on a mesh, and only the way to it is lacking.
	ASSERT_TRUE(Room.GetNavSys()->ProjectPointToNavigation(Goal, Projected));

	const FNavPathSharedPtr Partial =
	    UNavigationSystemV1::FindPathToLocationSynchronously(Room.GetWorld(), WestOfPillar, Goal, true);
	ASSERT_TRUE(Partial);
	EXPECT_TRUE(Partial->IsPartial());
	// It ends at the east wall of the first room, as near to the goal as that room reaches.
	EXPECT_GT(Partial->GetEndLocation().X, FNavigationTestRoom::HalfSize - 100.0f);
	// Together with the line above, the end must lie between X 900 and 1000.
	EXPECT_LT(Partial->GetEndLocation().X, FNavigationTestRoom::HalfSize);
	// The last argument decides whether a partial path is acceptable; without it the same query
	// gives none.
	EXPECT_FALSE(UNavigationSystemV1::FindPathToLocationSynchronously(Room.GetWorld(), WestOfPillar, Goal, false));
	// A goal off every mesh has no path at all.
	EXPECT_FALSE(UNavigationSystemV1::FindPathToLocationSynchronously(Room.GetWorld(), WestOfPillar,
	                                                                  FVector(0.0f, 0.0f, 2000.0f), true));
}

TEST(NavigationSystemTest, ARaycastStopsWhereTheMeshEnds)
{
	FNavigationTestRoom Room;
	FVector Hit;
	// True means that the ray was stopped, and Hit is then where it left the mesh: between X -300
	// and -200, just before the pillar.
	EXPECT_TRUE(UNavigationSystemV1::NavigationRaycast(Room.GetWorld(), WestOfPillar, EastOfPillar, Hit));
	EXPECT_LT(Hit.X, -FNavigationTestRoom::PillarHalfSize);
	EXPECT_GT(Hit.X, -FNavigationTestRoom::PillarHalfSize - 100.0f);
	const FVector NorthStart(-600.0f, 600.0f, 88.0f);
	const FVector NorthEnd(600.0f, 600.0f, 88.0f);
	EXPECT_FALSE(UNavigationSystemV1::NavigationRaycast(Room.GetWorld(), NorthStart, NorthEnd, Hit));
	// An unblocked ray returns false and gives back the end as passed in, with its height of 88
	// and not the floor's.
	EXPECT_EQ(Hit, NorthEnd);
}

TEST(NavigationSystemTest, BoundsGetTheirTilesWhenUpdatedOrOnTheNextTick)
{
	for (const bool bUpdateNow : {true, false})
	{
		SCOPED_TRACE(bUpdateNow ? "updated" : "next tick");
		FNavigationTestRoom Room;
		const FVector Offset(0.0f, 3000.0f, 0.0f);
		Room.AddRoomGeometry(Offset);
		const FVector Probe = Offset + FVector(300.0f, 300.0f, 88.0f);
		FNavLocation Projected;
		// The second room has its floor and walls already, but no bounds cover it, so it has no
		// mesh.
		EXPECT_FALSE(Room.GetNavSys()->ProjectPointToNavigation(Probe, Projected));
		const int32 TilesBefore = Room.GetNavSys()->GetNumNavMeshTiles();

		Room.AddBounds(Offset + FVector(0.0f, 0.0f, 100.0f), FVector(1050.0f, 1050.0f, 150.0f), bUpdateNow);
		// The flag is also the expected answer: bounds updated now have their mesh at once, the
		// others not before the frame below.
		EXPECT_EQ(Room.GetNavSys()->ProjectPointToNavigation(Probe, Projected), bUpdateNow);
		Room.StepFrames(1);
		EXPECT_TRUE(Room.GetNavSys()->ProjectPointToNavigation(Probe, Projected));
		// A higher count shows that the new tiles were added to those of the first room.
		EXPECT_GT(Room.GetNavSys()->GetNumNavMeshTiles(), TilesBefore);
	}
}

TEST(NavigationSystemTest, MovedBoundsTakeTheirTilesAlong)
{
	FNavigationTestRoom Room;
	const FVector Offset(0.0f, 3000.0f, 0.0f);
	Room.AddRoomGeometry(Offset);
	const FVector InFirstRoom(-600.0f, 300.0f, 88.0f);
	const FVector InSecondRoom = Offset + FVector(-600.0f, 300.0f, 88.0f);
	FNavLocation Projected;
	ASSERT_TRUE(Room.GetNavSys()->ProjectPointToNavigation(InFirstRoom, Projected));
	ASSERT_FALSE(Room.GetNavSys()->ProjectPointToNavigation(InSecondRoom, Projected));

	Room.Bounds->SetActorLocation(Offset + FVector(0.0f, 0.0f, 100.0f));
	// One update has to do both halves: drop the tiles at the old place and build those at the new
	// one.
	Room.GetNavSys()->OnNavigationBoundsUpdated(Room.Bounds);
	EXPECT_FALSE(Room.GetNavSys()->ProjectPointToNavigation(InFirstRoom, Projected));
	EXPECT_TRUE(Room.GetNavSys()->ProjectPointToNavigation(InSecondRoom, Projected));
}

TEST(NavigationSystemTest, RemovedGeometryAndBoundsLoseTheirTiles)
{
	FNavigationTestRoom Room;
	// Taking the pillar out changes nothing until the bounds are updated; then the way is straight.
	Room.Pillar->Destroy();
	// Gives 0 for no path, 2 for a straight one and more for a detour, so one number tells the
	// three apart.
	const auto PathPoints = [&Room]()
	{
		const FNavPathSharedPtr Path =
		    UNavigationSystemV1::FindPathToLocationSynchronously(Room.GetWorld(), WestOfPillar, EastOfPillar);
		return Path ? Path->GetPathPoints().Num() : 0;
	};
	EXPECT_GT(PathPoints(), 2);
	Room.GetNavSys()->OnNavigationBoundsUpdated(Room.Bounds);
	EXPECT_EQ(PathPoints(), 2);

	// Bounds that end play (destroyed, or unloaded with their level) take their tiles along at once.
	ASSERT_GT(Room.GetNavSys()->GetNumNavMeshTiles(), 0);
	Room.Bounds->Destroy();
	EXPECT_EQ(Room.GetNavSys()->GetNumNavMeshTiles(), 0);
	FNavLocation Projected;
	EXPECT_FALSE(Room.GetNavSys()->ProjectPointToNavigation(WestOfPillar, Projected));
	EXPECT_EQ(PathPoints(), 0);
}

TEST(NavigationSystemTest, CharactersAndVolumesAreNotBuiltIntoTheMesh)
{
	FNavigationTestRoom Room;
	ANavTestBlock* Crate = Room.AddBlock(FVector(0.0f, 600.0f, 50.0f), FVector(50.0f));
	const auto AffectsNavigation = [](const UPrimitiveComponent* Component)
	{ return UNavigationSystemV1::DoesComponentAffectNavigation(*Component); };
	EXPECT_TRUE(AffectsNavigation(Crate->Box));
	// Each way of leaving the mesh is tried alone: the flag is set back before the Pawn response
	// changes, and that response blocks again before collision is limited to physics.
	Crate->Box->SetCanEverAffectNavigation(false);
	EXPECT_FALSE(AffectsNavigation(Crate->Box));
	Crate->Box->SetCanEverAffectNavigation(true);
	Crate->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	EXPECT_FALSE(AffectsNavigation(Crate->Box));
	Crate->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	Crate->Box->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	EXPECT_FALSE(AffectsNavigation(Crate->Box));
	// The class default object is enough to ask about the capsule, so no character is spawned.
	EXPECT_FALSE(AffectsNavigation(GetDefault<ACharacter>()->GetCapsuleComponent()));
	EXPECT_FALSE(AffectsNavigation(Room.Bounds->GetBrushComponent()));
}

TEST(NavigationSystemTest, TheMeshEndsWhereTheBoundsEnd)
{
	FNavigationTestRoom Room;
	// Bounds over the west half of the room only, ending inside a tile.
	Room.Bounds->SetActorLocation(FVector(-550.0f, 0.0f, 100.0f));
	// Centred on X -550, this covers X -1100 to 0.
	Room.Bounds->GetBrushComponent()->SetBoxExtent(FVector(550.0f, 1100.0f, 150.0f));
	Room.GetNavSys()->OnNavigationBoundsUpdated(Room.Bounds);
	FNavLocation Projected;
	EXPECT_TRUE(Room.GetNavSys()->ProjectPointToNavigation(FVector(-600.0f, -600.0f, 88.0f), Projected));
	EXPECT_FALSE(Room.GetNavSys()->ProjectPointToNavigation(FVector(600.0f, -600.0f, 88.0f), Projected));
	const FNavPathSharedPtr Path = UNavigationSystemV1::FindPathToLocationSynchronously(
	    Room.GetWorld(), FVector(-600.0f, -600.0f, 88.0f), FVector(-50.0f, -600.0f, 88.0f));
	ASSERT_TRUE(Path);
	// The goal is 50 units inside the border, and the path must not end beyond it.
	EXPECT_LE(Path->GetEndLocation().X, 0.0f);
}

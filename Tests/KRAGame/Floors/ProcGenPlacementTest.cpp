#include "Floors/ProcGenManagerComponent.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
struct FPlacementCase
{
	const char* Name;
	FRotator RequestingRotation;
	FVector RequestingLocation;
	float EntranceYaw;
	FVector EntranceLocation;
};

// The entrance stands where its level was loaded, 10000 below the floor.
const FPlacementCase PlacementCases[] = {
    {"facing along x", FRotator(0.0f, 0.0f, 0.0f), FVector(500.0f, 0.0f, 100.0f), 0.0f, FVector(0.0f, 0.0f, -9900.0f)},
    {"quarter turn", FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 500.0f, 100.0f), 0.0f, FVector(0.0f, 0.0f, -9900.0f)},
    {"against the quarter turn", FRotator(0.0f, -90.0f, 0.0f), FVector(-250.0f, -500.0f, 100.0f), 180.0f,
     FVector(800.0f, 0.0f, -9900.0f)},
    {"half turn", FRotator(0.0f, 180.0f, 0.0f), FVector(1300.0f, 40.0f, 100.0f), 90.0f,
     FVector(300.0f, -300.0f, -9900.0f)},
    {"odd angle", FRotator(0.0f, 37.0f, 0.0f), FVector(123.0f, -456.0f, 100.0f), -63.0f,
     FVector(55.0f, 210.0f, -9900.0f)},
};

class ProcGenPlacementTest : public ::testing::TestWithParam<FPlacementCase>
{
};

TEST_P(ProcGenPlacementTest, EntranceLandsOnTheRequestingDoorFacingItAndTheLevelMovesRigidly)
{
	const FPlacementCase& Case = GetParam();
	const FTransform Requesting(Case.RequestingRotation, Case.RequestingLocation);
	const FTransform Entrance(FRotator(0.0f, Case.EntranceYaw, 0.0f), Case.EntranceLocation);
	const FTransform Room = UProcGenManagerComponent::ComputeRoomTransform(Entrance, Requesting);

	// The entrance's own point lands on the requesting door, and a point a metre into the new room lands a metre
	// behind that door, away from the room it belongs to: the two doors face each other through one doorway.
	const FVector EntranceForward = Entrance.TransformVectorNoScale(FVector::ForwardVector);
	EXPECT_TRUE(Room.TransformPosition(Case.EntranceLocation).Equals(Case.RequestingLocation, 1e-2f));
	const FVector Behind = Case.RequestingLocation - Requesting.TransformVectorNoScale(FVector::ForwardVector) * 100.0f;
	EXPECT_TRUE(Room.TransformPosition(Case.EntranceLocation + EntranceForward * 100.0f).Equals(Behind, 1e-2f));

	// Up stays up, and distances between any points of the level are kept.
	const FVector Points[] = {FVector(0.0f, 0.0f, -10000.0f), FVector(800.0f, 0.0f, -10000.0f),
	                          FVector(300.0f, 300.0f, -9700.0f), FVector(-50.0f, 120.0f, -9990.0f)};
	for (const FVector& A : Points)
	{
		const FVector Up = Room.TransformPosition(A + FVector(0.0f, 0.0f, 100.0f)) - Room.TransformPosition(A);
		EXPECT_TRUE(Up.Equals(FVector(0.0f, 0.0f, 100.0f), 1e-2f));
		for (const FVector& B : Points)
		{
			EXPECT_NEAR(FVector::Dist(Room.TransformPosition(A), Room.TransformPosition(B)), FVector::Dist(A, B),
			            1e-2f);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Yaws, ProcGenPlacementTest, ::testing::ValuesIn(PlacementCases),
                         [](const ::testing::TestParamInfo<FPlacementCase>& Info)
                         {
	                         std::string Name = Info.param.Name;
	                         std::replace(Name.begin(), Name.end(), ' ', '_');
	                         return Name;
                         });
} // namespace

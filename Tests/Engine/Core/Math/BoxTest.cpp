/*
 * Exercises an axis-aligned box from its empty state through growth, measuring, containment,
 * overlap and transformation. A validity flag runs through all the tests: an empty box is invalid,
 * adds nothing to a union, intersects nothing and stays invalid when transformed. Most
 * expectations are exact because the inputs are small whole numbers; only results that go through
 * a rotation or a closest-point search use a tolerance.
 */
#include "Math/Box.h"

#include "Math/Transform.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(BoxTest, GrowsFromEmptyByPointsAndBoxes)
{
	FBox Box;
	EXPECT_FALSE(Box.IsValid);
	Box += FVector(1.0f, 2.0f, 3.0f);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(Box.Max, FVector(1.0f, 2.0f, 3.0f));
	Box += FVector(-1.0f, 5.0f, 0.0f);
	EXPECT_EQ(Box.Min, FVector(-1.0f, 2.0f, 0.0f));
	EXPECT_EQ(Box.Max, FVector(1.0f, 5.0f, 3.0f));
	Box += FBox();
	EXPECT_EQ(Box.Max, FVector(1.0f, 5.0f, 3.0f));
	EXPECT_EQ(FBox() + Box, Box);
	EXPECT_EQ(FBox(TArray<FVector>{{1.0f, 2.0f, 3.0f}, {-1.0f, 5.0f, 0.0f}}), Box);
	EXPECT_FALSE(FBox(TArray<FVector>()).IsValid);
}

TEST(BoxTest, CentreExtentAndContainment)
{
	// The arguments are centre and half-size, so the box runs from (8, -3, -9) to (12, 3, -1) and
	// its volume is 4 * 6 * 8 = 192.
	const FBox Box = FBox::BuildAABB(FVector(10.0f, 0.0f, -5.0f), FVector(2.0f, 3.0f, 4.0f));
	EXPECT_EQ(Box.GetCenter(), FVector(10.0f, 0.0f, -5.0f));
	EXPECT_EQ(Box.GetExtent(), FVector(2.0f, 3.0f, 4.0f));
	EXPECT_EQ(Box.GetSize(), FVector(4.0f, 6.0f, 8.0f));
	EXPECT_FLOAT_EQ(Box.GetVolume(), 192.0f);

	// IsInside is strict while IsInsideOrOn counts the surface: x = 12 lies on a face and (8, -3,
	// -9) is a corner, so both pass only the second test.
	const struct
	{
		FVector Point;
		bool bInside;
		bool bInsideOrOn;
	} Cases[] = {{{10.0f, 0.0f, -5.0f}, true, true},
	             {{12.0f, 0.0f, -5.0f}, false, true},
	             {{12.1f, 0.0f, -5.0f}, false, false},
	             {{8.0f, -3.0f, -9.0f}, false, true},
	             {{9.0f, 2.9f, -1.1f}, true, true}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Box.IsInside(Case.Point), Case.bInside) << *Case.Point.ToString();
		EXPECT_EQ(Box.IsInsideOrOn(Case.Point), Case.bInsideOrOn) << *Case.Point.ToString();
	}
	EXPECT_TRUE(VectorsNear(Box.GetClosestPointTo(FVector(20.0f, 1.0f, -20.0f)), FVector(12.0f, 1.0f, -9.0f)));
	// The gaps to the closest point are 8, 0 and 11; a point inside the box has distance zero.
	EXPECT_FLOAT_EQ(Box.ComputeSquaredDistanceToPoint(FVector(20.0f, 1.0f, -20.0f)), 64.0f + 121.0f);
	EXPECT_FLOAT_EQ(Box.ComputeSquaredDistanceToPoint(Box.GetCenter()), 0.0f);
}

TEST(BoxTest, IntersectionCountsTouchingFacesButNotEmptyBoxes)
{
	const FBox Box(FVector(0.0f), FVector(10.0f));
	EXPECT_TRUE(Box.Intersect(FBox(FVector(5.0f), FVector(15.0f))));
	EXPECT_TRUE(Box.Intersect(FBox(FVector(10.0f, 0.0f, 0.0f), FVector(20.0f, 10.0f, 10.0f))));
	EXPECT_FALSE(Box.Intersect(FBox(FVector(10.1f, 0.0f, 0.0f), FVector(20.0f, 10.0f, 10.0f))));
	EXPECT_FALSE(Box.Intersect(FBox()));
	// The overlap takes the larger of the two minimums and the smaller of the two maximums on each
	// axis.
	EXPECT_EQ(Box.Overlap(FBox(FVector(5.0f, -5.0f, 2.0f), FVector(15.0f, 5.0f, 3.0f))),
	          FBox(FVector(5.0f, 0.0f, 2.0f), FVector(10.0f, 5.0f, 3.0f)));
	EXPECT_FALSE(Box.Overlap(FBox(FVector(20.0f), FVector(30.0f))).IsValid);
	EXPECT_TRUE(Box.IsInside(FBox(FVector(1.0f), FVector(9.0f))));
	EXPECT_FALSE(Box.IsInside(FBox(FVector(1.0f), FVector(11.0f))));
}

TEST(BoxTest, ExpandShiftAndTransform)
{
	const FBox Box(FVector(0.0f, 0.0f, 0.0f), FVector(2.0f, 4.0f, 6.0f));
	EXPECT_EQ(Box.ExpandBy(1.0f), FBox(FVector(-1.0f), FVector(3.0f, 5.0f, 7.0f)));
	EXPECT_EQ(Box.ShiftBy(FVector(1.0f, 1.0f, 1.0f)), FBox(FVector(1.0f), FVector(3.0f, 5.0f, 7.0f)));
	EXPECT_EQ(Box.MoveTo(FVector::ZeroVector), FBox(FVector(-1.0f, -2.0f, -3.0f), FVector(1.0f, 2.0f, 3.0f)));

	// A yaw of 90 degrees maps (x, y) to (-y, x), so x spans -4 to 0 and y spans 0 to 2 before the
	// shift of 10.
	const FBox Turned = Box.TransformBy(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(Turned.Min, FVector(6.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(VectorsNear(Turned.Max, FVector(10.0f, 2.0f, 6.0f)));
	EXPECT_FALSE(FBox().TransformBy(FTransform::Identity).IsValid);
	EXPECT_STREQ(*FBox(FVector(0.0f), FVector(1.0f)).ToString(),
	             "IsValid=true, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=1.000 Y=1.000 Z=1.000)");
}

/*
 * Checks integer 2D points for componentwise arithmetic, length, text and hashing; division
 * truncates towards zero, and swapping the coordinates must change the hash.
 */
#include "Math/IntPoint.h"

#include "Math/Vector2D.h"

#include <gtest/gtest.h>

TEST(IntPointTest, ArithmeticAndComparisons)
{
	const FIntPoint A(3, -4);
	EXPECT_EQ(A + FIntPoint(1, 1), FIntPoint(4, -3));
	EXPECT_EQ(A - FIntPoint(1, 1), FIntPoint(2, -5));
	EXPECT_EQ(A * 2, FIntPoint(6, -8));
	EXPECT_EQ(FIntPoint(7, -7) / 2, FIntPoint(3, -3));
	EXPECT_EQ(A.Size(), 5);
	EXPECT_EQ(A.SizeSquared(), 25);
	EXPECT_EQ(A.ComponentMax(FIntPoint(0, 0)), FIntPoint(3, 0));
	EXPECT_EQ(A.GetMin(), -4);
	EXPECT_EQ(A[1], -4);
	EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(INDEX_NONE, INDEX_NONE));
	// The true length, about 3.04e9, does not fit in int32, so it saturates instead of wrapping
	// negative.
	EXPECT_EQ(FIntPoint(MAX_int32, MAX_int32).Size(), MAX_int32);
	EXPECT_STREQ(*A.ToString(), "X=3 Y=-4");
	EXPECT_EQ(FVector2D(A), FVector2D(3.0f, -4.0f));
	EXPECT_EQ(GetTypeHash(FIntPoint(1, 2)), GetTypeHash(FIntPoint(1, 2)));
	EXPECT_NE(GetTypeHash(FIntPoint(1, 2)), GetTypeHash(FIntPoint(2, 1)));
}

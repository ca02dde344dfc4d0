/*
 * Runs a list of point values through the adjective lookup twice, once with a filled descriptor
 * table and once with a default-constructed one, which must give an empty string for every value.
 */
#include "Guns/GunNamingSchemeDataAsset.h"

#include <gtest/gtest.h>

namespace
{
FGunNamingData MakeNamingData()
{
	FGunNamingData Data;
	// Two entries share the threshold 5, so 5 and 40 points must both give Fivefold, the earlier
	// one, while 4 points reach only the 2 and give Double.
	Data.PositiveDescriptors = {{5, TEXT("Fivefold")}, {2, TEXT("Double")}, {5, TEXT("Quintuple")}};
	// Thresholds count in absolute value, however content writes them.
	Data.NegativeDescriptors = {{-3, TEXT("Lesser")}, {6, TEXT("Least")}};
	return Data;
}

struct FAdjectiveCase
{
	int32 Points;
	const TCHAR* Expected;
};

// MIN_int32 has no positive counterpart in int32, so its case catches a lookup that simply negates
// the points.
const FAdjectiveCase AdjectiveCases[] = {
    {0, TEXT("")},          {1, TEXT("")},  {2, TEXT("Double")},  {4, TEXT("Double")}, {5, TEXT("Fivefold")},
    {40, TEXT("Fivefold")}, {-2, TEXT("")}, {-4, TEXT("Lesser")}, {-6, TEXT("Least")}, {MIN_int32, TEXT("Least")},
};
} // namespace

class GunNamingSchemeTest : public ::testing::TestWithParam<FAdjectiveCase>
{
};

TEST_P(GunNamingSchemeTest, LargestReachedThresholdWinsAndTheFirstOfEqualOnes)
{
	const FGunNamingData NamingData = MakeNamingData();
	EXPECT_EQ(UGunNamingSchemeDataAsset::GetNameAdjective(NamingData, GetParam().Points), FString(GetParam().Expected));
	EXPECT_EQ(UGunNamingSchemeDataAsset::GetNameAdjective(FGunNamingData(), GetParam().Points), FString());
}

INSTANTIATE_TEST_SUITE_P(Guns, GunNamingSchemeTest, ::testing::ValuesIn(AdjectiveCases));

/*
 * Registers the difficulty asset, whose curves give a value for each floor. Each entry pairs a
 * deviation with a line made by the helper, so a setting is tuned by its start, its slope and its
 * spread.
 */
#include "Framework/DifficultyDataAsset.h"

namespace
{
// Straight lines by floor keep every value easy to work out by hand: Value = Start + Slope * Floor.
FRuntimeFloatCurve Line(float Start, float Slope)
{
	// Two keys fix the line over floors 0 to 10. Line(10, 5) puts keys at 10 and 60, so floor 4
	// reads 10 + 5 * 4 = 30.
	FRuntimeFloatCurve Curve;
	Curve.EditorCurveData.AddKey(0.0f, Start);
	Curve.EditorCurveData.AddKey(10.0f, Start + 10.0f * Slope);
	return Curve;
}

const TAssetRegistration<UDifficultyDataAsset>
    Difficulty(TEXT("/Game/Data/DA_Difficulty.DA_Difficulty"),
               [](UDifficultyDataAsset& Asset)
               {
	               Asset.GunGenPointsCurve = FDeviatedIntCurve{2, Line(10.0f, 5.0f)};
	               Asset.GunGenAllowedArchetypesCurve = FDeviatedIntCurve{0, Line(1.0f, 0.5f)};
	               Asset.RoomObjectiveAllowedIndices = FDeviatedIntCurve{1, Line(1.0f, 0.5f)};
	               Asset.GunGenModifierChanceCurve = FDeviatedFloatCurve{0.05f, Line(0.2f, 0.05f)};
	               Asset.EnemySpawnerPointsCurve = FDeviatedIntCurve{3, Line(10.0f, 10.0f)};
	               Asset.EnemyHealthMultiplierCurve = FDeviatedFloatCurve{0.1f, Line(1.0f, 0.1f)};
	               Asset.EnemyDamageMultiplierCurve = FDeviatedFloatCurve{0.1f, Line(1.0f, 0.1f)};
               });
} // namespace

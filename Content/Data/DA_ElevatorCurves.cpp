#include "Floors/ProcGenElevatorCurvesDataAsset.h"

namespace
{
// Rises from no chance at all to a sure elevator between two floor totals.
FProcGenElevatorCurveDataDefinition Ramp(float NoChanceBelow, float CertainFrom)
{
	FProcGenElevatorCurveDataDefinition Definition;
	Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(NoChanceBelow, 0.0f);
	Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(CertainFrom, 1.0f);
	return Definition;
}

// Early floors end soon; later ones in the cycle ask for more rooms first.
const TAssetRegistration<UProcGenElevatorCurvesDataAsset>
    ElevatorCurves(TEXT("/Game/Data/DA_ElevatorCurves.DA_ElevatorCurves"),
                   [](UProcGenElevatorCurvesDataAsset& Asset) {
	                   Asset.ElevatorCurves = {Ramp(2.0f, 5.0f), Ramp(3.0f, 7.0f), Ramp(4.0f, 9.0f)};
                   });
} // namespace

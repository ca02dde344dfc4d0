/*
 * Registers the reflected types that hold the elevator probability curves.
 */
#include "Floors/ProcGenElevatorCurvesDataAsset.h"

#include "KRAGame.h"

IMPLEMENT_STRUCT(FProcGenElevatorCurveDataDefinition, KRAGAME_PACKAGE)
IMPLEMENT_CLASS(UProcGenElevatorCurvesDataAsset, KRAGAME_PACKAGE)

/*
 * Registers both data asset classes under the engine's script package.
 */
#include "Engine/DataAsset.h"

IMPLEMENT_CLASS(UDataAsset, "/Script/Engine")
IMPLEMENT_CLASS(UPrimaryDataAsset, "/Script/Engine")

#pragma once

#include "CoreTypes.h"

// The point-bought stats of a gun. A gun keeps them as they were before its modifiers changed them, so that a copy
// or a restored gun applies its modifiers to these and never on top of effects it already carries.
struct FGunStats
{
	int32 MaxAmmo = 0;
	int32 MaxLoadedAmmo = 0;
	int32 NumProjectiles = 0;
	float ReloadTime = 0.0f;
	float FireRate = 0.0f;
	float AccuracyAngle = 0.0f;
	float DamageMultiplier = 0.0f;

	bool operator==(const FGunStats& Other) const = default;
};

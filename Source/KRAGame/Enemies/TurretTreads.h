#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UMaterialInstanceDynamic;

// The scrolling treads of the turret enemies, when a tread material has been made for them.
namespace TurretTreads
{
void StopScrolling(UMaterialInstanceDynamic* TreadMaterial);
// Scrolls by the square of the share of its top speed the enemy moves at.
void ScrollWithSpeed(UMaterialInstanceDynamic* TreadMaterial, const ACharacter& Enemy);
} // namespace TurretTreads

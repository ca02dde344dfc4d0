#pragma once

#include "CoreMinimal.h"

// How a muzzle flash lights up: the colour, brightness and fade-out of the light at the muzzle.
USTRUCT(BlueprintType)
struct FGunMuzzleFlashInfo
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FColor Color = FColor(255, 255, 100, 255);
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Intensity = 48.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FadeOutTime = 0.075f;
};

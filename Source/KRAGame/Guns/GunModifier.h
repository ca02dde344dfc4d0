#pragma once

#include "CoreUObject.h"
#include "Guns/GunMuzzleFlashInfo.h"

class UGunComponent;

// Something a generated gun carries that changes the gun, the player or the game while it is applied. The gun
// creates it, applies it, ticks it while the gun is the active one and resets it before letting it go.
UCLASS()
class UGunModifier : public UObject
{
	DECLARE_CLASS_BODY(UGunModifier, UObject)

public:
	UGunModifier();

	virtual void Apply(UGunComponent* Gun);
	virtual void Reset(UGunComponent* Gun);
	virtual void Tick(float DeltaTime);

	// The sort key among drawn modifiers and the word the modifier adds to the gun's name.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FName ModifierName;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 PointValue = 0;
	// Two modifiers that share a filter name never meet on one gun.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TArray<FName> CompatibilityFilters;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	bool bMuzzleFlashOverridden = false;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FGunMuzzleFlashInfo MuzzleFlashOverrideInfo;
};

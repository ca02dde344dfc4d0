#pragma once

#include "Components/PointLightComponent.h"
#include "Guns/GunMuzzleFlashInfo.h"

class UGunComponent;

// The light that flashes at the active gun's muzzle on every shot and fades out, in a colour and strength that the
// gun's modifiers may override.
UCLASS()
class UMuzzleFlashLightComponent : public UPointLightComponent
{
	DECLARE_CLASS_BODY(UMuzzleFlashLightComponent, UPointLightComponent)

public:
	UMuzzleFlashLightComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Starts a flash for a shot of the gun: the average of its modifiers' overrides, or the default without any.
	void BlendModifierFlashInfo(UGunComponent* Gun);
	// Starts a flash where the light stands, as it is.
	void StartFlash(const FGunMuzzleFlashInfo& Info);

	const FGunMuzzleFlashInfo& GetFlashInfo() const { return FlashInfo; }
	float GetRemainingFlashTime() const { return RemainingFlashTime; }

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	FGunMuzzleFlashInfo DefaultMuzzleFlashInfo;

private:
	FGunMuzzleFlashInfo FlashInfo;
	float RemainingFlashTime = 0.0f;
};

#pragma once

#include "Guns/GunAnimInstance.h"

class UAnimSequenceBase;

// Plays one animation per shot and one per reload, timed to the gun: a reload animation always fills the reload
// time, a fire animation at least fills the shot interval.
UCLASS()
class USimpleGunAnimInstance : public UGunAnimInstance
{
	DECLARE_CLASS_BODY(USimpleGunAnimInstance, UGunAnimInstance)

public:
	void OnFire(float TimeUntilNextBullet) override;
	void OnReload(float ReloadTime) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UAnimSequenceBase> FireAnimation;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UAnimSequenceBase> ReloadAnimation;
	// Also speeds a fire animation longer than the shot interval up to fit it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSquishFireAnimToFireRate = false;

private:
	void PlayGunAnimation(UAnimSequenceBase* Animation, float PlayRate);
};

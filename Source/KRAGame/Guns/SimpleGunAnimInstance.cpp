/*
 * Converts the gun's timings into play rates and starts the matching animation. A rate is the
 * animation's length divided by the time it has to fill, and both events hand it to
 * PlayGunAnimation.
 */
#include "Guns/SimpleGunAnimInstance.h"

#include "Animation/AnimMontage.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(USimpleGunAnimInstance, KRAGAME_PACKAGE)

namespace
{
const FName GunAnimationSlotName(TEXT("DefaultSlot"));
} // namespace

void USimpleGunAnimInstance::OnFire(float TimeUntilNextBullet)
{
	Super::OnFire(TimeUntilNextBullet);
	if (!FireAnimation)
	{
		return;
	}
	// A gun without a shot interval gives the animation nothing to fit, so it plays as made.
	float PlayRate = 1.0f;
	const float PlayLength = FireAnimation->GetPlayLength();
	// For a 0.5 s interval, a 0.2 s animation plays at 0.4. A 1 s one keeps rate 1, or plays at 2
	// when squished.
	if (TimeUntilNextBullet > 0.0f && (PlayLength < TimeUntilNextBullet || bSquishFireAnimToFireRate))
	{
		PlayRate = PlayLength / TimeUntilNextBullet;
	}
	PlayGunAnimation(FireAnimation, PlayRate);
}

void USimpleGunAnimInstance::OnReload(float ReloadTime)
{
	Super::OnReload(ReloadTime);
	// Also keeps the division below from a zero time.
	if (ReloadTime <= 0.0f || !ReloadAnimation)
	{
		return;
	}
	PlayGunAnimation(ReloadAnimation, ReloadAnimation->GetPlayLength() / ReloadTime);
}

void USimpleGunAnimInstance::PlayGunAnimation(UAnimSequenceBase* Animation, float PlayRate)
{
	// A montage brings its own slots; any other sequence is wrapped in one for the gun's slot.
	if (UAnimMontage* Montage = Cast<UAnimMontage>(Animation))
	{
		Montage_Play(Montage, PlayRate, EMontagePlayReturnType::MontageLength, 0.0f, true);
		return;
	}
	PlaySlotAnimationAsDynamicMontage(Animation, GunAnimationSlotName, 0.0f, 0.0f, PlayRate, 1, -1.0f, 0.0f);
}

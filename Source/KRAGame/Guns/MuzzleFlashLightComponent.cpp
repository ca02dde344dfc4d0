#include "Guns/MuzzleFlashLightComponent.h"

#include "Guns/GunComponent.h"
#include "Guns/GunModifier.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UMuzzleFlashLightComponent, KRAGAME_PACKAGE)

namespace
{
const FName MuzzleSocketName(TEXT("MuzzleFlashLight"));
constexpr float MuzzleFlashAttenuationRadius = 500.0f;
constexpr float ShortestFadeOutTime = 1.0e-8f;

// The share of the fade that has passed: 0 at the shot, 1 once the fade-out time is over. A flash without a
// fade-out time has passed at once.
float GetElapsedFadeFraction(float FadeOutTime, float RemainingTime)
{
	if (FadeOutTime <= ShortestFadeOutTime)
	{
		return 1.0f;
	}
	return FMath::Clamp((RemainingTime - FadeOutTime) / (0.0f - FadeOutTime), 0.0f, 1.0f);
}
} // namespace

UMuzzleFlashLightComponent::UMuzzleFlashLightComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	SetAttenuationRadius(MuzzleFlashAttenuationRadius);
	SetCastShadows(false);
	SetLightingChannels(true, true, true);
}

void UMuzzleFlashLightComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
	// The light's own tick has nothing to add: the flash sets its colour and brightness itself.
	const float Elapsed = GetElapsedFadeFraction(FlashInfo.FadeOutTime, RemainingFlashTime);
	SetLightColor(FLinearColor(FlashInfo.Color));
	SetIntensityUnits(ELightUnits::Candelas);
	SetIntensity((1.0f - Elapsed) * FlashInfo.Intensity);
	RemainingFlashTime -= DeltaTime;
	UpdateColorAndBrightness();
}

void UMuzzleFlashLightComponent::BlendModifierFlashInfo(UGunComponent* Gun)
{
	if (!Gun)
	{
		return;
	}
	FGunMuzzleFlashInfo Info = DefaultMuzzleFlashInfo;
	FLinearColor ColorSum(0.0f, 0.0f, 0.0f, 0.0f);
	float IntensitySum = 0.0f;
	float FadeOutTimeSum = 0.0f;
	int32 Overrides = 0;
	for (const UGunModifier* Modifier : Gun->GetModifiers())
	{
		if (!Modifier || !Modifier->bMuzzleFlashOverridden)
		{
			continue;
		}
		// Colours are averaged in linear space, where light adds up.
		ColorSum += FLinearColor(Modifier->MuzzleFlashOverrideInfo.Color);
		IntensitySum += Modifier->MuzzleFlashOverrideInfo.Intensity;
		FadeOutTimeSum += Modifier->MuzzleFlashOverrideInfo.FadeOutTime;
		++Overrides;
	}
	if (Overrides > 0)
	{
		const float Count = static_cast<float>(Overrides);
		Info.Color = (ColorSum / Count).ToFColor(true);
		Info.Intensity = IntensitySum / Count;
		Info.FadeOutTime = FadeOutTimeSum / Count;
	}
	SetWorldLocation(Gun->GetSocketLocation(MuzzleSocketName));
	StartFlash(Info);
}

void UMuzzleFlashLightComponent::StartFlash(const FGunMuzzleFlashInfo& Info)
{
	FlashInfo = Info;
	RemainingFlashTime = Info.FadeOutTime;
}

/*
 * Fires and then reloads a generated gun, and reads the audio device's list of played sounds to
 * see when the reload click comes. The click must be heard once, at the right point of the reload,
 * with a varied pitch and attached to the gun.
 */
#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "GunGenTestWorld.h"
#include "Guns/GunComponent.h"
#include "Sound/SoundWave.h"

class GunReloadSoundTest : public GunGenTestWorld
{
};

TEST_F(GunReloadSoundTest, ReloadAnimationClicksOnceAtAVariedPitchFromTheGun)
{
	UGunComponent* Gun = GenerateGun(0, 60);
	ASSERT_GT(Gun->ReloadTime, 0.0f);
	const USoundWave* Click = LoadObject<USoundWave>(nullptr, TEXT("/Game/Guns/Audio/S_GunReload.S_GunReload"));
	ASSERT_NE(Click, nullptr);
	Gun->StartFire();
	Gun->StopFire();
	const auto CountClicks = [this, Click]
	{
		int32 Count = 0;
		for (const FPlayedSound& Played : GetWorld()->GetAudioDevice()->GetPlayedSounds())
		{
			Count += Played.Sound.Get() == Click ? 1 : 0;
		}
		return Count;
	};
	EXPECT_EQ(CountClicks(), 0) << "firing does not click";

	Gun->Reload();
	// A reload time of 1.5 seconds would give 90 frames, with the click expected near frame 54.
	// The loop ends at the first click or two frames after the reload.
	const int32 ReloadFrames = FMath::CeilToInt(Gun->ReloadTime * 60.0f);
	int32 ClickFrame = INDEX_NONE;
	for (int32 Frame = 1; Frame <= ReloadFrames + 2 && ClickFrame == INDEX_NONE; ++Frame)
	{
		RunFrames(1);
		ClickFrame = CountClicks() > 0 ? Frame : INDEX_NONE;
	}
	// The click sits at 60 % of the animation, which is stretched over the reload time.
	EXPECT_NEAR(static_cast<float>(ClickFrame), Gun->ReloadTime * 0.6f * 60.0f, 1.5f);
	ASSERT_EQ(CountClicks(), 1);
	const FPlayedSound* Played = GetWorld()->GetAudioDevice()->GetPlayedSounds().FindByPredicate(
	    [Click](const FPlayedSound& Sound) { return Sound.Sound.Get() == Click; });
	EXPECT_GE(Played->PitchMultiplier, 0.9f);
	EXPECT_LT(Played->PitchMultiplier, 1.1f);
	ASSERT_NE(Played->Component.Get(), nullptr);
	EXPECT_EQ(Played->Component->GetAttachParent(), Gun) << "the click follows the gun";
	// Another full reload's worth of frames gives a repeated click time to show up.
	RunFrames(ReloadFrames);
	EXPECT_EQ(CountClicks(), 1) << "once per reload";
}

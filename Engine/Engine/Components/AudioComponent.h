#pragma once

#include "Components/SceneComponent.h"

class USoundAttenuation;
class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAudioFinished);

enum class EAudioFaderCurve : uint8
{
	Linear,
	Logarithmic,
	SCurve,
	Sin
};

enum class EAudioFadeType : uint8
{
	None,
	In,
	Out
};

// The last fade asked of the playing sound. Fades are recorded, not mixed, but a fade out to silence ends the sound.
struct FAudioComponentFade
{
	EAudioFadeType Type = EAudioFadeType::None;
	float Duration = 0.0f;
	float TargetVolume = 1.0f;
	EAudioFaderCurve Curve = EAudioFaderCurve::Linear;
	// The playback clock when the fade began.
	float StartClockTime = 0.0f;
};

// Plays one sound at its place in the world. Nothing is heard; the component keeps a playback clock so that a sound
// ends after its duration divided by its pitch. The clock runs on world time (dilated, stopped while paused), or on
// real time for a UI sound.
class UAudioComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UAudioComponent, USceneComponent)

public:
	UAudioComponent();
	explicit UAudioComponent(const FObjectInitializer& Initializer);

	// Starts the sound from StartTime seconds in, restarting it when it plays.
	void Play(float StartTime = 0.0f);
	// Ends the sound early without raising OnAudioFinished, so a handler that restarts playback cannot run inside
	// the call that stopped it; an auto-destroy component is destroyed.
	void Stop();
	bool IsPlaying() const { return bIsPlaying; }
	// Seconds into the sound: the start time plus the clock's run since then, times the pitch.
	float GetPlaybackTime() const;
	// A playing component restarts with the new sound.
	void SetSound(USoundBase* NewSound);
	void SetVolumeMultiplier(float NewVolumeMultiplier) { VolumeMultiplier = NewVolumeMultiplier; }
	void SetPitchMultiplier(float NewPitchMultiplier);
	void FadeIn(float FadeInDuration, float FadeVolumeLevel = 1.0f, float StartTime = 0.0f,
	            EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	// Fading out to a volume of 0 ends the sound once the fade is over, as if it had played out.
	void FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	const FAudioComponentFade& GetLastFade() const { return LastFade; }

	void Activate(bool bReset = false) override;
	void Deactivate() override;
	void BeginPlay() override;
	void OnUnregister() override;

	UPROPERTY(EditAnywhere)
	TObjectPtr<USoundBase> Sound;
	UPROPERTY(EditAnywhere)
	TObjectPtr<USoundAttenuation> AttenuationSettings;
	UPROPERTY(EditAnywhere)
	float VolumeMultiplier = 1.0f;
	UPROPERTY(EditAnywhere)
	float PitchMultiplier = 1.0f;
	// Destroys the component when its sound ends or is stopped.
	UPROPERTY(EditAnywhere)
	bool bAutoDestroy = false;
	// Runs on real time: plays on while the game is paused and ignores time dilation.
	UPROPERTY(EditAnywhere)
	bool bIsUISound = false;
	UPROPERTY(EditAnywhere)
	bool bStopWhenOwnerDestroyed = true;
	UPROPERTY(EditAnywhere)
	bool bAllowSpatialization = true;
	UPROPERTY(EditAnywhere)
	bool bAlwaysPlay = false;

	// Raised when the sound plays out on its clock (or fades out to silence), before an auto-destroy.
	FOnAudioFinished OnAudioFinished;

private:
	friend class FAudioDevice;

	// The mixer's range of playback rates.
	static constexpr float MinPlaybackRate = 0.125f;
	static constexpr float MaxPlaybackRate = 4.0f;

	float GetClockTime() const;
	float GetPlaybackRate() const;
	bool HasPlaybackEnded() const;
	void HandlePlaybackEnded();
	// Ends playback and leaves the device, without events or destruction.
	void StopPlayback();

	FAudioComponentFade LastFade;
	float PlaybackTimeAtClockStart = 0.0f;
	float ClockStartTime = 0.0f;
	bool bIsPlaying = false;
};

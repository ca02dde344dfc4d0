/*
 * Tracks a sound's playback by arithmetic on a clock: Play stores a start offset and a clock
 * reading, and GetPlaybackTime derives the position from them. While playing, the component is
 * registered with the world's audio device. StopPlayback is the quiet exit shared by restarts,
 * sound changes and unregistering; Stop adds auto-destruction, and HandlePlaybackEnded also raises
 * the finished event.
 */
#include "Components/AudioComponent.h"

#include "AudioDevice.h"
#include "Engine/World.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UAudioComponent, "/Script/Engine")

UAudioComponent::UAudioComponent() : UAudioComponent(*FObjectInitializer::GetCurrent()) {}

UAudioComponent::UAudioComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UAudioComponent::Play(float StartTime)
{
	// Leaves the device before joining it again; a restart that then finds no sound or device
	// stays stopped.
	StopPlayback();
	FAudioDevice* Device = GetWorld() ? GetWorld()->GetAudioDevice() : nullptr;
	if (!Sound || !Device)
	{
		return;
	}
	bIsPlaying = true;
	LastFade = FAudioComponentFade();
	PlaybackTimeAtClockStart = FMath::Max(StartTime, 0.0f);
	ClockStartTime = GetClockTime();
	Device->AddActiveComponent(this);

	FPlayedSound Played;
	Played.Sound = Sound.Get();
	Played.Component = this;
	Played.Location = GetComponentLocation();
	Played.Rotation = GetComponentRotation();
	Played.VolumeMultiplier = VolumeMultiplier;
	Played.PitchMultiplier = PitchMultiplier;
	Played.StartTime = StartTime;
	Played.bIs2D = !bAllowSpatialization;
	Played.bIsUISound = bIsUISound;
	Played.WorldTime = GetWorld()->GetTimeSeconds();
	Device->RecordPlayedSound(Played);
}

void UAudioComponent::Stop()
{
	// An idle component returns here, so stopping one that is not playing never auto-destroys it.
	if (!bIsPlaying)
	{
		return;
	}
	StopPlayback();
	if (bAutoDestroy)
	{
		DestroyComponent();
	}
}

float UAudioComponent::GetPlaybackTime() const
{
	// Started at 2 seconds with pitch 2, it reads 8 after 3 seconds of clock.
	return bIsPlaying ? PlaybackTimeAtClockStart + (GetClockTime() - ClockStartTime) * GetPlaybackRate() : 0.0f;
}

void UAudioComponent::SetSound(USoundBase* NewSound)
{
	// Read before StopPlayback clears it; the new sound starts from 0.
	const bool bWasPlaying = bIsPlaying;
	StopPlayback();
	Sound = NewSound;
	if (bWasPlaying)
	{
		Play();
	}
}

void UAudioComponent::SetPitchMultiplier(float NewPitchMultiplier)
{
	// The clock so far ran at the old pitch.
	PlaybackTimeAtClockStart = GetPlaybackTime();
	// Both anchors move before the pitch changes: 4 seconds in at pitch 1, a switch to 2 reads 6 a
	// second later.
	ClockStartTime = GetClockTime();
	PitchMultiplier = NewPitchMultiplier;
}

void UAudioComponent::FadeIn(float FadeInDuration, float FadeVolumeLevel, float StartTime, EAudioFaderCurve FadeCurve)
{
	Play(StartTime);
	// Play resets LastFade and may not start, so the fade is stored afterwards.
	if (bIsPlaying)
	{
		LastFade = FAudioComponentFade{EAudioFadeType::In, FadeInDuration, FadeVolumeLevel, FadeCurve, GetClockTime()};
	}
}

void UAudioComponent::FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve FadeCurve)
{
	if (bIsPlaying)
	{
		LastFade =
		    FAudioComponentFade{EAudioFadeType::Out, FadeOutDuration, FadeVolumeLevel, FadeCurve, GetClockTime()};
	}
}

void UAudioComponent::Activate(bool bReset)
{
	if (bReset || !bIsPlaying)
	{
		Super::Activate(bReset);
		Play();
	}
}

void UAudioComponent::Deactivate()
{
	Super::Deactivate();
	Stop();
}

void UAudioComponent::BeginPlay()
{
	Super::BeginPlay();
	// Registration sets the active flag without calling Activate, so auto-activated sounds start
	// here.
	if (bAutoActivate && Sound && !bIsPlaying)
	{
		Play();
	}
}

void UAudioComponent::OnUnregister()
{
	StopPlayback();
	Super::OnUnregister();
}

float UAudioComponent::GetClockTime() const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return 0.0f;
	}
	return bIsUISound ? World->GetRealTimeSeconds() : World->GetTimeSeconds();
}

float UAudioComponent::GetPlaybackRate() const
{
	return FMath::Clamp(PitchMultiplier, MinPlaybackRate, MaxPlaybackRate);
}

bool UAudioComponent::HasPlaybackEnded() const
{
	// Fade length is clock time, unaffected by pitch.
	const bool bFadedToSilence = LastFade.Type == EAudioFadeType::Out && LastFade.TargetVolume <= KINDA_SMALL_NUMBER &&
	                             GetClockTime() - LastFade.StartClockTime >= LastFade.Duration;
	const bool bPlayedOut = Sound && !Sound->IsLooping() && GetPlaybackTime() >= Sound->GetDuration();
	return bFadedToSilence || bPlayedOut;
}

void UAudioComponent::HandlePlaybackEnded()
{
	// Clears the playing state before the broadcast, so a handler's own Play is not undone.
	StopPlayback();
	OnAudioFinished.Broadcast();
	// A handler may have started the next sound on this component.
	if (bAutoDestroy && !bIsPlaying)
	{
		DestroyComponent();
	}
}

void UAudioComponent::StopPlayback()
{
	if (!bIsPlaying)
	{
		return;
	}
	bIsPlaying = false;
	if (FAudioDevice* Device = GetWorld() ? GetWorld()->GetAudioDevice() : nullptr)
	{
		Device->RemoveActiveComponent(this);
	}
}

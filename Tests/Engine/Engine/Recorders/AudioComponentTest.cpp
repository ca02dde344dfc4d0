/*
 * Plays sounds through the gameplay helpers and checks when they end, who is told and what the
 * audio device logs. A listener bound to a component's finished event counts ends and can restart
 * the sound from inside the event. Tests make sound waves with a chosen duration, step the world
 * past the expected end and read the listener, the component or the device's list. A duration of
 * zero stands for a sound without an end, used where something other than the clock has to stop
 * it.
 */
#include "Components/AudioComponent.h"
#include "AudioDevice.h"
#include "Kismet/GameplayStatics.h"
#include "RecorderTestWorld.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundWave.h"

// Counts the ends of a component's sound and, when asked, starts it again as a playlist would.
class URecorderAudioListener : public UObject
{
	DECLARE_CLASS_BODY(URecorderAudioListener, UObject)

public:
	void Listen(UAudioComponent* InComponent)
	{
		Component = InComponent;
		// Bound after the component is made, and for spawned sounds after playback began, so the
		// listener counts ends from this point on.
		InComponent->OnAudioFinished.AddDynamic(this, &URecorderAudioListener::HandleAudioFinished);
	}
	void HandleAudioFinished()
	{
		// Counted before the restart, so each end is recorded whether or not the sound plays
		// again.
		++Finished;
		if (bRestart && Component)
		{
			Component->Play();
		}
	}

	TObjectPtr<UAudioComponent> Component;
	int32 Finished = 0;
	bool bRestart = false;
};

IMPLEMENT_CLASS(URecorderAudioListener, "/Script/EngineTests")

namespace
{
class AudioComponentTest : public RecorderTestWorld
{
protected:
	USoundWave* MakeSound(float Duration)
	{
		USoundWave* Sound = NewObject<USoundWave>();
		Sound->Duration = Duration;
		return Sound;
	}
	URecorderAudioListener* ListenTo(UAudioComponent* Component)
	{
		URecorderAudioListener* Listener = NewObject<URecorderAudioListener>();
		Listener->Listen(Component);
		return Listener;
	}
	// Returns a reference to the device's own list, not a copy.
	const TArray<FPlayedSound>& PlayedSounds() const { return World->GetAudioDevice()->GetPlayedSounds(); }
};

struct FSoundClockCase
{
	// Also used as the parameterised test's name, so it must be unique and made of letters and
	// digits without spaces.
	const char* Name;
	float Pitch;
	bool bUISound;
	bool bPaused;
	// Seconds until the one-second sound ends; 0 when it must not end while the test runs.
	float ExpectedEnd;
};

// The test framework finds this by argument lookup and prints the name in failure messages in
// place of the raw bytes.
void PrintTo(const FSoundClockCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class SoundClockTest : public AudioComponentTest, public ::testing::WithParamInterface<FSoundClockCase>
{
};

TEST_P(SoundClockTest, SoundEndsOnItsClockOnceAndDestroysItself)
{
	const FSoundClockCase& Case = GetParam();
	USoundWave* Sound = MakeSound(1.0f);
	// The 2D spawn is the UI sound, which runs on real time; the spawn at a location follows the
	// world clock and stops with a pause.
	UAudioComponent* Component = Case.bUISound
	                                 ? UGameplayStatics::SpawnSound2D(World, Sound, 1.0f, Case.Pitch)
	                                 : UGameplayStatics::SpawnSoundAtLocation(World, Sound, FVector::ZeroVector,
	                                                                          FRotator::ZeroRotator, 1.0f, Case.Pitch);
	ASSERT_NE(Component, nullptr);
	// The component destroys itself when the sound ends, so a weak pointer is needed to ask about
	// it afterwards.
	const TWeakObjectPtr<UAudioComponent> Weak(Component);
	const URecorderAudioListener* Listener = ListenTo(Component);
	World->SetPaused(Case.bPaused);

	// Stops 0.1 s short of the end, and the later 0.2 s step crosses it. At pitch 2 the end is at
	// 0.5 s, so the checks fall at 0.4 and 0.6 s. A sound that must not end is watched for 3 s.
	const float Before = Case.ExpectedEnd > 0.0f ? Case.ExpectedEnd - 0.1f : 3.0f;
	StepSeconds(Before);
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_EQ(Listener->Finished, 0);
	if (Case.ExpectedEnd <= 0.0f)
	{
		// The paused world sound has not moved at all, which is stricter than not having ended.
		EXPECT_FLOAT_EQ(Component->GetPlaybackTime(), 0.0f);
		return;
	}
	StepSeconds(0.2f);
	EXPECT_EQ(Listener->Finished, 1);
	EXPECT_FALSE(Weak.IsValid());
}

INSTANTIATE_TEST_SUITE_P(Recorders, SoundClockTest,
                         ::testing::Values(FSoundClockCase{"WorldSoundAtPitchOne", 1.0f, false, false, 1.0f},
                                           FSoundClockCase{"PitchTwoHalvesTheLength", 2.0f, false, false, 0.5f},
                                           FSoundClockCase{"PauseStopsTheWorldClock", 1.0f, false, true, 0.0f},
                                           FSoundClockCase{"UISoundRunsOnRealTimeWhilePaused", 1.0f, true, true, 1.0f}),
                         [](const ::testing::TestParamInfo<FSoundClockCase>& Info) { return Info.param.Name; });

TEST_F(AudioComponentTest, EndlessSoundNeverFinishes)
{
	UAudioComponent* Component = UGameplayStatics::SpawnSoundAtLocation(World, MakeSound(0.0f), FVector::ZeroVector);
	const URecorderAudioListener* Listener = ListenTo(Component);
	StepSeconds(5.0f);
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_EQ(Listener->Finished, 0);
	// Playback time keeps counting although there is no length to measure it against.
	EXPECT_NEAR(Component->GetPlaybackTime(), 5.0f, 0.02f);
}

TEST_F(AudioComponentTest, PitchChangeKeepsThePlaybackSoFar)
{
	UAudioComponent* Component = UGameplayStatics::SpawnSoundAtLocation(World, MakeSound(2.0f), FVector::ZeroVector);
	const URecorderAudioListener* Listener = ListenTo(Component);
	// After 0.5 s at pitch 1, 1.5 s of sound remain and take 0.75 s at pitch 2, so the end is at
	// 1.25 s. The checks fall at 1.15 and 1.35 s. Applying the new pitch to the time already
	// played would make the position jump from 0.5 to 1.0.
	StepSeconds(0.5f);
	Component->SetPitchMultiplier(2.0f);
	EXPECT_NEAR(Component->GetPlaybackTime(), 0.5f, 0.02f);
	StepSeconds(0.65f);
	EXPECT_EQ(Listener->Finished, 0);
	StepSeconds(0.2f);
	EXPECT_EQ(Listener->Finished, 1);
}

TEST_F(AudioComponentTest, StopEndsSilentlyAndFadeOutToSilenceEndsLikeThePlayOut)
{
	// All three sounds are endless, so an end can come from the stop or the fade but not from the
	// clock.
	UAudioComponent* Stopped = UGameplayStatics::SpawnSoundAtLocation(World, MakeSound(0.0f), FVector::ZeroVector);
	UAudioComponent* Faded = UGameplayStatics::SpawnSoundAtLocation(World, MakeSound(0.0f), FVector::ZeroVector);
	UAudioComponent* Quieter = UGameplayStatics::SpawnSoundAtLocation(World, MakeSound(0.0f), FVector::ZeroVector);
	const URecorderAudioListener* StoppedListener = ListenTo(Stopped);
	const URecorderAudioListener* FadedListener = ListenTo(Faded);
	const URecorderAudioListener* QuieterListener = ListenTo(Quieter);

	// Stop destroys the spawned component at once and raises no finished event. A fade to zero
	// raises it when the fade is over, while a fade to 0.5 leaves the sound playing.
	Stopped->Stop();
	Faded->FadeOut(0.5f, 0.0f);
	Quieter->FadeOut(0.5f, 0.5f, EAudioFaderCurve::SCurve);
	EXPECT_FALSE(IsValid(Stopped));
	EXPECT_EQ(StoppedListener->Finished, 0);
	EXPECT_EQ(Quieter->GetLastFade().Type, EAudioFadeType::Out);
	EXPECT_EQ(Quieter->GetLastFade().Curve, EAudioFaderCurve::SCurve);

	StepSeconds(0.6f);
	EXPECT_EQ(FadedListener->Finished, 1);
	EXPECT_FALSE(IsValid(Faded));
	EXPECT_EQ(QuieterListener->Finished, 0);
	EXPECT_TRUE(Quieter->IsPlaying());
}

TEST_F(AudioComponentTest, HandlerThatRestartsKeepsTheComponentPlaying)
{
	ARecorderTestActor* Owner = SpawnTestActor();
	// Made by hand, since a component from the spawn helpers destroys itself at the end of its
	// sound and the restart is meant to keep this one.
	UAudioComponent* Component = NewObject<UAudioComponent>(Owner);
	Component->RegisterComponent();
	Component->SetSound(MakeSound(1.0f));
	URecorderAudioListener* Listener = ListenTo(Component);
	Listener->bRestart = true;
	Component->Play();

	// The 1 s sound ends at 1 s and 2 s and is restarted both times, so the third play is 0.5 s
	// in.
	StepSeconds(2.5f);
	EXPECT_EQ(Listener->Finished, 2);
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_NEAR(Component->GetPlaybackTime(), 0.5f, 0.05f);
}

TEST_F(AudioComponentTest, DeviceLogsWhatWasPlayed)
{
	USoundWave* Sound = MakeSound(1.0f);
	// Moves the world time away from zero, so that an entry with an unset time would be noticed.
	StepSeconds(0.5f);
	UGameplayStatics::PlaySound2D(World, Sound, 0.5f, 1.5f, 0.25f);
	UGameplayStatics::PlaySoundAtLocation(World, Sound, FVector(1.0f, 2.0f, 3.0f), FRotator(0.0f, 90.0f, 0.0f), 0.8f,
	                                      1.2f);
	// A null sound is not logged, so four calls leave three entries.
	UGameplayStatics::PlaySoundAtLocation(World, nullptr, FVector::ZeroVector);
	const UAudioComponent* Spawned = UGameplayStatics::SpawnSoundAtLocation(World, Sound, FVector(4.0f, 0.0f, 0.0f));

	const TArray<FPlayedSound>& Played = PlayedSounds();
	ASSERT_EQ(Played.Num(), 3);
	EXPECT_EQ(Played[0].Sound.Get(), Sound);
	EXPECT_TRUE(Played[0].bIs2D);
	EXPECT_TRUE(Played[0].bIsUISound);
	EXPECT_FLOAT_EQ(Played[0].VolumeMultiplier, 0.5f);
	EXPECT_FLOAT_EQ(Played[0].PitchMultiplier, 1.5f);
	EXPECT_FLOAT_EQ(Played[0].StartTime, 0.25f);
	EXPECT_FLOAT_EQ(Played[0].WorldTime, World->GetTimeSeconds());
	EXPECT_FALSE(Played[1].bIs2D);
	EXPECT_EQ(Played[1].Location, FVector(1.0f, 2.0f, 3.0f));
	EXPECT_FLOAT_EQ(Played[1].Rotation.Yaw, 90.0f);
	EXPECT_FLOAT_EQ(Played[1].PitchMultiplier, 1.2f);
	// A sound played without a component handed back is logged with a null one; the spawned
	// sound's entry points to its component.
	EXPECT_EQ(Played[0].Component.Get(), nullptr);
	EXPECT_EQ(Played[2].Component.Get(), Spawned);
	EXPECT_EQ(Played[2].Location, FVector(4.0f, 0.0f, 0.0f));
}

TEST_F(AudioComponentTest, EachSoundIsHeardAtItsClassVolumeWhenItStarts)
{
	USoundClass* Effects = NewObject<USoundClass>();
	USoundWave* InClass = MakeSound(1.0f);
	InClass->SoundClassObject = Effects;
	Effects->Properties.Volume = 0.25f;
	UGameplayStatics::PlaySound2D(World, InClass);
	UGameplayStatics::PlaySound2D(World, MakeSound(1.0f));
	// Changed between two plays of the same sound: the first entry keeps 0.25 and the third gets
	// 0.5, so the volume is logged at the start. A sound without a class counts as 1.
	Effects->Properties.Volume = 0.5f;
	UGameplayStatics::SpawnSoundAtLocation(World, InClass, FVector::ZeroVector);

	const TArray<FPlayedSound>& Played = PlayedSounds();
	ASSERT_EQ(Played.Num(), 3);
	EXPECT_FLOAT_EQ(Played[0].ClassVolume, 0.25f);
	EXPECT_FLOAT_EQ(Played[1].ClassVolume, 1.0f);
	EXPECT_FLOAT_EQ(Played[2].ClassVolume, 0.5f);
}

TEST_F(AudioComponentTest, SpawnWithoutSoundOrParentGivesNothing)
{
	USoundWave* Sound = MakeSound(1.0f);
	EXPECT_EQ(UGameplayStatics::SpawnSound2D(World, nullptr), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnSoundAtLocation(World, nullptr, FVector::ZeroVector), nullptr);
	// Each call lacks one thing, the sound, the parent or the world, so each refusal is checked by
	// itself.
	EXPECT_EQ(UGameplayStatics::SpawnSoundAttached(nullptr, SpawnTestActor()->Root), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnSoundAttached(Sound, nullptr), nullptr);
	EXPECT_EQ(UGameplayStatics::SpawnSound2D(nullptr, Sound), nullptr);
	EXPECT_TRUE(PlayedSounds().IsEmpty());
}

struct FAttachedSoundCase
{
	const char* Name;
	bool bStopWhenAttachedToDestroyed;
};

void PrintTo(const FAttachedSoundCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class AttachedSoundTest : public AudioComponentTest, public ::testing::WithParamInterface<FAttachedSoundCase>
{
};

TEST_P(AttachedSoundTest, FollowsItsParentAndEndsWithItOnlyWhenAsked)
{
	ARecorderTestActor* Parent = SpawnTestActor(FVector(100.0f, 0.0f, 0.0f));
	// The sound is endless, so losing its parent is what can end it. The offset of 10 on Y adds to
	// the parent's place, giving (100, 10, 0) and then (200, 10, 0) after the move.
	UAudioComponent* Component = UGameplayStatics::SpawnSoundAttached(
	    MakeSound(0.0f), Parent->Root, NAME_None, FVector(0.0f, 10.0f, 0.0f), FRotator::ZeroRotator,
	    EAttachLocation::KeepRelativeOffset, GetParam().bStopWhenAttachedToDestroyed);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetComponentLocation(), FVector(100.0f, 10.0f, 0.0f));
	Parent->SetActorLocation(FVector(200.0f, 0.0f, 0.0f));
	EXPECT_EQ(Component->GetComponentLocation(), FVector(200.0f, 10.0f, 0.0f));

	Parent->Destroy();
	StepFrames(1);
	// Validity is asked first because the component may have gone with its parent; IsPlaying is
	// then not called.
	EXPECT_EQ(IsValid(Component) && Component->IsPlaying(), !GetParam().bStopWhenAttachedToDestroyed);
}

INSTANTIATE_TEST_SUITE_P(Recorders, AttachedSoundTest,
                         ::testing::Values(FAttachedSoundCase{"EndsWithTheParent", true},
                                           FAttachedSoundCase{"PlaysOnAfterTheParent", false}),
                         [](const ::testing::TestParamInfo<FAttachedSoundCase>& Info) { return Info.param.Name; });
} // namespace

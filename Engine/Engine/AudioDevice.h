#pragma once

#include "CoreUObject.h"

class UAudioComponent;
class USoundBase;

// One sound that started playing in a world, as the audio device heard it.
struct FPlayedSound
{
	TWeakObjectPtr<USoundBase> Sound;
	// The component that plays it; none for a sound played once, that nothing can stop.
	TWeakObjectPtr<UAudioComponent> Component;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float VolumeMultiplier = 1.0f;
	// The volume of the sound's class when it started, as the user's volume settings set it; 1 without a class.
	float ClassVolume = 1.0f;
	float PitchMultiplier = 1.0f;
	float StartTime = 0.0f;
	bool bIs2D = false;
	bool bIsUISound = false;
	// The world's time when the sound started.
	float WorldTime = 0.0f;
};

// Stands in for a world's audio output. Nothing is heard: it records every sound that starts, and after each
// frame of its world it ends the sounds of audio components whose playback clock has run out.
class FAudioDevice
{
public:
	// Only the most recent sounds are kept, so that a long level does not grow the log without bound.
	static constexpr int32 MaxPlayedSounds = 4096;

	explicit FAudioDevice(const UWorld* InWorld) : World(InWorld) {}

	// The device of a world, made on first use; none for a world that is gone or being torn down.
	static FAudioDevice* Get(const UWorld* World);

	void RecordPlayedSound(const FPlayedSound& Played);
	const TArray<FPlayedSound>& GetPlayedSounds() const { return PlayedSounds; }
	void ClearPlayedSounds() { PlayedSounds.Reset(); }

	// The components whose sound is playing.
	void AddActiveComponent(UAudioComponent* Component);
	void RemoveActiveComponent(UAudioComponent* Component);
	TArray<UAudioComponent*> GetActiveComponents() const;

	// Ends every playing sound whose clock has run past its end; a handler may start or stop other sounds.
	void Update();

private:
	TWeakObjectPtr<const UWorld> World;
	TArray<FPlayedSound> PlayedSounds;
	TArray<TWeakObjectPtr<UAudioComponent>> ActiveComponents;
};

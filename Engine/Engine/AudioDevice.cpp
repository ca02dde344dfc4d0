/*
 * Keeps one audio device per world in a single static list and updates each after its world's
 * actors have ticked. Get finds or makes the device; from then on it logs the sounds that start
 * and tracks active components through weak pointers. Update drops the components that are gone or
 * silent, then ends those whose playback has run out.
 */
#include "AudioDevice.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundClass.h"

namespace
{
// The device sits behind a unique pointer so that its address holds when the list grows or
// shrinks, since Get hands out raw pointers to it.
struct FWorldAudioDevice
{
	TWeakObjectPtr<const UWorld> World;
	TUniquePtr<FAudioDevice> Device;
};

// Declared early because the list's initialiser binds this handler, and the handler in turn looks
// up the list.
void HandleWorldPostActorTick(UWorld* World, ELevelTick, float);

TArray<FWorldAudioDevice>& GetWorldAudioDevices()
{
	// The devices follow the frames of their worlds from the first one on.
	static TArray<FWorldAudioDevice> Devices = []
	{
		// Bound inside the static's initialiser, so it happens once however many worlds ask for a
		// device.
		FWorldDelegates::OnWorldPostActorTick.AddStatic(&HandleWorldPostActorTick);
		return TArray<FWorldAudioDevice>();
	}();
	return Devices;
}

FAudioDevice* FindAudioDevice(const UWorld* World)
{
	// An entry whose world has gone reads as null here and would match a null World; Get turns
	// null away before it asks.
	const FWorldAudioDevice* Entry = GetWorldAudioDevices().FindByPredicate([World](const FWorldAudioDevice& Candidate)
	                                                                        { return Candidate.World.Get() == World; });
	return Entry ? Entry->Device.get() : nullptr;
}

void HandleWorldPostActorTick(UWorld* World, ELevelTick, float)
{
	if (FAudioDevice* Device = FindAudioDevice(World))
	{
		Device->Update();
	}
}
} // namespace

FAudioDevice* FAudioDevice::Get(const UWorld* World)
{
	if (!IsValid(World) || World->IsTearingDown())
	{
		return nullptr;
	}
	if (FAudioDevice* Existing = FindAudioDevice(World))
	{
		return Existing;
	}
	TArray<FWorldAudioDevice>& Devices = GetWorldAudioDevices();
	// The devices of worlds that have gone are dropped here, so one per live world remains.
	Devices.RemoveAll([](const FWorldAudioDevice& Entry) { return !Entry.World.IsValid(); });
	Devices.Add(FWorldAudioDevice{World, MakeUnique<FAudioDevice>(World)});
	return Devices.Last().Device.get();
}

void FAudioDevice::RecordPlayedSound(const FPlayedSound& Played)
{
	// The oldest entry makes room at the front, so the log stays in the order it was recorded.
	if (PlayedSounds.Num() >= MaxPlayedSounds)
	{
		PlayedSounds.RemoveAt(0);
	}
	FPlayedSound& Recorded = PlayedSounds.Add_GetRef(Played);
	const USoundBase* const Sound = Played.Sound.Get();
	const USoundClass* const Class = Sound ? Sound->SoundClassObject.Get() : nullptr;
	// Written to the stored copy, so a ClassVolume the caller filled in is replaced; later changes
	// to the class's volume leave the record as it was.
	Recorded.ClassVolume = Class ? Class->Properties.Volume : 1.0f;
}

void FAudioDevice::AddActiveComponent(UAudioComponent* Component)
{
	// A component that starts again while still listed is not entered twice, so Update handles it
	// once.
	ActiveComponents.AddUnique(Component);
}

void FAudioDevice::RemoveActiveComponent(UAudioComponent* Component)
{
	ActiveComponents.Remove(Component);
}

TArray<UAudioComponent*> FAudioDevice::GetActiveComponents() const
{
	TArray<UAudioComponent*> Components;
	for (const TWeakObjectPtr<UAudioComponent>& Component : ActiveComponents)
	{
		// The list is only pruned in Update, so stopped or destroyed components may still be on
		// it.
		if (Component.IsValid() && Component->IsPlaying())
		{
			Components.Add(Component.Get());
		}
	}
	return Components;
}

void FAudioDevice::Update()
{
	ActiveComponents.RemoveAll([](const TWeakObjectPtr<UAudioComponent>& Component)
	                           { return !Component.IsValid() || !Component->IsPlaying(); });
	// Handlers may start or stop sounds and so change ActiveComponents, hence the loop over a
	// copy. Each component is checked again because an earlier handler may have stopped or
	// destroyed it.
	const TArray<TWeakObjectPtr<UAudioComponent>> Snapshot = ActiveComponents;
	for (const TWeakObjectPtr<UAudioComponent>& Component : Snapshot)
	{
		if (Component.IsValid() && Component->IsPlaying() && Component->HasPlaybackEnded())
		{
			Component->HandlePlaybackEnded();
		}
	}
}

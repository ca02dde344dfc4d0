#include "Framework/MusicPlayerComponent.h"

#include "Framework/MusicPlaylistAsset.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UMusicPlayerComponent, KRAGAME_PACKAGE)

UMusicPlayerComponent::UMusicPlayerComponent()
{
	bAutoDestroy = false;
	// Music pauses with the game, and no number of other sounds may cut it off.
	bIsUISound = false;
	bAlwaysPlay = true;
	OnAudioFinished.AddDynamic(this, &UMusicPlayerComponent::HandleAudioFinished);
}

void UMusicPlayerComponent::BeginPlay()
{
	Super::BeginPlay();
	PlayNextTrack();
}

void UMusicPlayerComponent::PlayNextTrack()
{
	if (!MusicPlaylist || MusicPlaylist->MusicTracks.IsEmpty())
	{
		return;
	}
	CurrentTrackIndex = ChooseNextTrackIndex(MusicPlaylist->MusicTracks.Num());
	SetSound(MusicPlaylist->MusicTracks[CurrentTrackIndex].Get());
	Play(0.0f);
}

int32 UMusicPlayerComponent::ChooseNextTrackIndex(int32 NumTracks) const
{
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	if (CurrentTrackIndex < 0 || NumTracks == 1)
	{
		return Stream.RandHelper(NumTracks);
	}
	// One of the other tracks, each as likely: the draw skips 0, and the current track stands in for it.
	const int32 Next = Stream.RandRange(0, NumTracks - 2) + 1;
	return Next == CurrentTrackIndex ? 0 : Next;
}

void UMusicPlayerComponent::HandleAudioFinished()
{
	if (bAutoAdvance)
	{
		PlayNextTrack();
	}
}

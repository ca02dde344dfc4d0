#pragma once

#include "Components/AudioComponent.h"

class UMusicPlaylistAsset;

// The level's background music: a random track of the playlist when play begins, and at the end of each track
// another one, never the one that just ended.
UCLASS(Config = Engine)
class UMusicPlayerComponent : public UAudioComponent
{
	DECLARE_CLASS_BODY(UMusicPlayerComponent, UAudioComponent)

public:
	UMusicPlayerComponent();

	void BeginPlay() override;

	void PlayNextTrack();

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	TObjectPtr<UMusicPlaylistAsset> MusicPlaylist;

	static constexpr int32 NoTrack = INDEX_NONE;
	int32 CurrentTrackIndex = NoTrack;
	// Cleared by the floor-end screen before it fades the music out, so that no track follows.
	bool bAutoAdvance = true;

private:
	UFUNCTION()
	void HandleAudioFinished();

	int32 ChooseNextTrackIndex(int32 NumTracks) const;
};

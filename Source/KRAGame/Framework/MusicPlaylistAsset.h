#pragma once

#include "Engine/DataAsset.h"

class USoundBase;

// The tracks a level's music player picks from.
UCLASS(BlueprintType)
class UMusicPlaylistAsset : public UDataAsset
{
	DECLARE_CLASS_BODY(UMusicPlaylistAsset, UDataAsset)

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<USoundBase>> MusicTracks;
};

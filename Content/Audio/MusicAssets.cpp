/*
 * Registers three music tracks and the playlist that holds them, each as an asset path paired with
 * a function that fills in the object. The playlist reaches its tracks by loading those same
 * paths, so a path changed in a track's registration must be changed in the playlist too.
 */
#include "Framework/MusicPlaylistAsset.h"
#include "Sound/SoundWave.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Three tracks of different lengths, so that a long run hears each of them start after each other one.
const TAssetRegistration<USoundWave> Descent(TEXT("/Game/Audio/Music/S_Music_Descent.S_Music_Descent"),
                                             [](USoundWave& Sound) { Sound.Duration = 96.0f; });
const TAssetRegistration<USoundWave> Pursuit(TEXT("/Game/Audio/Music/S_Music_Pursuit.S_Music_Pursuit"),
                                             [](USoundWave& Sound) { Sound.Duration = 124.0f; });
const TAssetRegistration<USoundWave> Undertow(TEXT("/Game/Audio/Music/S_Music_Undertow.S_Music_Undertow"),
                                              [](USoundWave& Sound) { Sound.Duration = 151.5f; });

// Stands after the tracks because constants in one file are constructed from top to bottom, which
// has all three registered before the playlist.
const TAssetRegistration<UMusicPlaylistAsset>
    Playlist(TEXT("/Game/Audio/Music/DA_MusicPlaylist.DA_MusicPlaylist"),
             [](UMusicPlaylistAsset& Asset)
             {
	             for (const TCHAR* Track : {TEXT("/Game/Audio/Music/S_Music_Descent.S_Music_Descent"),
	                                        TEXT("/Game/Audio/Music/S_Music_Pursuit.S_Music_Pursuit"),
	                                        TEXT("/Game/Audio/Music/S_Music_Undertow.S_Music_Undertow")})
	             {
		             // Appended in the order listed, adding 96 + 124 + 151.5 = 371.5 seconds of
		             // music.
		             Asset.MusicTracks.Add(LoadObject<USoundWave>(nullptr, Track));
	             }
             });
} // namespace

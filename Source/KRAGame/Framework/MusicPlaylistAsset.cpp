/*
 * Registers the playlist asset class, which holds data and no logic.
 */
#include "Framework/MusicPlaylistAsset.h"

#include "KRAGame.h"
#include "Sound/SoundBase.h"

IMPLEMENT_CLASS(UMusicPlaylistAsset, KRAGAME_PACKAGE)

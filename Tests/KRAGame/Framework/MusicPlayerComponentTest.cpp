/*
 * Drives a UMusicPlayerComponent in a small test world and reads back what the audio device was
 * asked to play. MakePlaylist builds silent tracks of a chosen length, StartMusic registers a
 * player for them, StepSeconds lets time pass, and PlayedTracks turns the device's record into
 * playlist indices. The random stream is shared by the whole process, so SetUp reseeds it before a
 * player can draw from it. The tests cover the order of tracks, empty playlists, playing without
 * auto-advance, and pausing.
 */
#include "Framework/MusicPlayerComponent.h"
#include "AudioDevice.h"
#include "Framework/MusicPlaylistAsset.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/Actor.h"
#include "Sound/SoundWave.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{
constexpr float TrackSeconds = 0.1f;
constexpr int32 Seed = 20261227;

// A world whose music player starts when it is registered, as the game mode's does when play begins.
class MusicPlayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWorld = MakeUnique<FTestWorld>(TEXT("/Temp/MusicPlayerTest"));
		World = TestWorld->World;
		// The unnamed stream is the process's; a fixed seed makes the order of tracks the same on every run.
		URandomUtils::GetNamedStream(NAME_None) = FRandomStream(Seed);
	}
	void TearDown() override { TestWorld.reset(); }

	UMusicPlaylistAsset* MakePlaylist(int32 NumTracks, float Seconds = TrackSeconds)
	{
		// With NumTracks of 0 the playlist exists but is empty, which the silence test uses beside
		// a null playlist.
		UMusicPlaylistAsset* Playlist = NewObject<UMusicPlaylistAsset>();
		for (int32 Track = 0; Track < NumTracks; ++Track)
		{
			USoundWave* Sound = NewObject<USoundWave>();
			Sound->Duration = Seconds;
			Playlist->MusicTracks.Add(Sound);
		}
		return Playlist;
	}

	UMusicPlayerComponent* StartMusic(UMusicPlaylistAsset* Playlist)
	{
		AActor* Owner = World->SpawnActor<AActor>(AActor::StaticClass(), FTransform::Identity);
		UMusicPlayerComponent* Music = NewObject<UMusicPlayerComponent>(Owner);
		// The playlist must be set before RegisterComponent, because registration starts the music
		// and picks the first track at once.
		Music->MusicPlaylist = Playlist;
		Music->RegisterComponent();
		return Music;
	}

	// Rounds up to whole frames, so a partial frame is stepped in full.
	void StepSeconds(float Seconds) { TestWorld->StepFrames(FMath::CeilToInt(Seconds / FTestWorld::FrameStep)); }

	// The playlist index of every track started so far, in order.
	TArray<int32> PlayedTracks(const UMusicPlaylistAsset& Playlist) const
	{
		TArray<int32> Tracks;
		for (const FPlayedSound& Played : World->GetAudioDevice()->GetPlayedSounds())
		{
			const USoundBase* Sound = Played.Sound.Get();
			// Matches by object identity, so a sound that is not in this playlist gives INDEX_NONE
			// and shows up as a wrong index.
			Tracks.Add(Playlist.MusicTracks.IndexOfByPredicate([Sound](const TObjectPtr<USoundBase>& Track)
			                                                   { return Track.Get() == Sound; }));
		}
		return Tracks;
	}

	TUniquePtr<FTestWorld> TestWorld;
	// Taken from TestWorld in SetUp, so it must not be used after TearDown resets that.
	UWorld* World = nullptr;
};

class PlaylistOrderTest : public MusicPlayerTest, public ::testing::WithParamInterface<int32>
{
};

TEST_P(PlaylistOrderTest, EachEndPlaysAnotherTrackAndEveryOtherCanFollow)
{
	const int32 NumTracks = GetParam();
	UMusicPlaylistAsset* Playlist = MakePlaylist(NumTracks);
	const UMusicPlayerComponent* Music = StartMusic(Playlist);
	StepSeconds(300 * TrackSeconds);

	const TArray<int32> Tracks = PlayedTracks(*Playlist);
	// A 0.1 s track lasts 6 frames at 60 per second. Even if every change of track cost one frame
	// more, 1800 frames would hold 257 tracks, so 250 leaves room for rounding but not for a gap.
	ASSERT_GE(Tracks.Num(), 250) << "a track follows each end";
	EXPECT_EQ(Music->CurrentTrackIndex, Tracks.Last());
	EXPECT_TRUE(Music->IsPlaying());
	std::set<std::pair<int32, int32>> Followed;
	for (int32 Index = 1; Index < Tracks.Num(); ++Index)
	{
		Followed.emplace(Tracks[Index - 1], Tracks[Index]);
	}
	// One track follows itself; with more, a track never follows itself and each other one follows it.
	std::set<std::pair<int32, int32>> Expected;
	for (int32 From = 0; From < NumTracks; ++From)
	{
		for (int32 To = 0; To < NumTracks; ++To)
		{
			if (NumTracks == 1 || From != To)
			{
				Expected.emplace(From, To);
			}
		}
	}
	EXPECT_EQ(Followed, Expected);

	// Each choice is one draw from the unnamed stream.
	FRandomStream Drawn(Seed);
	// The count includes the first track, and a playlist of one track draws too even though it has
	// no choice.
	for (int32 Draw = 0; Draw < Tracks.Num(); ++Draw)
	{
		Drawn.GetFraction();
	}
	EXPECT_EQ(URandomUtils::GetNamedStream(NAME_None).GetCurrentSeed(), Drawn.GetCurrentSeed());
}

INSTANTIATE_TEST_SUITE_P(MusicPlayer, PlaylistOrderTest, ::testing::Values(1, 2, 3, 5),
                         [](const ::testing::TestParamInfo<int32>& Info)
                         { return std::to_string(Info.param) + "Tracks"; });

TEST_F(MusicPlayerTest, WithoutTracksTheLevelIsSilent)
{
	for (UMusicPlaylistAsset* Playlist : {static_cast<UMusicPlaylistAsset*>(nullptr), MakePlaylist(0)})
	{
		const UMusicPlayerComponent* Music = StartMusic(Playlist);
		StepSeconds(1.0f);
		EXPECT_EQ(Music->CurrentTrackIndex, -1);
		EXPECT_FALSE(Music->IsPlaying());
	}
	EXPECT_TRUE(World->GetAudioDevice()->GetPlayedSounds().IsEmpty());
}

TEST_F(MusicPlayerTest, WithoutAutoAdvanceNothingFollowsTheEndOrTheFadeOut)
{
	for (const bool bFadeOut : {false, true})
	{
		SCOPED_TRACE(bFadeOut ? "fade out" : "played out");
		// Both rounds share one world and audio device, so the first round's track must be cleared
		// for the count of 1 below to hold.
		World->GetAudioDevice()->ClearPlayedSounds();
		UMusicPlaylistAsset* Playlist = MakePlaylist(3, 10.0f);
		UMusicPlayerComponent* Music = StartMusic(Playlist);
		const int32 Track = Music->CurrentTrackIndex;
		ASSERT_TRUE(Music->IsPlaying());
		// The first track is already playing here, so this affects only what happens at its end.
		Music->bAutoAdvance = false;
		if (bFadeOut)
		{
			Music->FadeOut(0.5f, 0.0f, EAudioFaderCurve::Linear);
			StepSeconds(0.4f);
			EXPECT_TRUE(Music->IsPlaying()) << "the fade is heard to its end";
		}
		// Both waits end 0.1 s late: 0.4 + 0.2 passes the 0.5 s fade, and 10.1 passes the 10 s
		// track.
		StepSeconds(bFadeOut ? 0.2f : 10.1f);

		EXPECT_FALSE(Music->IsPlaying());
		EXPECT_TRUE(IsValid(Music)) << "the player outlives its tracks";
		EXPECT_EQ(Music->CurrentTrackIndex, Track);
		EXPECT_EQ(PlayedTracks(*Playlist).Num(), 1);
	}
}

TEST_F(MusicPlayerTest, MusicPausesWithTheGame)
{
	UMusicPlaylistAsset* Playlist = MakePlaylist(2, 1.0f);
	const UMusicPlayerComponent* Music = StartMusic(Playlist);
	StepSeconds(0.5f);
	World->SetPaused(true);
	// The pause is longer than the 0.5 s left of the track, so a clock that kept running would
	// start the second one. After it, 0.5 + 0.6 s of play passes the track's end.
	StepSeconds(2.0f);
	EXPECT_EQ(PlayedTracks(*Playlist).Num(), 1);
	World->SetPaused(false);
	StepSeconds(0.6f);
	EXPECT_EQ(PlayedTracks(*Playlist).Num(), 2);
	EXPECT_TRUE(Music->IsPlaying());
}
} // namespace

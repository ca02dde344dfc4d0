/*
 * Fires the notify once on a mesh and checks the sound that the world's audio device recorded.
 * Each case sets the sound, pitch, variation and follow flag, then seeds the unnamed random stream
 * and a separate stream alike, so that the second predicts the draw. A missing or looping sound
 * must play nothing and leave the stream alone. A one-shot sound must cost exactly one draw, even
 * without variation, and gets a component only when it follows the mesh.
 */
#include "Framework/AnimNotify_PlaySoundRandomPitch.h"
#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/Actor.h"
#include "Sound/SoundWave.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// An actor whose root is the mesh the notify plays from.
class AAnimNotifyTestActor : public AActor
{
	DECLARE_CLASS_BODY(AAnimNotifyTestActor, AActor)

public:
	AAnimNotifyTestActor()
	{
		Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
		SetRootComponent(Mesh);
	}

	TObjectPtr<USkeletalMeshComponent> Mesh;
};

// Picks the sound given to the notify: none at all, one of indefinite duration, or one lasting
// half a second.
enum class ESoundKind : uint8
{
	Missing,
	Looping,
	OneShot
};

struct FNotifyCase
{
	const char* Name;
	ESoundKind Sound;
	float PitchMultiplier;
	float Variation;
	bool bFollow;
};

// These names go straight into the test names, so they must hold no spaces and stay unique.
const FNotifyCase NotifyCases[] = {
    {"NoVariationStillDraws", ESoundKind::OneShot, 1.2f, 0.0f, false},
    {"VariedAtTheMeshLocation", ESoundKind::OneShot, 1.0f, 0.1f, false},
    {"VariedAndFollowing", ESoundKind::OneShot, 0.8f, 0.3f, true},
    {"MissingSoundDrawsNothing", ESoundKind::Missing, 1.0f, 0.1f, false},
    {"LoopingSoundDrawsNothing", ESoundKind::Looping, 1.0f, 0.1f, true},
};

class AnimNotifyPlaySoundRandomPitchTest : public ::testing::TestWithParam<FNotifyCase>
{
protected:
	void SetUp() override
	{
		Actor = TestWorld.World->SpawnActor<AAnimNotifyTestActor>(AAnimNotifyTestActor::StaticClass(),
		                                                          FVector(100.0f, -20.0f, 30.0f));
	}

	// Declared before Actor and built anew for each case, so the list of played sounds starts
	// empty.
	FTestWorld TestWorld{TEXT("/Game/Tests/AnimNotifyPlaySound")};
	AAnimNotifyTestActor* Actor = nullptr;
};
} // namespace

IMPLEMENT_CLASS(AAnimNotifyTestActor, "/Script/KRAGameTests")

TEST_P(AnimNotifyPlaySoundRandomPitchTest, PlaysOncePerNotifyAtAPitchFromOneDraw)
{
	const FNotifyCase& Case = GetParam();
	UAnimNotify_PlaySoundRandomPitch* Notify = NewObject<UAnimNotify_PlaySoundRandomPitch>();
	if (Case.Sound != ESoundKind::Missing)
	{
		USoundWave* Sound = NewObject<USoundWave>();
		Sound->Duration = Case.Sound == ESoundKind::Looping ? INDEFINITELY_LOOPING_DURATION : 0.5f;
		Notify->Sound = Sound;
	}
	Notify->PitchMultiplier = Case.PitchMultiplier;
	Notify->PitchMultiplierVariation = Case.Variation;
	Notify->VolumeMultiplier = 0.7f;
	Notify->bFollow = Case.bFollow;
	Notify->AttachName = TEXT("Muzzle");
	// A reference to the shared stream; Predicted is a stream of its own and does not move when
	// the notify draws.
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	Stream.Initialize(1234);
	FRandomStream Predicted(1234);

	Notify->Notify(Actor->Mesh, nullptr);

	const TArray<FPlayedSound>& Played = TestWorld.World->GetAudioDevice()->GetPlayedSounds();
	if (Case.Sound != ESoundKind::OneShot)
	{
		EXPECT_TRUE(Played.IsEmpty());
		EXPECT_EQ(Stream.GetCurrentSeed(), Predicted.GetCurrentSeed()) << "nothing was drawn";
		return;
	}
	const float Fraction = Predicted.GetFraction();
	EXPECT_EQ(Stream.GetCurrentSeed(), Predicted.GetCurrentSeed()) << "exactly one draw";
	ASSERT_EQ(Played.Num(), 1);
	const FPlayedSound& Sound = Played[0];
	EXPECT_EQ(Sound.Sound.Get(), Notify->Sound.Get());
	// Pitch 0.8 with variation 0.3 spans 0.5 to 1.1, and a fraction of 0.5 lands on 0.8. The
	// comparison is exact, so reordering the arithmetic in the notify could fail it through
	// rounding alone.
	EXPECT_EQ(Sound.PitchMultiplier, Case.PitchMultiplier - Case.Variation + 2.0f * Case.Variation * Fraction);
	EXPECT_GE(Sound.PitchMultiplier, Case.PitchMultiplier - Case.Variation);
	EXPECT_LE(Sound.PitchMultiplier, Case.PitchMultiplier + Case.Variation);
	EXPECT_EQ(Sound.VolumeMultiplier, 0.7f);
	EXPECT_EQ(Sound.StartTime, 0.0f);
	// The mesh is the actor's root, so its location is the actor's spawn point.
	EXPECT_EQ(Sound.Location, FVector(100.0f, -20.0f, 30.0f));
	const UAudioComponent* Component = Sound.Component.Get();
	// Asserted in both directions: a component without bFollow is as wrong as a missing one with
	// it.
	ASSERT_EQ(Component != nullptr, Case.bFollow) << "only a following sound has a component";
	if (Component)
	{
		EXPECT_EQ(Component->GetAttachParent(), Actor->Mesh.Get());
		EXPECT_EQ(Component->GetAttachSocketName(), FName(TEXT("Muzzle")));
		EXPECT_NE(Component->GetOwner(), Actor) << "the sound plays on when the mesh goes";
	}
}

INSTANTIATE_TEST_SUITE_P(Framework, AnimNotifyPlaySoundRandomPitchTest, ::testing::ValuesIn(NotifyCases),
                         [](const ::testing::TestParamInfo<FNotifyCase>& Info) { return Info.param.Name; });

/*
 * Drives an animation instance through its mesh component and checks what comes back out. The
 * fixture registers a mesh on a spawned actor, lets the mesh make a recording instance and binds a
 * listener to the instance's montage end event. Tests then start montages, slot animations or
 * single animations, step the world, and compare positions and recorded calls with times worked
 * out from length and rate. Nothing advances between steps, so checks made right after a call see
 * its immediate effect.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "Animation/AnimSequence.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "RecorderTestWorld.h"

// Counts the engine's calls into the animation instance.
class URecorderAnimInstance : public UAnimInstance
{
	DECLARE_CLASS_BODY(URecorderAnimInstance, UAnimInstance)

public:
	// Delegates with the current object initializer, so both constructors reach the base class by
	// the same path.
	URecorderAnimInstance() : URecorderAnimInstance(*FObjectInitializer::GetCurrent()) {}
	explicit URecorderAnimInstance(const FObjectInitializer& Initializer) : Super(Initializer) {}

	void NativeInitializeAnimation() override { ++Initializations; }
	void NativeUpdateAnimation(float DeltaSeconds) override
	{
		++Updates;
		UpdatedSeconds += DeltaSeconds;
		// Sampled inside the update itself, so a test can tell what the instance saw during that
		// frame and not just what holds after the step.
		bMontagePlayingAtLastUpdate = IsAnyMontagePlaying();
	}

	int32 Initializations = 0;
	int32 Updates = 0;
	float UpdatedSeconds = 0.0f;
	bool bMontagePlayingAtLastUpdate = false;
};

// Keeps the montage ends an instance raised.
class URecorderMontageListener : public UObject
{
	DECLARE_CLASS_BODY(URecorderMontageListener, UObject)

public:
	// Appends in the order of the calls, which lets a test check the sequence of ends as well as
	// their interrupted flags.
	void HandleMontageEnded(UAnimMontage* Montage, bool bInterrupted) { Ended.Add({Montage, bInterrupted}); }

	TArray<TPair<UAnimMontage*, bool>> Ended;
};

// Notes every time it is raised, with the mesh and the animation it was raised for, and the world time.
class URecorderAnimNotify : public UAnimNotify
{
	DECLARE_CLASS_BODY(URecorderAnimNotify, UAnimNotify)

public:
	struct FRaised
	{
		USkeletalMeshComponent* MeshComp;
		UAnimSequenceBase* Animation;
		float WorldTime;
	};

	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override
	{
		// Recorded before any stop below, so a notify that ends its own montage still leaves an
		// entry.
		Raised.Add(FRaised{MeshComp, Animation, MeshComp->GetWorld()->GetTimeSeconds()});
		if (bStopsMontages)
		{
			// Stops playback from inside the notify, while the instance is still working through
			// the frame that raised it. The blend time is zero.
			MeshComp->GetAnimInstance()->StopAllMontages(0.0f);
		}
	}

	TArray<FRaised> Raised;
	bool bStopsMontages = false;
};

IMPLEMENT_CLASS(URecorderAnimInstance, "/Script/EngineTests")
IMPLEMENT_CLASS(URecorderAnimNotify, "/Script/EngineTests")
IMPLEMENT_CLASS(URecorderMontageListener, "/Script/EngineTests")

namespace
{
class AnimInstanceTest : public RecorderTestWorld
{
protected:
	void SetUp() override
	{
		RecorderTestWorld::SetUp();
		// The spawned actor is the mesh's outer and so its owner, which the test of GetOwningActor
		// relies on.
		Mesh = NewObject<USkeletalMeshComponent>(SpawnTestActor());
		Mesh->RegisterComponent();
		Mesh->SetAnimInstanceClass(URecorderAnimInstance::StaticClass());
		Anim = Cast<URecorderAnimInstance>(Mesh->GetAnimInstance());
		// A fatal failure here makes the test framework skip the test body, so tests can use Anim
		// without checking it again.
		ASSERT_NE(Anim, nullptr);
		Listener = NewObject<URecorderMontageListener>();
		Anim->OnMontageEnded.AddDynamic(Listener, &URecorderMontageListener::HandleMontageEnded);
	}

	// RateScale belongs to the montage and multiplies with the rate given at play time: 2 s at
	// scale 0.5 and rate 1 lasts 4 s.
	UAnimMontage* MakeMontage(float Length, FName Slot = TEXT("DefaultSlot"), float RateScale = 1.0f)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>();
		Montage->SequenceLength = Length;
		Montage->SlotName = Slot;
		Montage->RateScale = RateScale;
		return Montage;
	}
	UAnimSequence* MakeSequence(float Length)
	{
		UAnimSequence* Sequence = NewObject<UAnimSequence>();
		Sequence->SequenceLength = Length;
		return Sequence;
	}

	USkeletalMeshComponent* Mesh = nullptr;
	URecorderAnimInstance* Anim = nullptr;
	URecorderMontageListener* Listener = nullptr;
};

TEST_F(AnimInstanceTest, MeshMakesTheInstanceAndUpdatesItEveryTick)
{
	EXPECT_EQ(Anim->Initializations, 1);
	EXPECT_EQ(Anim->GetOwningComponent(), Mesh);
	EXPECT_EQ(Anim->GetOwningActor(), Mesh->GetOwner());
	EXPECT_EQ(Anim->TryGetPawnOwner(), nullptr);
	// Thirty frames are expected to add up to 0.5 s, so a frame is 1/60 s.
	StepFrames(30);
	EXPECT_EQ(Anim->Updates, 30);
	EXPECT_NEAR(Anim->UpdatedSeconds, 0.5f, 1e-4f);

	// Setting the same class again keeps the instance, and a new skeletal mesh initialises that
	// same instance a second time. A class that is not an animation instance leaves the mesh with
	// none and invalidates the old one.
	Mesh->SetAnimInstanceClass(URecorderAnimInstance::StaticClass());
	EXPECT_EQ(Mesh->GetAnimInstance(), Anim);
	Mesh->SetSkeletalMesh(NewObject<USkeletalMesh>());
	EXPECT_EQ(Anim->Initializations, 2);
	Mesh->SetAnimInstanceClass(USkeletalMesh::StaticClass());
	EXPECT_EQ(Mesh->GetAnimInstance(), nullptr);
	EXPECT_FALSE(IsValid(Anim));
}

TEST_F(AnimInstanceTest, MontagePlayReturnsItsLengthAtTheRate)
{
	struct FPlayCase
	{
		float Length;
		float RateScale;
		float PlayRate;
		EMontagePlayReturnType ReturnType;
		float StartAt;
		float Expected;
		bool bPlays;
	};
	// MontageLength gives the whole length over the combined rate and ignores the start: 2 / 2 = 1
	// even when starting at 0.5. Duration gives what is left to play: (2 - 0.5) / 2 = 0.75. A zero
	// or negative rate returns 0 and starts nothing.
	const FPlayCase Cases[] = {
	    {2.0f, 1.0f, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, 2.0f, true},
	    {2.0f, 1.0f, 2.0f, EMontagePlayReturnType::MontageLength, 0.5f, 1.0f, true},
	    {2.0f, 0.5f, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, 4.0f, true},
	    {2.0f, 1.0f, 2.0f, EMontagePlayReturnType::Duration, 0.5f, 0.75f, true},
	    {2.0f, 1.0f, 0.0f, EMontagePlayReturnType::MontageLength, 0.0f, 0.0f, false},
	    {2.0f, 1.0f, -1.0f, EMontagePlayReturnType::MontageLength, 0.0f, 0.0f, false},
	};
	for (const FPlayCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "length " << Case.Length << " rate scale " << Case.RateScale << " rate "
		                                << Case.PlayRate << " start " << Case.StartAt);
		UAnimMontage* Montage = MakeMontage(Case.Length, TEXT("DefaultSlot"), Case.RateScale);
		// The cases share one instance and slot, so each montage is new and is asked about by
		// pointer; one left playing by an earlier case cannot satisfy the check.
		EXPECT_FLOAT_EQ(Anim->Montage_Play(Montage, Case.PlayRate, Case.ReturnType, Case.StartAt), Case.Expected);
		EXPECT_EQ(Anim->Montage_IsPlaying(Montage), Case.bPlays);
	}
	EXPECT_FLOAT_EQ(Anim->Montage_Play(nullptr), 0.0f);
}

TEST_F(AnimInstanceTest, MontageEndsAfterItsLengthAtTheRate)
{
	UAnimMontage* Montage = MakeMontage(1.0f);
	Anim->Montage_Play(Montage, 2.0f);
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), Montage);
	EXPECT_FLOAT_EQ(Anim->Montage_GetPlayRate(Montage), 2.0f);
	// 0.4 s at rate 2 reaches position 0.8. The next 0.2 s would reach 1.2, past the length of 1,
	// so the montage ends by itself and is reported as not interrupted.
	StepSeconds(0.4f);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Montage));
	EXPECT_NEAR(Anim->Montage_GetPosition(Montage), 0.8f, 1e-3f);
	StepSeconds(0.2f);
	EXPECT_FALSE(Anim->Montage_IsPlaying(Montage));
	EXPECT_FALSE(Anim->bMontagePlayingAtLastUpdate);
	EXPECT_EQ(Listener->Ended, (TArray<TPair<UAnimMontage*, bool>>{{Montage, false}}));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), nullptr);
	EXPECT_FLOAT_EQ(Anim->Montage_GetPlayRate(Montage), 0.0f);
}

TEST_F(AnimInstanceTest, NewRateAppliesToTheRestOfTheMontage)
{
	UAnimMontage* Montage = MakeMontage(1.0f);
	Anim->Montage_Play(Montage);
	// Half the montage is played at rate 1. The other half at rate 0.5 takes a full second, so the
	// end falls at 1.5 s: still playing at 1.4 s, over at 1.6 s.
	StepSeconds(0.5f);
	Anim->Montage_SetPlayRate(Montage, 0.5f);
	StepSeconds(0.9f);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Montage));
	StepSeconds(0.2f);
	EXPECT_FALSE(Anim->Montage_IsPlaying(Montage));
}

TEST_F(AnimInstanceTest, PlayingInterruptsTheSameSlotOrEverything)
{
	UAnimMontage* First = MakeMontage(5.0f);
	UAnimMontage* Second = MakeMontage(5.0f);
	UAnimMontage* Upper = MakeMontage(5.0f, TEXT("UpperBody"));
	Anim->Montage_Play(First);
	// The last argument turns off stopping all montages. Upper therefore joins First, and Second
	// replaces First alone because those two share a slot.
	Anim->Montage_Play(Upper, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, false);
	Anim->Montage_Play(Second, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, false);
	EXPECT_FALSE(Anim->Montage_IsPlaying(First));
	EXPECT_TRUE(Anim->Montage_IsPlaying(Upper));
	EXPECT_EQ(Anim->GetCurrentActiveMontage(), Second);

	Anim->Montage_Stop(0.25f, Upper);
	// A null montage asks whether any montage is playing; Second still is.
	EXPECT_TRUE(Anim->Montage_IsPlaying(nullptr));
	Anim->Montage_Play(First);
	EXPECT_FALSE(Anim->Montage_IsPlaying(Second));
	Anim->Montage_Stop(0.0f);
	EXPECT_FALSE(Anim->Montage_IsPlaying(nullptr));
	// No frame is stepped in this test, so the ends are raised during the calls themselves, even
	// for the stop with a 0.25 s blend. First appears twice because it was played twice.
	EXPECT_EQ(Listener->Ended,
	          (TArray<TPair<UAnimMontage*, bool>>{{First, true}, {Upper, true}, {Second, true}, {First, true}}));
}

TEST_F(AnimInstanceTest, SlotAnimationPlaysThroughAMontageMadeForIt)
{
	UAnimSequence* Sequence = MakeSequence(0.5f);
	// Two loops of a 0.5 s sequence give the made montage a length of 1 s, so it still plays at
	// 0.9 s and has ended at 1.1 s.
	UAnimMontage* Montage = Anim->PlaySlotAnimationAsDynamicMontage(Sequence, TEXT("DefaultSlot"), 0.0f, 0.0f, 1.0f, 2);
	ASSERT_NE(Montage, nullptr);
	EXPECT_TRUE(Montage->IsDynamicMontage());
	EXPECT_FLOAT_EQ(Montage->GetPlayLength(), 1.0f);
	EXPECT_TRUE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("DefaultSlot")));
	EXPECT_FALSE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("UpperBody")));
	StepSeconds(0.9f);
	EXPECT_TRUE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("DefaultSlot")));
	StepSeconds(0.2f);
	EXPECT_FALSE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("DefaultSlot")));
	ASSERT_EQ(Listener->Ended.Num(), 1);
	EXPECT_FALSE(Listener->Ended[0].Value);
	// The instance lets go of the montage it made once it ends.
	EXPECT_FALSE(IsValid(Montage));

	// A montage as the source, a zero play rate and a null animation are each refused with a null
	// result.
	EXPECT_EQ(Anim->PlaySlotAnimationAsDynamicMontage(MakeMontage(1.0f), TEXT("DefaultSlot")), nullptr);
	EXPECT_EQ(Anim->PlaySlotAnimationAsDynamicMontage(Sequence, TEXT("DefaultSlot"), 0.0f, 0.0f, 0.0f), nullptr);
	EXPECT_EQ(Anim->PlaySlotAnimationAsDynamicMontage(nullptr, TEXT("DefaultSlot")), nullptr);
}

TEST_F(AnimInstanceTest, StoppingASlotLeavesOtherMontages)
{
	UAnimSequence* Sequence = MakeSequence(5.0f);
	UAnimMontage* Upper = MakeMontage(5.0f, TEXT("UpperBody"));
	Anim->Montage_Play(Upper);
	// This play has no flag to spare the others, so it stops Upper although the slots differ.
	// Upper is then started again beside it.
	Anim->PlaySlotAnimationAsDynamicMontage(Sequence, TEXT("Arms"), 0.25f, 0.25f, 1.0f, 1, -1.0f, 0.0f);
	EXPECT_FALSE(Anim->Montage_IsPlaying(Upper));
	Anim->Montage_Play(Upper, 1.0f, EMontagePlayReturnType::MontageLength, 0.0f, false);
	// Naming a slot ends just slot animations. Upper was started by Montage_Play and goes on,
	// although its slot has this name.
	Anim->StopSlotAnimation(0.25f, TEXT("UpperBody"));
	EXPECT_TRUE(Anim->Montage_IsPlaying(Upper));
	Anim->StopSlotAnimation(0.25f, TEXT("Arms"));
	EXPECT_FALSE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("Arms")));
	EXPECT_TRUE(Anim->Montage_IsPlaying(Upper));
	// Without a slot name the call also ends Upper, which the named calls left alone.
	Anim->StopSlotAnimation();
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());
}

TEST_F(AnimInstanceTest, SingleAnimationPlaysOnceOrLoops)
{
	UAnimSequence* Sequence = MakeSequence(1.0f);
	Mesh->PlayAnimation(Sequence, false);
	Mesh->SetPlayRate(2.0f);
	// 0.4 s at rate 2 gives position 0.8. After 0.2 s more the position is held at the length,
	// 1.0, and does not run on to 1.2.
	StepSeconds(0.4f);
	EXPECT_TRUE(Mesh->IsPlaying());
	EXPECT_NEAR(Mesh->GetPosition(), 0.8f, 1e-3f);
	StepSeconds(0.2f);
	EXPECT_FALSE(Mesh->IsPlaying());
	EXPECT_FLOAT_EQ(Mesh->GetPosition(), 1.0f);

	Mesh->PlayAnimation(Sequence, true);
	// The rate of 2 set above still holds after the new play: 0.75 s covers 1.5 s of the sequence,
	// which wraps round to 0.5.
	StepSeconds(0.75f);
	EXPECT_TRUE(Mesh->IsPlaying());
	EXPECT_NEAR(Mesh->GetPosition(), 0.5f, 1e-3f);
}
} // namespace

TEST_F(AnimInstanceTest, NotifiesAreRaisedAsPlaybackPassesThemOnEveryLoop)
{
	UAnimSequence* Sequence = MakeSequence(1.0f);
	URecorderAnimNotify* AtStart = NewObject<URecorderAnimNotify>();
	URecorderAnimNotify* Midway = NewObject<URecorderAnimNotify>();
	URecorderAnimNotify* PastTheEnd = NewObject<URecorderAnimNotify>();
	// The mark at 1.5 lies past the 1 s sequence but within the 2 s of the looped montage. It must
	// not be taken for a point in the second loop.
	Sequence->Notifies = {{0.0f, AtStart}, {0.5f, Midway}, {1.5f, PastTheEnd}};
	UAnimMontage* Montage = Anim->PlaySlotAnimationAsDynamicMontage(Sequence, TEXT("DefaultSlot"), 0.0f, 0.0f, 2.0f, 2);
	ASSERT_NE(Montage, nullptr);

	StepSeconds(1.5f);

	// Fatal checks, because the entries are indexed below.
	ASSERT_EQ(AtStart->Raised.Num(), 2) << "once per loop";
	ASSERT_EQ(Midway->Raised.Num(), 2);
	EXPECT_TRUE(PastTheEnd->Raised.IsEmpty()) << "a notify past its animation's end is never reached";
	EXPECT_EQ(AtStart->Raised[0].MeshComp, Mesh);
	EXPECT_EQ(AtStart->Raised[0].Animation, Sequence);
	// At twice the rate, the second loop starts half a second in and its midway mark comes at 0.75 s.
	EXPECT_NEAR(AtStart->Raised[1].WorldTime, 0.5f, FrameStep + 1.0e-4f);
	// A notify is raised on the frame that passes its mark, so the time may be off by up to a
	// frame.
	EXPECT_NEAR(Midway->Raised[1].WorldTime, 0.75f, FrameStep + 1.0e-4f);
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());
}

TEST_F(AnimInstanceTest, NotifyThatStopsItsMontageEndsThePlayback)
{
	UAnimMontage* Montage = MakeMontage(1.0f);
	URecorderAnimNotify* Stopper = NewObject<URecorderAnimNotify>();
	Stopper->bStopsMontages = true;
	URecorderAnimNotify* Later = NewObject<URecorderAnimNotify>();
	// These notifies sit on the montage itself, so they are raised with the montage as their
	// animation. Stopper ends playback at 0.2 s and the mark at 0.6 s is not reached.
	Montage->Notifies = {{0.2f, Stopper}, {0.6f, Later}};
	Anim->Montage_Play(Montage);

	StepSeconds(1.0f);

	EXPECT_EQ(Stopper->Raised.Num(), 1);
	EXPECT_EQ(Stopper->Raised[0].Animation, Montage);
	EXPECT_TRUE(Later->Raised.IsEmpty());
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());
}

/*
 * Runs montages as plain clocks: each entry of MontageInstances holds a position that
 * UpdateAnimation moves on, raising the notifies it passes and then ending whatever ran off either
 * end. Montages end in two steps: TakeMontagesWhere first removes the entries, then EndMontages
 * broadcasts, so a handler that starts or stops montages works on a list that is already up to
 * date. New entries are appended, which makes the last one the current montage.
 */
#include "Animation/AnimInstance.h"

#include "Animation/AnimMontage.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UAnimInstance, "/Script/Engine")

UAnimInstance::UAnimInstance() : UAnimInstance(*FObjectInitializer::GetCurrent()) {}

UAnimInstance::UAnimInstance(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UAnimInstance::NativeUpdateAnimation(float) {}

void UAnimInstance::InitializeAnimation()
{
	// Starting over ends what played before.
	StopAllMontages(0.0f);
	NativeInitializeAnimation();
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds)
{
	// Montages advance first, so the native update sees this frame's montage state.
	AdvanceMontages(DeltaSeconds);
	NativeUpdateAnimation(DeltaSeconds);
}

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType,
                                  float InTimeToStartMontageAt, bool bStopAllMontages)
{
	// A null montage counts as a rate of 0, so it leaves by the same return, before anything is
	// interrupted.
	const float EffectiveRate = MontageToPlay ? InPlayRate * MontageToPlay->RateScale : 0.0f;
	if (EffectiveRate <= 0.0f)
	{
		return 0.0f;
	}
	const FName SlotName = MontageToPlay->SlotName;
	// Taken before the new entry is added, because that entry would match its own slot. Playing a
	// montage again therefore restarts it rather than doubling it. Entries whose montage has gone
	// are swept out too.
	const TArray<FAnimMontageInstance> Interrupted =
	    TakeMontagesWhere([bStopAllMontages, SlotName](const FAnimMontageInstance& Instance)
	                      { return bStopAllMontages || !Instance.Montage || Instance.Montage->SlotName == SlotName; });
	const float PlayLength = MontageToPlay->GetPlayLength();
	const float StartPosition = FMath::Clamp(InTimeToStartMontageAt, 0.0f, PlayLength);
	// Added before the interrupted ones end, so EndMontages sees a restarted dynamic montage as
	// playing and does not release it. The rate is stored without RateScale, which AdvanceMontages
	// multiplies in itself.
	MontageInstances.Add(FAnimMontageInstance{MontageToPlay, StartPosition, InPlayRate});
	EndMontages(Interrupted, true);
	OnMontageStarted.Broadcast(MontageToPlay);
	const float PlayedLength =
	    ReturnValueType == EMontagePlayReturnType::MontageLength ? PlayLength : PlayLength - StartPosition;
	// A 4 second montage started at 1 with an effective rate of 2 returns 2 seconds for
	// MontageLength and 1.5 for Duration.
	return PlayedLength / EffectiveRate;
}

void UAnimInstance::Montage_Stop(float, const UAnimMontage* Montage)
{
	// Stopped montages are reported as interrupted, unlike those that run out in AdvanceMontages.
	EndMontages(TakeMontagesWhere([Montage](const FAnimMontageInstance& Instance)
	                              { return !Montage || Instance.Montage.Get() == Montage; }),
	            true);
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	return Montage ? FindMontageInstance(Montage) != nullptr : IsAnyMontagePlaying();
}

float UAnimInstance::Montage_GetPlayRate(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = FindMontageInstance(Montage ? Montage : GetCurrentActiveMontage());
	return Instance ? Instance->PlayRate : 0.0f;
}

void UAnimInstance::Montage_SetPlayRate(const UAnimMontage* Montage, float NewPlayRate)
{
	for (FAnimMontageInstance& Instance : MontageInstances)
	{
		if (!Montage || Instance.Montage.Get() == Montage)
		{
			// Unlike Montage_Play this takes any rate: 0 holds the montage where it is, and a
			// negative one, with a positive RateScale, runs it back until it ends below 0.
			Instance.PlayRate = NewPlayRate;
		}
	}
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = FindMontageInstance(Montage ? Montage : GetCurrentActiveMontage());
	return Instance ? Instance->Position : 0.0f;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	// Searched from the back because entries are appended; one whose montage has gone is passed
	// over.
	for (int32 Index = MontageInstances.Num() - 1; Index >= 0; --Index)
	{
		if (UAnimMontage* Montage = MontageInstances[Index].Montage.Get())
		{
			return Montage;
		}
	}
	return nullptr;
}

UAnimMontage* UAnimInstance::PlaySlotAnimationAsDynamicMontage(UAnimSequenceBase* Asset, FName SlotNodeName,
                                                               float BlendInTime, float BlendOutTime, float InPlayRate,
                                                               int32 LoopCount, float BlendOutTriggerTime,
                                                               float InTimeToStartMontageAt)
{
	// The rate is tested here as well, so no montage object is made that Montage_Play would then
	// refuse.
	if (!Asset || Asset->IsA<UAnimMontage>() || InPlayRate * Asset->RateScale <= 0.0f)
	{
		return nullptr;
	}
	UAnimMontage* Montage = NewObject<UAnimMontage>(this);
	Montage->bIsDynamic = true;
	Montage->SlotName = SlotNodeName;
	Montage->SlotAnimation = Asset;
	// Looping is just a longer montage: a 2 second asset with a LoopCount of 3 gives 6 seconds,
	// and RaiseNotifies works the loops out again from the asset's length. Counts below 1 play
	// once.
	Montage->SequenceLength = Asset->GetPlayLength() * static_cast<float>(FMath::Max(LoopCount, 1));
	// Copied because playback reads the montage's RateScale, not that of the sequence inside it.
	Montage->RateScale = Asset->RateScale;
	Montage->BlendInTime = BlendInTime;
	Montage->BlendOutTime = BlendOutTime;
	Montage->BlendOutTriggerTime = BlendOutTriggerTime;
	// bStopAllMontages keeps its default of true here, so montages on other slots are interrupted
	// too.
	Montage_Play(Montage, InPlayRate, EMontagePlayReturnType::MontageLength, InTimeToStartMontageAt);
	return Montage;
}

void UAnimInstance::StopSlotAnimation(float InBlendOutTime, FName SlotNodeName)
{
	if (SlotNodeName == NAME_None)
	{
		Montage_Stop(InBlendOutTime);
		return;
	}
	// With a slot name only dynamic montages are stopped; an authored montage on the same slot
	// plays on.
	EndMontages(TakeMontagesWhere(
	                [SlotNodeName](const FAnimMontageInstance& Instance) {
		                return Instance.Montage && Instance.Montage->IsDynamicMontage() &&
		                       Instance.Montage->SlotName == SlotNodeName;
	                }),
	            true);
}

bool UAnimInstance::IsPlayingSlotAnimation(const UAnimSequenceBase* Asset, FName SlotNodeName) const
{
	return MontageInstances.ContainsByPredicate(
	    [Asset, SlotNodeName](const FAnimMontageInstance& Instance)
	    {
		    const UAnimMontage* Montage = Instance.Montage.Get();
		    return Montage && Montage->IsDynamicMontage() && Montage->SlotAnimation.Get() == Asset &&
		           Montage->SlotName == SlotNodeName;
	    });
}

APawn* UAnimInstance::TryGetPawnOwner() const
{
	return Cast<APawn>(GetOwningActor());
}

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	// Ownership is read from the outer chain, so an instance created outside a mesh component has
	// no component, actor or pawn.
	return GetTypedOuter<USkeletalMeshComponent>();
}

AActor* UAnimInstance::GetOwningActor() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetOwner() : nullptr;
}

const FAnimMontageInstance* UAnimInstance::FindMontageInstance(const UAnimMontage* Montage) const
{
	if (!Montage)
	{
		return nullptr;
	}
	return MontageInstances.FindByPredicate([Montage](const FAnimMontageInstance& Instance)
	                                        { return Instance.Montage.Get() == Montage; });
}

template <typename PredicateType> TArray<FAnimMontageInstance> UAnimInstance::TakeMontagesWhere(PredicateType Predicate)
{
	// The predicate goes over the list twice and must answer the same both times; otherwise an
	// entry could be dropped without its end being raised, or be ended while it stays in the list.
	TArray<FAnimMontageInstance> Taken = MontageInstances.FilterByPredicate(Predicate);
	MontageInstances.RemoveAll(Predicate);
	return Taken;
}

void UAnimInstance::EndMontages(const TArray<FAnimMontageInstance>& Ended, bool bInterrupted)
{
	for (const FAnimMontageInstance& Instance : Ended)
	{
		UAnimMontage* Montage = Instance.Montage.Get();
		if (!Montage)
		{
			continue;
		}
		OnMontageEnded.Broadcast(Montage, bInterrupted);
		// Asked only after the broadcast, since a handler may have played this same montage again.
		if (Montage->IsDynamicMontage() && !Montage_IsPlaying(Montage))
		{
			Montage->MarkPendingKill();
		}
	}
}

namespace
{
// A notify fires once as playback passes its time, either way: the span is half open, so a notify at the start of
// the animation fires on the first update.
void RaiseNotifiesBetween(const UAnimSequenceBase& Sequence, float Offset, float Low, float High,
                          USkeletalMeshComponent* MeshComp)
{
	for (const FAnimNotifyEvent& Event : Sequence.Notifies)
	{
		// Offset shifts a time from the sequence's clock to the montage's: an event at 0.5 in the
		// third loop of a 2 second sequence has offset 4 and time 4.5.
		const float Time = Offset + Event.TriggerTime;
		// Successive updates share a boundary, and leaving High out keeps it from firing twice:
		// with spans 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the second only.
		if (Event.Notify && Time >= Low && Time < High)
		{
			Event.Notify->Notify(MeshComp, const_cast<UAnimSequenceBase*>(&Sequence));
		}
	}
}

// The stretch one montage covered in one update; From is the larger when it ran backwards. The
// pointer is weak because a notify raised for an earlier span may release this montage.
struct FPassedSpan
{
	TWeakObjectPtr<UAnimMontage> Montage;
	float From = 0.0f;
	float To = 0.0f;
};
} // namespace

void UAnimInstance::AdvanceMontages(float DeltaSeconds)
{
	TArray<FPassedSpan> Passed;
	for (FAnimMontageInstance& Instance : MontageInstances)
	{
		if (Instance.Montage)
		{
			const float From = Instance.Position;
			// In 0.1 seconds a play rate of 2 and a RateScale of 0.5 move the position by 0.1. It
			// may overshoot either end; RaiseNotifies clamps the span and the check below ends the
			// montage.
			Instance.Position += DeltaSeconds * Instance.PlayRate * Instance.Montage->RateScale;
			Passed.Add(FPassedSpan{Instance.Montage.Get(), From, Instance.Position});
		}
	}
	// A notify may start or stop montages, so the spans are taken before any is raised.
	for (const FPassedSpan& Span : Passed)
	{
		if (UAnimMontage* Montage = Span.Montage.Get())
		{
			RaiseNotifies(*Montage, Span.From, Span.To);
		}
	}
	// A montage ends at either end of its length, whichever way it runs.
	EndMontages(TakeMontagesWhere(
	                [](const FAnimMontageInstance& Instance) {
		                // Position 0 still counts as inside, so a montage that a notify has just
		                // started at 0 stays, unless its length is 0.
		                return !Instance.Montage || Instance.Position >= Instance.Montage->GetPlayLength() ||
		                       Instance.Position < 0.0f;
	                }),
	            false);
}

void UAnimInstance::RaiseNotifies(UAnimMontage& Montage, float FromPosition, float ToPosition) const
{
	// Puts the span in rising order and cuts it to the montage: going from 3.8 to 4.3 in a 4
	// second montage leaves 3.8 to 4.
	const float Low = FMath::Max(FMath::Min(FromPosition, ToPosition), 0.0f);
	const float High = FMath::Min(FMath::Max(FromPosition, ToPosition), Montage.GetPlayLength());
	USkeletalMeshComponent* MeshComp = GetOwningComponent();
	RaiseNotifiesBetween(Montage, 0.0f, Low, High, MeshComp);
	const UAnimSequenceBase* SlotAnimation = Montage.SlotAnimation.Get();
	const float LoopLength = SlotAnimation ? SlotAnimation->GetPlayLength() : 0.0f;
	// A loop length of 0 would divide by zero below and keep the loop's offset from ever reaching
	// High.
	if (LoopLength <= 0.0f || Low >= High)
	{
		return;
	}
	// Starts in the loop that holds Low. For a span of 3.5 to 4.5 over a 2 second sequence, Loop
	// runs through 1 and 2, at offsets 2 and 4, and stops at offset 6.
	for (int32 Loop = FMath::FloorToInt(Low / LoopLength); static_cast<float>(Loop) * LoopLength < High; ++Loop)
	{
		RaiseNotifiesBetween(*SlotAnimation, static_cast<float>(Loop) * LoopLength, Low, High, MeshComp);
	}
}

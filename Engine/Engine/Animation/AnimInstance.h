#pragma once

#include "CoreUObject.h"

class AActor;
class APawn;
class UAnimMontage;
class UAnimSequenceBase;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMontageStartedMCDelegate, UAnimMontage*, Montage);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageEndedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);

enum class EMontagePlayReturnType : uint8
{
	// The montage's whole length at the play rate.
	MontageLength,
	// What is left of it from the start position, at the play rate.
	Duration
};

// A montage that plays on an instance: its position and the rate asked for.
struct FAnimMontageInstance
{
	TObjectPtr<UAnimMontage> Montage;
	float Position = 0.0f;
	float PlayRate = 1.0f;
};

// The animation logic of a skeletal mesh component, which owns it and updates it every tick. Poses are not
// evaluated: montages run on a clock of the mesh's ticks (world time), by their length and rate, and end on their
// own. Blends are not simulated, so a stopped montage ends at once.
class UAnimInstance : public UObject
{
	DECLARE_CLASS_BODY(UAnimInstance, UObject)

public:
	UAnimInstance();
	explicit UAnimInstance(const FObjectInitializer& Initializer);

	virtual void NativeInitializeAnimation() {}
	virtual void NativeUpdateAnimation(float DeltaSeconds);

	// The owning mesh's side: when the instance is made or starts over (its montages end), and on every tick.
	void InitializeAnimation();
	void UpdateAnimation(float DeltaSeconds);

	// Plays from InTimeToStartMontageAt, interrupting the montages of its slot (all of them with bStopAllMontages);
	// returns the time it takes at the rate, or 0 when nothing plays (no montage, a rate of 0 or less).
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.0f,
	                   EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength,
	                   float InTimeToStartMontageAt = 0.0f, bool bStopAllMontages = true);
	// Without a montage every montage stops.
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);
	void StopAllMontages(float BlendOut) { Montage_Stop(BlendOut); }
	// Without a montage: whether any plays.
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;
	bool IsAnyMontagePlaying() const { return !MontageInstances.IsEmpty(); }
	// 0 for a montage that does not play; without a montage, the current active one's.
	float Montage_GetPlayRate(const UAnimMontage* Montage) const;
	// Without a montage every playing montage changes rate.
	void Montage_SetPlayRate(const UAnimMontage* Montage, float NewPlayRate = 1.0f);
	float Montage_GetPosition(const UAnimMontage* Montage) const;
	// The montage started last of those playing.
	UAnimMontage* GetCurrentActiveMontage() const;

	// Plays a sequence on a slot through a montage made for it, LoopCount times over; null for no sequence, a
	// montage (play that with Montage_Play) or a rate of 0 or less.
	UAnimMontage* PlaySlotAnimationAsDynamicMontage(UAnimSequenceBase* Asset, FName SlotNodeName,
	                                                float BlendInTime = 0.25f, float BlendOutTime = 0.25f,
	                                                float InPlayRate = 1.0f, int32 LoopCount = 1,
	                                                float BlendOutTriggerTime = -1.0f,
	                                                float InTimeToStartMontageAt = 0.0f);
	// Stops the slot animations of a slot; without a slot name, every montage.
	void StopSlotAnimation(float InBlendOutTime = 0.25f, FName SlotNodeName = NAME_None);
	bool IsPlayingSlotAnimation(const UAnimSequenceBase* Asset, FName SlotNodeName) const;

	APawn* TryGetPawnOwner() const;
	USkeletalMeshComponent* GetOwningComponent() const;
	AActor* GetOwningActor() const;

	FOnMontageStartedMCDelegate OnMontageStarted;
	FOnMontageEndedMCDelegate OnMontageEnded;

private:
	const FAnimMontageInstance* FindMontageInstance(const UAnimMontage* Montage) const;
	// Takes the montages the predicate picks off the instance; their end is raised by EndMontages.
	template <typename PredicateType> TArray<FAnimMontageInstance> TakeMontagesWhere(PredicateType Predicate);
	// Raises the end of each montage and releases the dynamic ones that did not start again.
	void EndMontages(const TArray<FAnimMontageInstance>& Ended, bool bInterrupted);
	void AdvanceMontages(float DeltaSeconds);
	// Raises the notifies a montage passed between two positions: its own, and those of the sequence it plays on
	// its slot, on every loop of it.
	void RaiseNotifies(UAnimMontage& Montage, float FromPosition, float ToPosition) const;

	TArray<FAnimMontageInstance> MontageInstances;
};

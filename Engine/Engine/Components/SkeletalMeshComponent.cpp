/*
 * Advances two independent things each tick: the position of a singly played asset, then the
 * animation instance. InitAnim makes the instance on registration or on a class change, and
 * unregistering discards it while AnimClass stays, so registering again makes a new one. A mesh
 * change at most restarts the instance.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimSequenceBase.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(USkeletalMeshComponent, "/Script/Engine")

USkeletalMeshComponent::USkeletalMeshComponent() : USkeletalMeshComponent(*FObjectInitializer::GetCurrent()) {}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	if (SkeletalMesh.Get() == NewMesh)
	{
		return;
	}
	// Set before the change is announced, because the material and socket getters read it.
	SkeletalMesh = NewMesh;
	OnMeshAssetChanged();
	if (bReinitPose && AnimScriptInstance)
	{
		AnimScriptInstance->InitializeAnimation();
	}
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	const TSubclassOf<UAnimInstance> NewAnimClass = NewClass;
	// The same class is a no-op only if its instance exists or there is no class; otherwise
	// creation is tried again.
	if (NewAnimClass == AnimClass && (AnimScriptInstance || !NewAnimClass))
	{
		return;
	}
	AnimClass = NewAnimClass;
	// InitAnim does nothing while an instance exists, so the old one must go first.
	ClearAnimScriptInstance();
	InitAnim();
}

void USkeletalMeshComponent::PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping)
{
	SingleAnimation = NewAnimToPlay;
	SingleAnimationPosition = 0.0f;
	bSingleAnimationLooping = bLooping;
	bSingleAnimationPlaying = NewAnimToPlay != nullptr;
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	InitAnim();
}

void USkeletalMeshComponent::OnUnregister()
{
	ClearAnimScriptInstance();
	Super::OnUnregister();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AdvanceSingleAnimation(DeltaTime);
	if (UAnimInstance* Instance = AnimScriptInstance.Get())
	{
		Instance->UpdateAnimation(DeltaTime);
	}
}

TArray<TPair<FName, UMaterialInterface*>> USkeletalMeshComponent::GetMeshMaterialSlots() const
{
	const USkeletalMesh* Mesh = SkeletalMesh.Get();
	return Mesh ? ToMaterialSlots(Mesh->Materials) : TArray<TPair<FName, UMaterialInterface*>>();
}

const TArray<FMeshSocket>* USkeletalMeshComponent::GetMeshSockets() const
{
	const USkeletalMesh* Mesh = SkeletalMesh.Get();
	// Points into the mesh's own array, so it must not be kept beyond a change of mesh.
	return Mesh ? &Mesh->Sockets : nullptr;
}

void USkeletalMeshComponent::InitAnim()
{
	// These checks let registration and class changes both call this in either order without
	// making a second instance.
	if (!AnimClass || AnimScriptInstance || !IsRegistered())
	{
		return;
	}
	AnimScriptInstance = NewObject<UAnimInstance>(this, AnimClass.Get());
	AnimScriptInstance->InitializeAnimation();
}

void USkeletalMeshComponent::ClearAnimScriptInstance()
{
	if (UAnimInstance* Instance = AnimScriptInstance.Get())
	{
		Instance->MarkPendingKill();
	}
	AnimScriptInstance = nullptr;
}

void USkeletalMeshComponent::AdvanceSingleAnimation(float DeltaTime)
{
	const UAnimationAsset* Animation = SingleAnimation.Get();
	if (!bSingleAnimationPlaying || !Animation)
	{
		return;
	}
	const UAnimSequenceBase* Sequence = Cast<const UAnimSequenceBase>(Animation);
	const float RateScale = Sequence ? Sequence->RateScale : 1.0f;
	const float Length = Animation->GetPlayLength();
	// A 0.1 second tick at play rate 2 and RateScale 0.5 advances by 0.1 seconds.
	SingleAnimationPosition += DeltaTime * SingleAnimationPlayRate * RateScale;
	if (bSingleAnimationLooping && Length > 0.0f)
	{
		// Fmod keeps the sign, hence the correction for reverse play: with a length of 2, 2.5
		// wraps to 0.5, while -0.5 stays negative and becomes 1.5.
		SingleAnimationPosition = FMath::Fmod(SingleAnimationPosition, Length);
		if (SingleAnimationPosition < 0.0f)
		{
			SingleAnimationPosition += Length;
		}
		return;
	}
	// Playback stops at whichever end it passes and holds there. An asset of zero length stops on
	// its first tick, even when looping.
	if (SingleAnimationPosition >= Length || SingleAnimationPosition < 0.0f)
	{
		SingleAnimationPosition = FMath::Clamp(SingleAnimationPosition, 0.0f, Length);
		bSingleAnimationPlaying = false;
	}
}

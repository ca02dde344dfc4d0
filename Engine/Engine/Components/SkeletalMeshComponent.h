#pragma once

#include "Components/MeshComponent.h"
#include "Templates/SubclassOf.h"

class UAnimationAsset;
class UAnimInstance;
class USkeletalMesh;

// Shows a skeletal mesh and runs its animation: the animation instance of AnimClass, updated every tick, or a
// single asset played by itself. Poses are not evaluated; sockets sit where the mesh places them.
class USkeletalMeshComponent : public UMeshComponent
{
	DECLARE_CLASS_BODY(USkeletalMeshComponent, UMeshComponent)

public:
	USkeletalMeshComponent();
	explicit USkeletalMeshComponent(const FObjectInitializer& Initializer);

	// The mesh's materials replace the overrides; with bReinitPose the animation instance starts over.
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMesh.Get(); }

	// Replaces the animation instance by one of the class (none for a class that is not an animation instance's),
	// made once the component is registered.
	void SetAnimInstanceClass(UClass* NewClass);
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance.Get(); }

	// Plays one asset by itself from its start, once or looping; the animation instance is left alone.
	void PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping);
	void Stop() { bSingleAnimationPlaying = false; }
	bool IsPlaying() const { return bSingleAnimationPlaying; }
	UAnimationAsset* GetSingleAnimation() const { return SingleAnimation.Get(); }
	float GetPosition() const { return SingleAnimationPosition; }
	void SetPlayRate(float Rate) { SingleAnimationPlayRate = Rate; }
	float GetPlayRate() const { return SingleAnimationPlayRate; }

	void OnRegister() override;
	void OnUnregister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UPROPERTY(EditAnywhere)
	TObjectPtr<USkeletalMesh> SkeletalMesh;
	UPROPERTY(EditAnywhere)
	TSubclassOf<UAnimInstance> AnimClass;
	TObjectPtr<UAnimInstance> AnimScriptInstance;

protected:
	TArray<TPair<FName, UMaterialInterface*>> GetMeshMaterialSlots() const override;
	const TArray<FMeshSocket>* GetMeshSockets() const override;

private:
	void InitAnim();
	void ClearAnimScriptInstance();
	void AdvanceSingleAnimation(float DeltaTime);

	TObjectPtr<UAnimationAsset> SingleAnimation;
	float SingleAnimationPosition = 0.0f;
	float SingleAnimationPlayRate = 1.0f;
	bool bSingleAnimationLooping = false;
	bool bSingleAnimationPlaying = false;
};

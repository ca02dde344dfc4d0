#pragma once

#include "CoreGlobals.h"
#include "CoreUObject.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/GunAnimInstance.h"
#include "Guns/GunModifier.h"
#include "Guns/KRAGProjectileMovementComponent.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class UGunComponent;
class UInputComponent;

// A bullet that remembers which actors it hurt, in order.
class AGunTestRecordingBullet : public ABP_PlainBullet
{
	DECLARE_CLASS_BODY(AGunTestRecordingBullet, ABP_PlainBullet)

public:
	void BP_OnHitDamagableActor(AActor* OtherActor, UPrimitiveComponent* OtherComp) override;

	TArray<TWeakObjectPtr<AActor>> HurtActors;
};

// A bullet left standing with a solid "Damagable" collider, so that another bullet may meet it.
class AGunTestTaggedBullet : public ABP_PlainBullet
{
	DECLARE_CLASS_BODY(AGunTestTaggedBullet, ABP_PlainBullet)

public:
	AGunTestTaggedBullet();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;

	float DamageTaken = 0.0f;
};

// A pawn holding a bare gun without a mesh, for what needs a player's pawn and controller.
class AGunTestPawn : public APawn
{
	DECLARE_CLASS_BODY(AGunTestPawn, APawn)

public:
	AGunTestPawn();

	TObjectPtr<UGunComponent> Gun;
};

// A modifier that counts what the gun did to it.
class UGunTestModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunTestModifier, UGunModifier)

public:
	void Apply(UGunComponent* Gun) override;
	void Reset(UGunComponent* Gun) override;
	void Tick(float DeltaTime) override;

	TWeakObjectPtr<UGunComponent> AppliedTo;
	int32 NumResets = 0;
	int32 NumTicks = 0;
	// Where this modifier's reset fell among all resets of the test.
	int32 ResetOrder = INDEX_NONE;
	static int32 NumResetsSoFar;
};

// A gun animation that notes what the gun told it, in order.
class UGunTestAnimInstance : public UGunAnimInstance
{
	DECLARE_CLASS_BODY(UGunTestAnimInstance, UGunAnimInstance)

public:
	void OnFire(float TimeUntilNextBullet) override;
	void OnReload(float ReloadTime) override;

	TArray<FString> Calls;
	// The gun's clip when the reload was announced.
	int32 LoadedAmmoAtReload = INDEX_NONE;
};

// One shot a gun reported: its bullets and the frame it fell in.
struct FRecordedShot
{
	TArray<TWeakObjectPtr<ABulletBase>> Bullets;
	int32 Frame = 0;
};

// The least world the gun and bullet cases need: a begun-play world stepped at the fixed frame step.
class GunTestWorld : public ::testing::Test
{
protected:
	static constexpr float FrameStep = 1.0f / 60.0f;

	void SetUp() override;
	void TearDown() override;

	void StepFrames(int32 Count);
	// Whole frames covering the seconds of world time asked for.
	void StepSeconds(float Seconds);
	int32 GetFrame() const { return Frame; }

	template <typename T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return World->SpawnActor<T>(T::StaticClass(), Location, Rotation);
	}
	AActor* Spawn(UClass* Class, const FVector& Location);
	// A projectile at a place and heading, flying at the speed asked for from its first frame.
	template <typename T> T* SpawnBullet(const FVector& Location, const FRotator& Rotation, float Speed)
	{
		return Cast<T>(SpawnBullet(T::StaticClass(), Location, Rotation, Speed));
	}
	AProjectileBulletBase* SpawnBullet(UClass* Class, const FVector& Location, const FRotator& Rotation, float Speed);
	int32 CountActorsOf(UClass* Class) const;
	template <typename T> TArray<T*> GetActorsOf() const
	{
		TArray<T*> Found;
		for (AActor* Actor : World->GetAllActors())
		{
			if (T* Typed = Cast<T>(Actor); IsValid(Typed))
			{
				Found.Add(Typed);
			}
		}
		return Found;
	}

	// Records every shot of the gun from now on.
	void RecordShots(UGunComponent* Gun);
	// A press and release of "Fire" through the gun's input bindings.
	void PressFire(UGunComponent* Gun);
	void HoldFire(UGunComponent* Gun);
	void ReleaseFire(UGunComponent* Gun);
	void PressReload(UGunComponent* Gun);
	UInputComponent* GetInputFor(UGunComponent* Gun);

	TUniquePtr<FTestWorld> TestWorld;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	TArray<FRecordedShot> Shots;

private:
	TMap<UGunComponent*, UInputComponent*> Inputs;
	int32 Frame = 0;
};

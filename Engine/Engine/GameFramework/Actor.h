#pragma once

#include "Components/SceneComponent.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/TimerHandle.h"

class AActor;
class AController;
class APawn;
class ULevel;
class UPrimitiveComponent;
class UDamageType;
class UInputComponent;
struct FDamageEvent;
struct FHitResult;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason::Type,
                                             EndPlayReason);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor*, OverlappedActor, AActor*,
                                             OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FActorHitSignature, AActor*, SelfActor, AActor*, OtherActor, FVector,
                                              NormalImpulse, const FHitResult&, Hit);

// Damage events: every hit an actor takes, and hits that struck a point (where, from which direction).
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTakeAnyDamageSignature, AActor*, DamagedActor, float, Damage,
                                              const UDamageType*, DamageType, AController*, InstigatedBy, AActor*,
                                              DamageCauser);
using FTakePointDamageSignature =
    TDynamicMulticastDelegate<void(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation,
                                   UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection,
                                   const UDamageType* DamageType, AActor* DamageCauser)>;

// Something placed or spawned in a level: a tree of components under its root, a frame tick and a lifetime
// that ends through Destroy, the unloading of its level or the end of its world.
class AActor : public UObject
{
	DECLARE_CLASS_BODY(AActor, UObject)

	// The level keeps its lists of actors and tick passes in the actor's own fields.
	friend class ULevel;

public:
	AActor();
	explicit AActor(const FObjectInitializer& Initializer);

	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;

	virtual void PreInitializeComponents() {}
	virtual void PostInitializeComponents();
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
	virtual void Tick(float DeltaSeconds);
	virtual void Destroyed();
	virtual void OnConstruction(const FTransform&) {}

	bool Destroy();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	void SetLifeSpan(float InLifespan);
	float GetLifeSpan() const;
	virtual void LifeSpanExpired();

	USceneComponent* GetRootComponent() const { return RootComponent.Get(); }
	bool SetRootComponent(USceneComponent* NewRootComponent);
	FTransform GetActorTransform() const;
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(const FVector& NewScale3D);
	void SetActorRelativeLocation(const FVector& NewRelativeLocation, bool bSweep = false,
	                              FHitResult* OutSweepHitResult = nullptr,
	                              ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(const FRotator& NewRelativeRotation, bool bSweep = false,
	                              FHitResult* OutSweepHitResult = nullptr,
	                              ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep = false,
	                           FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep = false,
	                           FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	float GetDistanceTo(const AActor* OtherActor) const;
	virtual FVector GetVelocity() const;

	void AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules,
	                   FName SocketName = NAME_None);
	void AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
	                       FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
	AActor* GetAttachParentActor() const;
	void GetAttachedActors(TArray<AActor*>& OutActors) const;

	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	template <typename T> void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	template <typename T> T* FindComponentByClass() const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	UActorComponent* GetComponentByClass(UClass* ComponentClass) const;
	TArray<UActorComponent*> GetComponentsByTag(UClass* ComponentClass, FName Tag) const;
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void RegisterAllComponents();
	void UnregisterAllComponents();

	void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	void SetActorTickInterval(float TickInterval) { PrimaryActorTick.TickInterval = TickInterval; }
	void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	virtual void SetActorEnableCollision(bool bNewActorEnableCollision);
	bool GetActorEnableCollision() const { return bActorEnableCollision; }
	bool ActorHasTag(FName Tag) const { return Tags.Contains(Tag); }
	bool CanBeDamaged() const { return bCanBeDamaged; }
	void SetCanBeDamaged(bool bInCanBeDamaged) { bCanBeDamaged = bInCanBeDamaged; }
	float GetActorTimeDilation() const;
	float GetGameTimeSinceCreation() const;

	AActor* GetOwner() const { return Owner.Get(); }
	void SetOwner(AActor* NewOwner) { Owner = NewOwner; }
	APawn* GetInstigator() const;
	AController* GetInstigatorController() const;
	void SetInstigator(APawn* InInstigator);

	// The engine's side of spawning and play.
	void FinishSpawning(const FTransform& Transform);
	void InitializeComponentsForPlay();
	void DispatchBeginPlay();
	void RouteEndPlay(EEndPlayReason::Type EndPlayReason);
	void RunTick(float DeltaSeconds, ELevelTick TickType);
	bool IsPendingSpawnFinish() const { return bPendingFinishSpawning; }
	// The actor or one of its components has a tick function.
	bool CanEverTickAnything() const;
	void MarkSpawnDeferred() { bPendingFinishSpawning = true; }
	// Where the actor is put before its components register.
	void SetSpawnTransform(const FTransform& Transform);
	void SetCreationTime(float Seconds) { CreationTime = Seconds; }
	// Destroy's sequence: play ends, OnDestroyed is raised while weak pointers still resolve, then the actor
	// lets go of attachments, collision and ticks and is marked pending kill.
	void RouteDestroy();
	// Ends the actor's presence in its world without play-end events: the world or level is going away.
	void MarkActorAndComponentsPendingKill();

	// What a frame reads of an actor that does not tick itself comes first, in its first two cache lines: its
	// tick, what its components' moves ask of it, and how to find its ticking components.
	FActorTickFunction PrimaryActorTick;
	float CustomTimeDilation = 1.0f;

protected:
	bool bHidden = false;
	bool bCanBeDamaged = true;
	bool bActorEnableCollision = true;
	TObjectPtr<USceneComponent> RootComponent;

private:
	bool bActorHasBegunPlay = false;
	bool bActorIsBeingDestroyed = false;
	bool bInTickPass = false;
	// The owned components that can tick, in creation order. The first is held in the actor itself: most actors
	// have one at most, and its tick then needs no other block of memory to find it.
	UActorComponent* FirstTickable = nullptr;
	TArray<UActorComponent*> MoreTickables;
	// The actor's place in its level's list.
	uint64 LevelOrder = 0;

public:
	TArray<FName> Tags;
	float InitialLifeSpan = 0.0f;
	// The player's bindings, made by a player controller for itself and for the pawn it controls.
	TObjectPtr<UInputComponent> InputComponent;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	FActorDestroyedSignature OnDestroyed;
	FActorEndPlaySignature OnEndPlay;

	// Collision events: an actor begins to overlap another when the first pair of their components does and ends
	// when the last pair does; both actors hear of it.
	virtual void NotifyActorBeginOverlap(AActor* OtherActor);
	virtual void NotifyActorEndOverlap(AActor* OtherActor);
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                       FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);
	virtual bool CanBeBaseForCharacter(APawn* Pawn) const;
	// Raises NotifyHit, OnActorHit, then MyComp's OnComponentHit.
	void DispatchBlockingHit(UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                         const FHitResult& Hit);
	// Other actors only: an actor never overlaps itself.
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;
	void UpdateOverlaps();

	FActorBeginOverlapSignature OnActorBeginOverlap;
	FActorEndOverlapSignature OnActorEndOverlap;
	FActorHitSignature OnActorHit;

	// Damage: an actor that cannot be damaged refuses the hit and takes nothing; otherwise the hit is announced
	// with the damage type's default object and taken whole. Subclasses route it on (a health component) and
	// return what they really took.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                         AActor* DamageCauser);

	FTakeAnyDamageSignature OnTakeAnyDamage;
	FTakePointDamageSignature OnTakePointDamage;

private:
	void DetachAttachedActors();

	TArray<UActorComponent*> OwnedComponents;
	TWeakObjectPtr<AActor> Owner;
	TWeakObjectPtr<APawn> Instigator;
	FTransform PendingTransform = FTransform::Identity;
	FTransform SpawnTransform = FTransform::Identity;
	float CreationTime = 0.0f;
	bool bActorInitialized = false;
	bool bPendingFinishSpawning = false;
	FTimerHandle TimerHandle_LifeSpanExpired;
};

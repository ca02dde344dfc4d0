/*
 * Runs an actor's life from spawn to destruction and forwards its movement, attachment, overlap
 * and damage calls. Components register at PendingTransform, FinishSpawning initialises them,
 * DispatchBeginPlay starts play, RunTick serves each frame and RouteDestroy takes everything down.
 * The flags bActorInitialized, bActorHasBegunPlay and bActorIsBeingDestroyed enforce that order,
 * because each stage returns early when its flag is not as it needs. The root component holds the
 * actor's transform, and PendingTransform stands in while there is no root. Loops that call into
 * component code mostly walk a copy of OwnedComponents, since that code may add or remove
 * components.
 */
#include "GameFramework/Actor.h"

#include "Collision/HitResult.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(AActor, "/Script/Engine")

AActor::AActor() : AActor(*FObjectInitializer::GetCurrent()) {}

AActor::AActor(const FObjectInitializer& Initializer) : Super(Initializer) {}

UWorld* AActor::GetWorld() const
{
	const ULevel* Level = GetLevel();
	// A class default object answers null even if it has a level, so callers treat it as being
	// outside any world.
	return Level && !HasAnyFlags(RF_ClassDefaultObject) ? Level->GetWorld() : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

// An override has to call this base version: DispatchBeginPlay refuses to start play until the
// flag is set, and FinishSpawning uses the same flag to run once only.
void AActor::PostInitializeComponents()
{
	bActorInitialized = true;
}

// Reached through DispatchBeginPlay, which has already set bActorHasBegunPlay. An override that
// leaves out this base call leaves the components without their own BeginPlay.
void AActor::BeginPlay()
{
	PrimaryActorTick.Start();
	// Components begin inside their actor's BeginPlay, in the order they were created.
	const TArray<UActorComponent*> Components = OwnedComponents;
	// A component added by another's BeginPlay is not in the copy, so this loop does not begin it.
	// The HasBegunPlay test skips one that has already begun.
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
}

// The flag is cleared before anyone is told, so a handler that comes back through RouteEndPlay
// does not end play twice. OnEndPlay listeners run while the components are still in play.
void AActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	bActorHasBegunPlay = false;
	OnEndPlay.Broadcast(this, EndPlayReason);
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
	PrimaryActorTick.SetTickFunctionEnable(false);
}

void AActor::Tick(float) {}

// RouteEndPlay does nothing for an actor whose play never began, but OnDestroyed is raised for it
// all the same. When both happen, the end of play comes first.
void AActor::Destroyed()
{
	RouteEndPlay(EEndPlayReason::Destroyed);
	OnDestroyed.Broadcast(this);
}

bool AActor::Destroy()
{
	// A repeated call, for instance from an OnDestroyed handler, reports success without starting
	// the sequence again.
	if (bActorIsBeingDestroyed || IsPendingKill())
	{
		return true;
	}
	UWorld* World = GetWorld();
	return World ? World->DestroyActor(this) : false;
}

// Without a world there is no timer manager, so the value waits in InitialLifeSpan until
// DispatchBeginPlay applies it. With a world, zero or a negative value cancels a running
// countdown.
void AActor::SetLifeSpan(float InLifespan)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		InitialLifeSpan = InLifespan;
		return;
	}
	if (InLifespan > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan,
		                                  false);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	const UWorld* World = GetWorld();
	const float Remaining = World ? World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired) : -1.0f;
	// Zero covers every case with nothing left to count: no world, no running timer, or a
	// remainder that is not positive.
	return Remaining > 0.0f ? Remaining : 0.0f;
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// The root must be one of this actor's own components. Null passes the test and clears the
	// root.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : PendingTransform;
}

FVector AActor::GetActorLocation() const
{
	return GetActorTransform().GetLocation();
}

FRotator AActor::GetActorRotation() const
{
	return GetActorTransform().Rotator();
}

FQuat AActor::GetActorQuat() const
{
	return GetActorTransform().GetRotation();
}

FVector AActor::GetActorScale3D() const
{
	return GetActorTransform().GetScale3D();
}

FVector AActor::GetActorForwardVector() const
{
	return GetActorTransform().GetUnitAxis(EAxis::X);
}

FVector AActor::GetActorRightVector() const
{
	return GetActorTransform().GetUnitAxis(EAxis::Y);
}

FVector AActor::GetActorUpVector() const
{
	return GetActorTransform().GetUnitAxis(EAxis::Z);
}

// MoveComponent takes a displacement, so the target is turned into one: from (100, 0, 0) to (150,
// 0, 0) the delta is (50, 0, 0). Without a root the location is still stored for later, yet the
// result is false because nothing moved.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                              ETeleportType Teleport)
{
	if (!RootComponent)
	{
		PendingTransform.SetLocation(NewLocation);
		return false;
	}
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, GetActorQuat(), bSweep, OutSweepHitResult, EMoveComponentFlags::None,
	                                    Teleport);
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
	return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		PendingTransform.SetRotation(NewRotation);
		return false;
	}
	// A zero displacement with the new rotation turns the root in place, and this path never
	// sweeps.
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, EMoveComponentFlags::None,
	                                    Teleport);
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		PendingTransform.SetLocation(NewLocation);
		PendingTransform.SetRotation(NewRotation.Quaternion());
		return false;
	}
	// One move carries both changes, so the actor is never at the new location with its old
	// rotation in between.
	return RootComponent->MoveComponent(NewLocation - GetActorLocation(), NewRotation.Quaternion(), bSweep,
	                                    OutSweepHitResult, EMoveComponentFlags::None, Teleport);
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                               ETeleportType Teleport)
{
	if (!RootComponent)
	{
		PendingTransform = NewTransform;
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	// True means only that there was a root to move. Unlike SetActorLocation, this does not pass
	// on how the move itself went.
	return true;
}

// This setter and the relative and offset ones below need a root. Without one they do nothing and
// leave PendingTransform as it was.
void AActor::SetActorScale3D(const FVector& NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::SetActorRelativeLocation(const FVector& NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                      ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(const FRotator& NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                      ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

// A null actor gives 0, the same answer as an actor at the very same location, so callers that
// care must check for null first.
float AActor::GetDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? FVector::Dist(GetActorLocation(), OtherActor->GetActorLocation()) : 0.0f;
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

void AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (ParentActor && ParentActor->GetRootComponent())
	{
		AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
	}
}

void AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                               FName SocketName)
{
	if (RootComponent && Parent)
	{
		RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
	}
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

AActor* AActor::GetAttachParentActor() const
{
	const USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
	return Parent ? Parent->GetOwner() : nullptr;
}

// Children of every owned scene component are examined, not just those of the root. Children owned
// by this actor are its own component tree and are skipped, and an actor attached at two places is
// listed once. Actors attached to those actors are not followed.
void AActor::GetAttachedActors(TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	for (const UActorComponent* Component : OwnedComponents)
	{
		const USceneComponent* Scene = Cast<const USceneComponent>(Component);
		if (!Scene)
		{
			continue;
		}
		for (USceneComponent* Child : Scene->GetAttachChildren())
		{
			AActor* ChildOwner = Child->GetOwner();
			if (ChildOwner && ChildOwner != this)
			{
				OutActors.AddUnique(ChildOwner);
			}
		}
	}
}

UActorComponent* AActor::GetComponentByClass(UClass* ComponentClass) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(UClass* ComponentClass, FName Tag) const
{
	return OwnedComponents.FilterByPredicate(
	    [ComponentClass, Tag](const UActorComponent* Component)
	    { return Component->IsA(ComponentClass) && Component->ComponentHasTag(Tag); });
}

// The ticking lists are filled from bCanEverTick as it stands at this moment, so it has to be set
// before the component is added. Adding the same component twice has no effect.
void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (OwnedComponents.Contains(Component))
	{
		return;
	}
	OwnedComponents.Add(Component);
	if (!Component->PrimaryComponentTick.bCanEverTick)
	{
		return;
	}
	// MoreTickables is used only once FirstTickable is taken. RemoveOwnedComponent keeps that
	// rule, and RunTick and CanEverTickAnything rely on it.
	if (FirstTickable)
	{
		MoreTickables.Add(Component);
	}
	else
	{
		FirstTickable = Component;
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	if (FirstTickable != Component)
	{
		MoreTickables.Remove(Component);
	}
	else if (MoreTickables.IsEmpty())
	{
		FirstTickable = nullptr;
	}
	else
	{
		// The next in line moves up so creation order holds: with A first and B, C behind it,
		// removing A leaves B first and C behind it.
		FirstTickable = MoreTickables[0];
		MoreTickables.RemoveAt(0);
	}
	// The root must not go on naming a component the actor no longer owns. No replacement is
	// picked here; RegisterAllComponents does that.
	if (RootComponent.Get() == Component)
	{
		RootComponent = nullptr;
	}
}

void AActor::RegisterAllComponents()
{
	// With no root chosen, the first scene component in creation order becomes the root.
	if (!RootComponent)
	{
		RootComponent = FindComponentByClass<USceneComponent>();
	}
	if (RootComponent)
	{
		// The root is placed before anything registers, so components enter the world where the
		// actor belongs rather than at the origin.
		RootComponent->SetWorldTransform(PendingTransform);
	}
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		Component->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	// Unregistering ends overlaps, and their handlers may destroy components of this actor.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// The new value is stored before the components are told, so one that asks
	// GetActorEnableCollision during its refresh reads the new setting.
	bActorEnableCollision = bNewActorEnableCollision;
	// The switch stands over every component's own setting, so each refreshes its collision and overlaps.
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->OnActorEnableCollisionChanged();
	}
}

float AActor::GetActorTimeDilation() const
{
	const UWorld* World = GetWorld();
	// The two factors multiply: an actor at 0.5 in a world running at 0.5 gets 0.25. Outside a
	// world only the actor's own factor counts.
	return CustomTimeDilation * (World ? World->GetEffectiveTimeDilation() : 1.0f);
}

float AActor::GetGameTimeSinceCreation() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() - CreationTime : 0.0f;
}

APawn* AActor::GetInstigator() const
{
	return Instigator.Get();
}

AController* AActor::GetInstigatorController() const
{
	const APawn* Pawn = Instigator.Get();
	return Pawn ? Pawn->GetController() : nullptr;
}

void AActor::SetInstigator(APawn* InInstigator)
{
	Instigator = InInstigator;
}

// The transform is kept twice for different uses. PendingTransform is where the actor will be put
// and may change as it is moved, while SpawnTransform stays as the reference FinishSpawning
// compares with.
void AActor::SetSpawnTransform(const FTransform& Transform)
{
	SpawnTransform = Transform;
	PendingTransform = Transform;
	if (RootComponent)
	{
		RootComponent->SetWorldTransform(Transform);
	}
}

void AActor::FinishSpawning(const FTransform& Transform)
{
	// An actor that is already initialised, or that was destroyed while its spawn was deferred, is
	// left alone.
	if (bActorInitialized || IsPendingKill() || bActorIsBeingDestroyed)
	{
		return;
	}
	bPendingFinishSpawning = false;
	// A caller may override the spawn transform here; otherwise a move made meanwhile is kept.
	if (!Transform.Equals(SpawnTransform))
	{
		// Say the actor was spawned at X = 0 and moved to X = 100 before finishing. Finishing with
		// X = 0 matches SpawnTransform and leaves it at 100, while finishing with X = 200 moves it
		// there.
		SetActorTransform(Transform, false, nullptr, ETeleportType::TeleportPhysics);
	}
	// Construction runs once the placement is settled and before components initialise, so
	// components that OnConstruction adds and registers can still be initialised below. The world
	// is told last, when the actor is ready for play.
	OnConstruction(GetActorTransform());
	InitializeComponentsForPlay();
	if (UWorld* World = GetWorld())
	{
		World->OnActorInitialized(this);
	}
}

void AActor::InitializeComponentsForPlay()
{
	PreInitializeComponents();
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// Only components that ask for it and are already registered are initialised, so
		// registration has to come before this call.
		if (Component->bWantsInitializeComponent && Component->IsRegistered())
		{
			Component->InitializeComponent();
		}
	}
	PostInitializeComponents();
}

// Refuses an actor that is not initialised, is on its way out or has already begun, so it may be
// called repeatedly.
void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || IsPendingKill() || bActorIsBeingDestroyed || !bActorInitialized)
	{
		return;
	}
	// Set before BeginPlay so that a nested call returns at once and code run from BeginPlay sees
	// the actor as in play.
	bActorHasBegunPlay = true;
	// A life span given before play starts counting here. Zero, the default, leaves the actor
	// without a limit.
	if (InitialLifeSpan > 0.0f)
	{
		SetLifeSpan(InitialLifeSpan);
	}
	BeginPlay();
	UWorld* World = GetWorld();
	// Asked after BeginPlay, so tickable components created there count. An actor with nothing to
	// tick is not added and costs the world no tick call.
	if (World && CanEverTickAnything())
	{
		World->AddTicker(this);
	}
}

bool AActor::CanEverTickAnything() const
{
	return PrimaryActorTick.bCanEverTick || FirstTickable;
}

void AActor::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
	// An actor whose play never began, or has already ended, gets no EndPlay. The base EndPlay
	// clears the flag tested here.
	if (bActorHasBegunPlay)
	{
		EndPlay(EndPlayReason);
	}
}

// Ticks in three steps: components marked bTickBeforeOwner, then the actor, then the remaining
// components. All of them get time scaled by CustomTimeDilation, so 0.02 seconds at a factor of
// 0.5 becomes 0.01.
void AActor::RunTick(float DeltaSeconds, ELevelTick TickType)
{
	if (!bActorHasBegunPlay || IsPendingKill() || bActorIsBeingDestroyed)
	{
		return;
	}
	const float ScaledDelta = DeltaSeconds * CustomTimeDilation;
	// Components made or removed while ticking do not change who ticks this frame; most actors have few.
	constexpr int32 NumInline = 8;
	// The first eight tickers sit on the stack, and the array is touched only from the ninth on.
	// With ten tickers, indices 8 and 9 are read from MoreTickers at 0 and 1.
	UActorComponent* InlineTickers[NumInline] = {FirstTickable};
	TArray<UActorComponent*> MoreTickers;
	int32 NumTickers = FirstTickable ? 1 : 0;
	for (UActorComponent* Component : MoreTickables)
	{
		if (NumTickers < NumInline)
		{
			InlineTickers[NumTickers] = Component;
		}
		else
		{
			MoreTickers.Add(Component);
		}
		++NumTickers;
	}
	const auto TickerAt = [&InlineTickers, &MoreTickers](int32 Index)
	{ return Index < NumInline ? InlineTickers[Index] : MoreTickers[Index - NumInline]; };
	for (int32 Index = 0; Index < NumTickers; ++Index)
	{
		UActorComponent* Component = TickerAt(Index);
		// An earlier ticker may have destroyed this one, and the list is not updated during the
		// frame, so validity is tested just before each tick.
		if (Component->PrimaryComponentTick.bTickBeforeOwner && IsValid(Component))
		{
			Component->RunTick(ScaledDelta, TickType);
		}
	}
	float TickDelta = 0.0f;
	// ConsumeFrame decides whether the actor is due and fills in the time handed to Tick. Skipping
	// or disabling the actor's own tick does not hold back its components.
	if (IsActorTickEnabled() && PrimaryActorTick.ConsumeFrame(ScaledDelta, TickDelta))
	{
		Tick(TickDelta);
	}
	for (int32 Index = 0; Index < NumTickers; ++Index)
	{
		UActorComponent* Component = TickerAt(Index);
		// Tick or an earlier component may have destroyed the actor, so its own state is tested as
		// well before each remaining component.
		if (!Component->PrimaryComponentTick.bTickBeforeOwner && IsValid(Component) && !IsPendingKill())
		{
			Component->RunTick(ScaledDelta, TickType);
		}
	}
}

// The flag goes up first, so a handler that calls Destroy again gets an immediate true and play
// can no longer begin. Listeners are told while components are still attached and registered, and
// the pending kill mark comes last.
void AActor::RouteDestroy()
{
	bActorIsBeingDestroyed = true;
	Destroyed();
	DetachAttachedActors();
	UnregisterAllComponents();
	PrimaryActorTick.SetTickFunctionEnable(false);
	MarkActorAndComponentsPendingKill();
}

void AActor::MarkActorAndComponentsPendingKill()
{
	for (UActorComponent* Component : OwnedComponents)
	{
		Component->MarkPendingKill();
	}
	// An actor without a level has no list to leave and is simply marked.
	if (ULevel* Level = GetLevel())
	{
		Level->ReleaseActor(this);
	}
	MarkPendingKill();
}

// The attached actors are gathered first because detaching changes the child lists being read.
// Keeping world transforms leaves each child where it stands when its parent goes.
void AActor::DetachAttachedActors()
{
	TArray<AActor*> Attached;
	GetAttachedActors(Attached);
	for (AActor* Child : Attached)
	{
		Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	}
	DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
}

// Collision events.

void AActor::NotifyActorBeginOverlap(AActor*) {}

void AActor::NotifyActorEndOverlap(AActor*) {}

void AActor::NotifyHit(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, bool, FVector, FVector, FVector,
                       const FHitResult&)
{
}

bool AActor::CanBeBaseForCharacter(APawn*) const
{
	return true;
}

void AActor::DispatchBlockingHit(UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                                 const FHitResult& Hit)
{
	// A hit without another component is reported with a null other actor, so handlers must allow
	// for that.
	AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
	NotifyHit(MyComp, OtherActor, OtherComp, bSelfMoved, Hit.ImpactPoint, Hit.ImpactNormal, FVector::ZeroVector, Hit);
	// A handler may destroy this actor or the component on the way.
	if (IsValid(this))
	{
		OnActorHit.Broadcast(this, OtherActor, FVector::ZeroVector, Hit);
	}
	// Tested separately because OnActorHit handlers ran in between, and because a component can be
	// gone while its actor lives on.
	if (IsValid(MyComp))
	{
		MyComp->OnComponentHit.Broadcast(MyComp, OtherActor, OtherComp, FVector::ZeroVector, Hit);
	}
}

// Merges what each primitive component overlaps. An actor touched by two components is listed
// once, and anything already in the output array is discarded.
void AActor::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OutOverlappingActors.Reset();
	TArray<AActor*> ComponentActors;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
			for (AActor* Other : ComponentActors)
			{
				if (Other != this)
				{
					OutOverlappingActors.AddUnique(Other);
				}
			}
		}
	}
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	TArray<UPrimitiveComponent*> ComponentOverlaps;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingComponents(ComponentOverlaps);
			for (UPrimitiveComponent* Other : ComponentOverlaps)
			{
				// Components are not filtered by owner here, unlike in GetOverlappingActors; only
				// repeats are dropped.
				OutOverlappingComponents.AddUnique(Other);
			}
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	if (!Other || Other == this)
	{
		return false;
	}
	return OwnedComponents.ContainsByPredicate(
	    [Other](UActorComponent* Component)
	    {
		    const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		    return Primitive && Primitive->IsOverlappingActor(Other);
	    });
}

void AActor::UpdateOverlaps()
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		// Updating one component's overlaps can raise events whose handlers destroy another, and
		// the gathered list would still hold it.
		if (IsValid(Primitive))
		{
			Primitive->UpdateOverlaps();
		}
	}
}

// Returns the damage taken: zero when refused, otherwise the full amount. Nothing is subtracted
// here, because the base actor keeps no health.
float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                         AActor* DamageCauser)
{
	if (!CanBeDamaged())
	{
		return 0.0f;
	}
	// A hit of nothing is taken silently: listeners hear of harm only.
	if (DamageAmount == 0.0f)
	{
		return 0.0f;
	}
	const UDamageType* DamageType = DamageEvent.GetDamageTypeCDO();
	// The type test is what makes the cast below valid. A point hit is announced twice, first with
	// its details and then as general damage: 25 points raise OnTakePointDamage and
	// OnTakeAnyDamage with 25 each, and the result is 25, not 50.
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		OnTakePointDamage.Broadcast(this, DamageAmount, EventInstigator, PointEvent.HitInfo.ImpactPoint,
		                            PointEvent.HitInfo.GetComponent(), PointEvent.HitInfo.BoneName,
		                            PointEvent.ShotDirection, DamageType, DamageCauser);
	}
	OnTakeAnyDamage.Broadcast(this, DamageAmount, DamageType, EventInstigator, DamageCauser);
	return DamageAmount;
}

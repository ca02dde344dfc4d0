/*
 * Counts kills, damage and shot results through delegates bound when play begins. A fired shot
 * stays in TrackedShots until its bullets' destruction decides it: one damaging bullet makes the
 * whole shot a hit, and it is a miss once no actor is left to decide it. The floor counters feed
 * the run totals only through AccumulateStats, and the game instance carries only those totals.
 */
#include "Framework/StatManagerComponent.h"

#include "Framework/DamagingActor.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Guns/BulletBase.h"
#include "Guns/GunComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_CLASS(UStatManagerComponent, KRAGAME_PACKAGE)

UStatManagerComponent::UStatManagerComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UStatManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	// The game mode broadcast the restore before play began, so a restored state is taken up here.
	UKRAGGameInstance::BindRunStateCarrier(*this);
	BindToGameMode();
	BindToPlayer();
}

void UStatManagerComponent::BindToGameMode()
{
	if (AKRAGameGameModeBase* GameMode = Cast<AKRAGameGameModeBase>(UGameplayStatics::GetGameMode(this)))
	{
		GameMode->OnEnemyKilled.AddUObject(this, &UStatManagerComponent::HandleEnemyKilled);
	}
}

void UStatManagerComponent::BindToPlayer()
{
	// The pawn is looked up just this once, so it must already exist for its shots and damage to
	// be counted.
	const AKRAGCharacterBase* Player = Cast<AKRAGCharacterBase>(UGameplayStatics::GetPlayerPawn(this, 0));
	if (!Player)
	{
		return;
	}
	for (UGunComponent* Gun : {Player->GetGunComponent(), Player->GetSecondaryGunComponent()})
	{
		if (Gun)
		{
			Gun->OnFired.AddUObject(this, &UStatManagerComponent::HandleGunFired);
		}
	}
	if (UHealthComponent* Health = Player->GetHealthComponent())
	{
		Health->OnDamaged.AddUObject(this, &UStatManagerComponent::HandlePlayerDamaged);
	}
}

float UStatManagerComponent::GetSecondsOnFloor() const
{
	return UGameplayStatics::GetTimeSeconds(this) - FloorStartTime;
}

float UStatManagerComponent::GetAccuracy() const
{
	// Open shots are left out: 3 hits and 1 miss give 0.75 however many bullets are still flying.
	const int32 Shots = Hits + Misses;
	return Shots == 0 ? 0.0f : static_cast<float>(Hits) / static_cast<float>(Shots);
}

void UStatManagerComponent::AccumulateStats()
{
	// This must run before the floor counters and clock are reset, or the floor's share is lost; a
	// second call would add the same floor again.
	TotalEnemiesKilled += EnemiesKilled;
	TotalTimeTaken += GetSecondsOnFloor();
}

void UStatManagerComponent::ResetAllStats()
{
	ResetEnemyKills();
	RestartSecondsOnFloor();
	ResetAccuracy();
	ResetDamageTaken();
}

void UStatManagerComponent::ResetAccuracy()
{
	Hits = 0;
	Misses = 0;
}

void UStatManagerComponent::ResetDamageTaken()
{
	DamageTaken = 0.0f;
}

void UStatManagerComponent::ResetEnemyKills()
{
	EnemiesKilled = 0;
}

void UStatManagerComponent::RestartSecondsOnFloor()
{
	FloorStartTime = UGameplayStatics::GetTimeSeconds(this);
}

void UStatManagerComponent::HandleEnemyKilled(TWeakObjectPtr<ABaseEnemy>)
{
	// The kill counts even when the enemy is already gone.
	++EnemiesKilled;
}

void UStatManagerComponent::HandleGunFired(TArray<TWeakObjectPtr<ABulletBase>> Bullets)
{
	TArray<TWeakObjectPtr<AActor>> Shot;
	for (const TWeakObjectPtr<ABulletBase>& Weak : Bullets)
	{
		ABulletBase* Bullet = Weak.Get();
		if (!Bullet)
		{
			continue;
		}
		// The successor is watched in the bullet's place, so the bullet's own end no longer
		// matters to the shot.
		AActor* Successor = Bullet->ReferencedDamagingActor.Get();
		AActor& Tracked = Successor ? *Successor : *Bullet;
		Shot.Add(&Tracked);
		WatchDestruction(Tracked);
	}
	// An empty shot must not be stored, as the next destruction would count it as a miss.
	if (!Shot.IsEmpty())
	{
		TrackedShots.Add(std::move(Shot));
	}
}

void UStatManagerComponent::HandlePlayerDamaged(TWeakObjectPtr<UHealthComponent>, float Amount)
{
	DamageTaken += Amount;
}

void UStatManagerComponent::ReadSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	if (const UKRAGGameInstance* Instance = GameInstance.Get())
	{
		TotalEnemiesKilled = Instance->CarriedTotalEnemiesKilled;
		TotalTimeTaken = Instance->CarriedTotalTimeTaken;
	}
}

void UStatManagerComponent::WriteSaveData(TWeakObjectPtr<UKRAGGameInstance> GameInstance)
{
	if (UKRAGGameInstance* Instance = GameInstance.Get())
	{
		Instance->CarriedTotalEnemiesKilled = TotalEnemiesKilled;
		Instance->CarriedTotalTimeTaken = TotalTimeTaken;
	}
}

void UStatManagerComponent::WatchDestruction(AActor& Actor)
{
	Actor.OnDestroyed.AddDynamic(this, &UStatManagerComponent::HandleBulletDestroyed);
}

void UStatManagerComponent::HandleBulletDestroyed(AActor* DestroyedActor)
{
	// Walking backwards keeps the remaining indices valid when a shot is removed.
	for (int32 ShotIndex = TrackedShots.Num() - 1; ShotIndex >= 0; --ShotIndex)
	{
		const EShotVisit Visit = VisitShot(TrackedShots[ShotIndex], DestroyedActor);
		if (Visit == EShotVisit::Hit)
		{
			// Dropping the shot with its other bullets keeps it at one hit: if two of eight
			// pellets do damage, the second finds no shot to count for.
			TrackedShots.RemoveAt(ShotIndex);
			++Hits;
			return;
		}
		// This also closes shots that VisitShot emptied of stale entries, even when the destroyed
		// actor was not in them.
		if (TrackedShots[ShotIndex].IsEmpty())
		{
			TrackedShots.RemoveAt(ShotIndex);
			++Misses;
		}
		if (Visit == EShotVisit::Found)
		{
			return;
		}
	}
}

UStatManagerComponent::EShotVisit UStatManagerComponent::VisitShot(TArray<TWeakObjectPtr<AActor>>& Shot,
                                                                   const AActor* DestroyedActor)
{
	for (int32 Index = Shot.Num() - 1; Index >= 0; --Index)
	{
		AActor* Actor = Shot[Index].Get();
		if (!Actor)
		{
			// An entry that no longer resolves can never match a destroyed actor, and would keep
			// the shot open for good.
			Shot.RemoveAt(Index);
			continue;
		}
		if (Actor != DestroyedActor)
		{
			continue;
		}
		// A bullet that handed its role over leaves the shot to its successor.
		const ABulletBase* Bullet = Cast<ABulletBase>(Actor);
		// The handover may come after firing, so it is checked again here. Swapping the entry in
		// place keeps the shot from becoming empty and counting as a miss.
		if (AActor* Successor = Bullet ? Bullet->ReferencedDamagingActor.Get() : nullptr)
		{
			Shot[Index] = Successor;
			WatchDestruction(*Successor);
			return EShotVisit::Found;
		}
		Shot.RemoveAt(Index);
		const IDamagingActor* Damaging = Cast<IDamagingActor>(Actor);
		// The flag is read while the actor is being destroyed, so its damage must have been dealt
		// by then.
		return Damaging && Damaging->bHasDealtDamage ? EShotVisit::Hit : EShotVisit::Found;
	}
	return EShotVisit::NotFound;
}

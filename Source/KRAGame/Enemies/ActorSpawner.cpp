/*
 * Turns a room event into placed actors. BeginPlay finds the cheapest price and binds to one event
 * of the room the spawner is attached to; the handler works out a share of the floor's points and
 * passes it to SpawnActors, which places the free base actors and then buys random ones.
 * SpawnedPositions keeps later places apart from those already filled. Choices draw from a named
 * stream, so the number and order of draws decide what follows. With bContinuous, Tick spends the
 * points that dying enemies return.
 */
#include "Enemies/ActorSpawner.h"

#include "Components/BoxComponent.h"
#include "Enemies/BaseEnemy.h"
#include "Engine/World.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_CLASS(AActorSpawner, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FActorSpawnInfo, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FActorSpawnPosition, KRAGAME_PACKAGE)

namespace
{
// The clearance of anything that is not an enemy.
constexpr float DefaultSpawnRadius = 128.0f;

FRandomStream& GetSpawningStream()
{
	return URandomUtils::GetNamedStream(KRAGame::EnemySpawningStreamName);
}

// Reads the class default object, so the clearance is known before an actor exists. ActorType must
// not be null, which SpawnActor checks first.
float GetSpawnRadius(TSubclassOf<AActor> ActorType)
{
	const ABaseEnemy* Enemy = Cast<ABaseEnemy>(ActorType->GetDefaultObject());
	return Enemy ? Enemy->GetSpawnAreaRadius() : DefaultSpawnRadius;
}
} // namespace

AActorSpawner::AActorSpawner()
{
	PrimaryActorTick.bCanEverTick = true;
	BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
	SetRootComponent(BoxComponent.Get());
}

void AActorSpawner::BeginPlay()
{
	Super::BeginPlay();
	// CheapestPointCost has to be final before the room can raise an event, since SpawnActors
	// relies on it to end its loop. With no random actors it stays at MAX_int32.
	for (const FActorSpawnInfo& Info : RandomActors)
	{
		CheapestPointCost = FMath::Min(CheapestPointCost, Info.PointCost);
	}
	// Placed on anything but a room, the spawner waits for nothing and stays idle.
	if (AProcGenRoom* Room = Cast<AProcGenRoom>(GetAttachParentActor()))
	{
		BindToRoomEvents(Room);
	}
}

void AActorSpawner::BindToRoomEvents(AProcGenRoom* Room)
{
	// An empty CompatibleObjectives matches nothing, so such a spawner destroys itself too.
	if (!CompatibleObjectives.Contains(Room->CurrentObjective))
	{
		Destroy();
		return;
	}
	if (bSpawnOnShown)
	{
		Room->OnRoomShown.AddUObject(this, &AActorSpawner::HandleOnRoomShown);
		return;
	}
	Room->OnRoomActivated.AddUObject(this, &AActorSpawner::HandleOnRoomActivated);
}

void AActorSpawner::HandleOnRoomActivated(TWeakObjectPtr<AProcGenRoom>, TWeakObjectPtr<AProcGenDoor> Door)
{
	if (IsExcluded(Door.Get()))
	{
		return;
	}
	SpawnActors(ShareFloorPoints(Door.Get()), true);
}

void AActorSpawner::HandleOnRoomShown()
{
	SpawnActors(ShareFloorPoints(nullptr), true);
}

bool AActorSpawner::IsExcluded(AProcGenDoor* Door) const
{
	return Door && ExcludedDoors.Contains(Door);
}

// Splits the points evenly and rounds down, but never below one: 100 points among 3 sharers give
// 33, and 2 among 5 give 1. Without difficulty data the share is 0, which still lets base actors
// spawn.
int32 AActorSpawner::ShareFloorPoints(AProcGenDoor* Door) const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* Data = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	if (!Data)
	{
		return 0;
	}
	int32 Sharers = 0;
	for (const AActor* Actor : UKRAGMiscBPFuncs::GetActorsOfLevel(GetLevel(), AActorSpawner::StaticClass()))
	{
		Sharers += static_cast<const AActorSpawner*>(Actor)->IsExcluded(Door) ? 0 : 1;
	}
	const int32 FloorPoints =
	    Data->EnemySpawnerPointsCurve.Resolve(Difficulty->GetCurrentFloor(), true, KRAGame::EnemySpawningStreamName);
	const float Share = static_cast<float>(FloorPoints) / static_cast<float>(FMath::Max(Sharers, 1));
	return FMath::Max(FMath::TruncToInt(Share), 1);
}

void AActorSpawner::Tick(float)
{
	if (bContinuous && RespawnPoints > 0)
	{
		RespawnWithReturnedPoints();
	}
}

void AActorSpawner::RespawnWithReturnedPoints()
{
	// Points that cannot buy the cheapest actor wait for more to come back instead of drawing every frame.
	const int32 Budget = MultiplyPoints(RespawnPoints);
	if (Budget < CheapestPointCost)
	{
		return;
	}
	// A new pass keeps its distance only from what it places itself; for older actors the engine's
	// collision check at spawn remains.
	SpawnedPositions.Empty();
	const int32 Spent = Budget - SpawnActors(RespawnPoints, false);
	// Leaving here also keeps a zero multiplier out of the division below. Otherwise, 10 points at
	// a multiplier of 1.5 make a budget of 15; with 3 left over, 12 were spent, so 12 / 1.5 = 8
	// points go and 2 stay.
	if (Spent <= 0)
	{
		return;
	}
	// What is kept is counted before the multiplier, as returned points are, so it neither grows nor melts away
	// from one pass to the next.
	const int32 PointsSpent = FMath::CeilToInt(static_cast<float>(static_cast<double>(Spent) / PointMultiplier));
	RespawnPoints = FMath::Max(RespawnPoints - PointsSpent, 0);
}

int32 AActorSpawner::MultiplyPoints(int32 Points) const
{
	return FMath::TruncToInt(static_cast<float>(Points) * PointMultiplier);
}

int32 AActorSpawner::SpawnActors(int32 Points, bool bSpawnBaseActors)
{
	int32 Budget = MultiplyPoints(Points);
	if (bSpawnBaseActors)
	{
		for (const TSubclassOf<AActor>& BaseActor : BaseActors)
		{
			SpawnActor(BaseActor, 0);
		}
	}
	const int32 Turns = DrawPurchaseTurns();
	int32 Turn = 0;
	// While the budget covers CheapestPointCost, at least one entry is affordable, so redrawing
	// after one that is too expensive comes to an end. Such redraws do not use up a turn, but a
	// purchase skipped for the reserve does.
	while (Turn < Turns && Budget >= CheapestPointCost)
	{
		const FActorSpawnInfo* Entry = URandomUtils::RandomArrayElement(RandomActors, KRAGame::EnemySpawningStreamName);
		if (!Entry)
		{
			break;
		}
		if (Entry->PointCost > Budget)
		{
			continue;
		}
		const bool bSkipForReserve =
		    bForceMinimumActors && Turn < MinRandomActors - 1 && !LeavesReserve(Budget, Entry->PointCost, Turn);
		if (!bSkipForReserve)
		{
			// A failed placement ends the buying without a charge, so the points stay in the
			// returned budget.
			if (!SpawnActor(Entry->ActorType, Entry->PointCost))
			{
				break;
			}
			Budget -= Entry->PointCost;
		}
		++Turn;
	}
	return Budget;
}

// A minimum of 2 and a maximum of 5 give a range of 4; a fraction of 0.8 then adds 3 and yields 5
// turns. A maximum below the minimum returns the minimum without a draw.
int32 AActorSpawner::DrawPurchaseTurns() const
{
	const int32 Range = MaxRandomActors - MinRandomActors + 1;
	if (Range <= 0)
	{
		return MinRandomActors;
	}
	return MinRandomActors + FMath::TruncToInt(GetSpawningStream().GetFraction() * static_cast<float>(Range));
}

bool AActorSpawner::LeavesReserve(int32 Budget, int32 Cost, int32 Turn) const
{
	// With a minimum of 3 and a cheapest cost of 10, turn 0 must leave 20: a budget of 45 allows a
	// cost of 20 but not 30. The product is widened because two int32 factors can overflow.
	const int64 Reserve = static_cast<int64>(MinRandomActors - Turn - 1) * CheapestPointCost;
	return Reserve <= 0 || Budget - Cost >= Reserve;
}

bool AActorSpawner::SpawnActor(TSubclassOf<AActor> ActorType, int32 PointCost)
{
	if (!ActorType || !ActorType->IsChildOf(AActor::StaticClass()))
	{
		return false;
	}
	const float Radius = GetSpawnRadius(ActorType);
	const TOptional<FVector> Location = FindFreeLocation(Radius);
	if (!Location)
	{
		return false;
	}
	// The place stays taken even if the engine refuses the actor below.
	SpawnedPositions.Add({ActorType, Radius, *Location});
	FActorSpawnParameters Parameters;
	// Puts the actor in the spawner's own level, which is where ABaseEnemy::FindRoom looks for the
	// room.
	Parameters.OverrideLevel = GetLevel();
	Parameters.SpawnCollisionHandlingOverride =
	    ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
	AActor* Spawned = GetWorld()->SpawnActor<AActor>(ActorType, FTransform(DrawRotation(), *Location), Parameters);
	if (!Spawned)
	{
		return false;
	}
	// The room carries what its spawners place with it; a spawner on anything else does not attach them.
	if (AProcGenRoom* Room = Cast<AProcGenRoom>(GetAttachParentActor()))
	{
		Spawned->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
	}
	AnnounceSpawn(*Spawned);
	if (ABaseEnemy* Enemy = Cast<ABaseEnemy>(Spawned))
	{
		Enemy->SpawnCost = PointCost;
		Enemy->OwningSpawner = bContinuous ? this : nullptr;
	}
	return true;
}

TOptional<FVector> AActorSpawner::FindFreeLocation(float Radius) const
{
	// A limit of 3 tests three candidates; the fourth is drawn and discarded, so giving up
	// advances the stream as well.
	for (int32 Attempt = 1;; ++Attempt)
	{
		const FVector Candidate = DrawCandidate(Radius);
		if (IsPlayerInBox() || Attempt > KRAGame::CVarSpawnerFailureLimit.GetValueOnGameThread())
		{
			return {};
		}
		if (IsClear(Candidate, Radius))
		{
			return Candidate;
		}
	}
}

FVector AActorSpawner::DrawCandidate(float Radius) const
{
	const FVector Extent = BoxComponent->GetUnscaledBoxExtent() * BoxComponent->GetComponentScale();
	// An extent of 500 and a radius of 64 leave 372 to either side of the centre, so an AlongX of
	// 0.75 lands at +186. A box too small for the radius collapses to its centre on that axis.
	const float FreeX = FMath::Max(Extent.X - 2.0f * Radius, 0.0f);
	const float FreeY = FMath::Max(Extent.Y - 2.0f * Radius, 0.0f);
	FRandomStream& Stream = GetSpawningStream();
	// The first draw once chose a height; the spawner's own height is used instead, but the draw stays.
	Stream.GetFraction();
	const float AlongY = Stream.GetFraction();
	const float AlongX = Stream.GetFraction();
	const FVector Offset = FVector(FreeX * (2.0f * AlongX - 1.0f), FreeY * (2.0f * AlongY - 1.0f), 0.0f)
	                           .RotateAngleAxis(GetActorRotation().Yaw, FVector::UpVector);
	const FVector Origin = GetActorLocation();
	return FVector(Origin.X + Offset.X, Origin.Y + Offset.Y, Origin.Z);
}

bool AActorSpawner::IsClear(const FVector& Candidate, float Radius) const
{
	for (const FActorSpawnPosition& Taken : SpawnedPositions)
	{
		// Two actors of radius 64 need 128 between their centres; exactly 128 passes.
		const float Clearance = Taken.Radius + Radius;
		if (FVector::DistSquared(Candidate, Taken.Location) < Clearance * Clearance)
		{
			return false;
		}
	}
	return true;
}

bool AActorSpawner::IsPlayerInBox() const
{
	const APlayerController* Player = GetWorld()->GetFirstPlayerController();
	const APawn* Pawn = Player ? Player->GetPawn() : nullptr;
	return Pawn && BoxComponent->IsOverlappingActor(Pawn);
}

FRotator AActorSpawner::DrawRotation() const
{
	const float Yaw = bRandomlyRotate ? GetSpawningStream().GetFraction() * 360.0f : GetActorRotation().Yaw;
	return FRotator(0.0f, Yaw, 0.0f);
}

void AActorSpawner::AnnounceSpawn(AActor& Spawned) const
{
	AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	if (GameMode)
	{
		// Anything that is not an enemy is broadcast as null.
		GameMode->OnActorSpawned.Broadcast(Cast<ABaseEnemy>(&Spawned));
	}
}

/*
 * Checks how a room, its spawners and its enemies act on each other: how difficulty points are
 * split, when a spawner removes itself, how the count of remaining enemies falls, and what the
 * player's death stops. The room has to exist before its spawners, because they are attached to it
 * while still being set up. Entering and showing a room are played by broadcasting its delegates
 * directly, and flat curves fix the points so that the expected counts can be worked out by hand.
 */
#include "EnemyTestWorld.h"

#include "Components/AudioComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/DamageEvents.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGameGameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"
#include "Sound/SoundBase.h"

#include <gtest/gtest.h>

namespace
{
// A room of the floor's level whose objective is one of Objectives (drawn at its play start), with spawners placed
// on it before they begin play, as a room level places them.
class EnemyRoomTest : public EnemyTestWorld
{
protected:
	AProcGenRoom* SpawnRoom(const TArray<EProcGenRoomObjective>& Objectives = {EProcGenRoomObjective::KillAll})
	{
		AProcGenRoom* Room =
		    GetWorld()->SpawnActorDeferred<AProcGenRoom>(AProcGenRoom::StaticClass(), FTransform(AwayFromPlayer));
		// The list must be in place before FinishSpawning starts play; with one entry the draw has
		// only one outcome.
		Room->PossibleObjectives = Objectives;
		Room->FinishSpawning(FTransform(AwayFromPlayer));
		return Room;
	}

	// A spawner on Room that buys as many one-point enemies as its points allow.
	AActorSpawner* SpawnRoomSpawner(AProcGenRoom* Room, const TFunction<void(AActorSpawner&)>& Configure = nullptr)
	{
		return SpawnSpawner(
		    [&](AActorSpawner& Spawner)
		    {
			    // Runs before FinishSpawning, so the spawner already has its room when its play
			    // begins.
			    Spawner.AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
			    Spawner.CompatibleObjectives = {EProcGenRoomObjective::KillAll};
			    Spawner.RandomActors = {FActorSpawnInfo{AEnemyTestEnemy::StaticClass(), 1}};
			    // Set far above the points used in these tests, so that the points and not this
			    // number limit the purchase: at a cost of 1 each, 5 points buy 5 enemies.
			    Spawner.MinRandomActors = 100;
			    Spawner.MaxRandomActors = 100;
			    Spawner.BoxComponent->SetBoxExtent(FVector(3000.0f, 3000.0f, 50.0f));
			    // Called last, so a test can override any of the settings above.
			    if (Configure)
			    {
				    Configure(Spawner);
			    }
		    });
	}

	AProcGenDoor* SpawnDoor()
	{
		return GetWorld()->SpawnActor<AProcGenDoor>(AProcGenDoor::StaticClass(), AwayFromPlayer + FVector(0, 5000, 0));
	}

	// Counts positions over all activations so far; -1 tells a spawner that is gone from one that
	// has placed nothing.
	static int32 CountPlaced(const AActorSpawner* Spawner)
	{
		return IsValid(Spawner) ? Spawner->GetSpawnedPositions().Num() : -1;
	}

	static void Kill(AActor* Enemy) { Enemy->TakeDamage(1000.0f, FDamageEvent(), nullptr, nullptr); }
};

TEST_F(EnemyRoomTest, TheSpawnersSetOffByTheEnteredDoorShareTheFloorsPoints)
{
	UseFlatCurves(1.0f, 1.0f, 0.0f, 10);
	AProcGenRoom* Room = SpawnRoom();
	AProcGenDoor* Entered = SpawnDoor();
	AActorSpawner* First = SpawnRoomSpawner(Room);
	AActorSpawner* Excluding = SpawnRoomSpawner(Room, [Entered](AActorSpawner& New) { New.ExcludedDoors = {Entered}; });
	AActorSpawner* Doubling = SpawnRoomSpawner(Room, [](AActorSpawner& New) { New.PointMultiplier = 2.0f; });

	// Excluding sits out because Entered is on its list, so two spawners split the 10 points:
	// First gets 5, and Doubling turns its 5 into 10.
	Room->OnRoomActivated.Broadcast(Room, Entered);

	EXPECT_EQ(CountPlaced(First), 5);
	EXPECT_EQ(CountPlaced(Excluding), 0);
	EXPECT_EQ(CountPlaced(Doubling), 10);
	for (AActor* Enemy : GetActorsOfClass(AEnemyTestEnemy::StaticClass()))
	{
		EXPECT_EQ(Enemy->GetAttachParentActor(), Room);
	}
	// A new door is on no exclusion list, so three spawners share and 10 / 3 leaves 3 whole
	// points. Only Excluding is checked, since it alone still stood at zero.
	Room->OnRoomActivated.Broadcast(Room, SpawnDoor());
	EXPECT_EQ(CountPlaced(Excluding), 3);
}

TEST_F(EnemyRoomTest, AShownRoomSharesAmongAllItsSpawnersAndGivesEachAtLeastOnePoint)
{
	UseFlatCurves(1.0f, 1.0f, 0.0f, 5);
	AProcGenRoom* Room = SpawnRoom();
	const auto OnShown = [](AActorSpawner& New) { New.bSpawnOnShown = true; };
	TArray<AActorSpawner*> Spawners = {SpawnRoomSpawner(Room, OnShown), SpawnRoomSpawner(Room, OnShown),
	                                   SpawnRoomSpawner(Room, OnShown), SpawnRoomSpawner(Room)};

	// Spawners without bSpawnOnShown ignore this event, so the fourth stays at zero while the
	// others place one enemy each.
	Room->OnRoomShown.Broadcast();

	EXPECT_EQ(CountPlaced(Spawners[0]), 1);
	EXPECT_EQ(CountPlaced(Spawners[1]), 1);
	EXPECT_EQ(CountPlaced(Spawners[2]), 1);
	EXPECT_EQ(CountPlaced(Spawners[3]), 0);
	// A third of one point is still one.
	UseFlatCurves(1.0f, 1.0f, 0.0f, 1);
	// Counts add up over showings: the 1 from before and the guaranteed 1 now make 2.
	Room->OnRoomShown.Broadcast();
	EXPECT_EQ(CountPlaced(Spawners[0]), 2);
	EXPECT_EQ(CountPlaced(Spawners[3]), 0);
}

TEST_F(EnemyRoomTest, WithoutDifficultyDataOnlyTheBaseActorsCome)
{
	AProcGenRoom* Room = SpawnRoom();
	AActorSpawner* Spawner =
	    SpawnRoomSpawner(Room, [](AActorSpawner& New) { New.BaseActors = {AEnemyTestCrate::StaticClass()}; });
	// Taken away after the spawner is set up but before activation, so there are no points to buy
	// enemies with. The one position counted below is the crate's, as base actors need no points.
	GetGameMode()->GetDifficultyManager()->SetDifficultyDataAsset(nullptr);

	Room->OnRoomActivated.Broadcast(Room, SpawnDoor());

	EXPECT_EQ(GetActorsOfClass(AEnemyTestCrate::StaticClass()).Num(), 1);
	EXPECT_EQ(GetActorsOfClass(AEnemyTestEnemy::StaticClass()).Num(), 0);
	EXPECT_EQ(CountPlaced(Spawner), 1);
}

TEST_F(EnemyRoomTest, ASpawnerThatDoesNotServeTheRoomsObjectiveRemovesItself)
{
	AProcGenRoom* Room = SpawnRoom({EProcGenRoomObjective::ShootTheTargets});
	// Held weakly because the spawner may already be destroyed when SpawnRoomSpawner returns.
	// Loose has no room whose objective it could fail to serve, so it stays.
	const TWeakObjectPtr<AActorSpawner> Spawner = SpawnRoomSpawner(Room);
	const TWeakObjectPtr<AActorSpawner> Loose = SpawnSpawner([](AActorSpawner&) {});

	EXPECT_FALSE(Spawner.IsValid());
	EXPECT_TRUE(Loose.IsValid());
	Room->OnRoomActivated.Broadcast(Room, SpawnDoor());
	EXPECT_EQ(GetActorsOfClass(AEnemyTestEnemy::StaticClass()).Num(), 0);
}

TEST_F(EnemyRoomTest, AnEnemyThatDiesAndIsThenDestroyedCountsDownOnce)
{
	AProcGenRoom* Room = SpawnRoom();
	AActorSpawner* Spawner = SpawnRoomSpawner(Room, [](AActorSpawner& New) { New.bContinuous = true; });
	AEnemyTestEnemy* First = SpawnEnemy();
	AEnemyTestEnemy* Second = SpawnEnemy(AwayFromPlayer + FVector(400.0f, 0.0f, 0.0f));
	// Neither enemy was sent by the spawner or attached to the room here, yet both count towards
	// its objective.
	ASSERT_EQ(Room->RemainingObjectiveCount, 2);

	Kill(First);
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	// The death has already been counted, so removing the body must leave the count at 1.
	First->Destroy();
	EXPECT_EQ(Room->RemainingObjectiveCount, 1);
	EXPECT_TRUE(Spawner->bContinuous);

	// Destroyed without dying first, which must count as well. Reaching zero is also what ends the
	// spawner's continuous mode.
	Second->Destroy();
	EXPECT_EQ(Room->RemainingObjectiveCount, 0);
	EXPECT_FALSE(Spawner->bContinuous);
}

TEST_F(EnemyRoomTest, ThePlayersDeathStopsEveryEnemyAndSpawner)
{
	AProcGenRoom* Room = SpawnRoom();
	AActorSpawner* Spawner = SpawnRoomSpawner(Room, [](AActorSpawner& New) { New.bContinuous = true; });
	AEnemyTestEnemy* Enemy = SpawnEnemy();
	// The last argument turns auto-destroy off, so the component outlives its sound and can still
	// be asked whether it is playing.
	Enemy->AmbientAudioComponent = UGameplayStatics::SpawnSoundAttached(
	    NewObject<USoundBase>(), Enemy->GetRootComponent(), NAME_None, FVector::ZeroVector, FRotator::ZeroRotator,
	    EAttachLocation::KeepRelativeOffset, false, 1.0f, 1.0f, 0.0f, nullptr, nullptr, false);
	AKRAGCharacterBase* Player = Cast<AKRAGCharacterBase>(GetWorld()->GetFirstPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);

	Player->GetHealthComponent()->TakeDamageInternal(100000.0f, FDamageEvent(), false);

	// Asserted first, because the checks below say nothing about the player's death unless it took
	// place.
	ASSERT_TRUE(Player->GetHealthComponent()->bDead);
	EXPECT_FALSE(Spawner->bContinuous);
	EXPECT_FALSE(Enemy->AmbientAudioComponent->IsPlaying());
}
} // namespace

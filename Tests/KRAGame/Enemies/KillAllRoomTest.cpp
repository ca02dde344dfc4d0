#include "Enemies/ActorSpawner.h"
#include "Enemies/BP_SimpleEnemy.h"
#include "Engine/DamageEvents.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoom.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "KRAGame/Player/CharacterTestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Every room of the floor is the kill-all hall, and no elevator comes.
const TAssetRegistration<UProcGenRoomsDataAsset>
    KillAllRooms(TEXT("/Game/Tests/Enemies/DA_KillAllRooms.DA_KillAllRooms"),
                 [](UProcGenRoomsDataAsset& Asset) {
	                 Asset.Rooms = {{TEXT("/Game/Levels/Rooms/KillAll"), 1.0f, false}};
                 });
const TAssetRegistration<UProcGenElevatorCurvesDataAsset>
    NoElevator(TEXT("/Game/Tests/Enemies/DA_NoElevator.DA_NoElevator"), [](UProcGenElevatorCurvesDataAsset& Asset)
               { Asset.ElevatorCurves = {FProcGenElevatorCurveDataDefinition()}; });
} // namespace

class AKillAllTestGameMode : public ACharacterTestGameMode
{
	DECLARE_CLASS_BODY(AKillAllTestGameMode, ACharacterTestGameMode)

public:
	AKillAllTestGameMode()
	{
		GetProcGenManager()->SetRoomsDataAsset(
		    LoadObject<UProcGenRoomsDataAsset>(nullptr, TEXT("/Game/Tests/Enemies/DA_KillAllRooms.DA_KillAllRooms")));
		GetProcGenManager()->SetElevatorCurvesDataAsset(LoadObject<UProcGenElevatorCurvesDataAsset>(
		    nullptr, TEXT("/Game/Tests/Enemies/DA_NoElevator.DA_NoElevator")));
	}
};

IMPLEMENT_CLASS(AKillAllTestGameMode, "/Script/KRAGameTests")

namespace
{
// The player at the keyboard walks out of the starter room's front exit into a kill-all hall.
class KillAllRoomTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		URandomUtils::GetNamedStream(KRAGame::ProcGenStreamName).Initialize(5);
		URandomUtils::GetNamedStream(KRAGame::EnemySpawningStreamName).Initialize(5);
		StartLevel(TEXT("/Game/Levels/Floor"), AKillAllTestGameMode::StaticClass());
	}

	AProcGenRoom* WalkIntoTheHall()
	{
		EXPECT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 1.0f));
		for (int32 Frame = 0; Frame < 600 && !FindActiveHall(); ++Frame)
		{
			RunFrames(1);
		}
		// A few steps on, clear of the doorway.
		RunFrames(10);
		EXPECT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 0.0f));
		return FindActiveHall();
	}

	AProcGenRoom* FindActiveHall() const
	{
		TArray<AActor*> Rooms;
		UGameplayStatics::GetAllActorsOfClass(GetWorld(), AProcGenRoom::StaticClass(), Rooms);
		for (AActor* Actor : Rooms)
		{
			AProcGenRoom* Room = static_cast<AProcGenRoom*>(Actor);
			if (Room->bActive && Room->CurrentObjective == EProcGenRoomObjective::KillAll)
			{
				return Room;
			}
		}
		return nullptr;
	}

	TArray<ABP_SimpleEnemy*> GetEnemiesOf(const AProcGenRoom* Room) const
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(GetWorld(), ABP_SimpleEnemy::StaticClass(), Actors);
		TArray<ABP_SimpleEnemy*> Enemies;
		for (AActor* Actor : Actors)
		{
			if (Actor->GetAttachParentActor() == Room)
			{
				Enemies.Add(static_cast<ABP_SimpleEnemy*>(Actor));
			}
		}
		return Enemies;
	}

	// The states of the room's doors, of those that lead somewhere or of all of them.
	static TArray<EProcGenDoorState> GetDoorStates(const AProcGenRoom* Room, bool bPairedOnly)
	{
		TArray<EProcGenDoorState> States;
		for (const TWeakObjectPtr<AProcGenDoor>& Door : Room->Doors)
		{
			if (Door.IsValid() && (!bPairedOnly || Door->PairedDoor.IsValid()))
			{
				States.Add(Door->DoorState);
			}
		}
		return States;
	}

	float DistanceToPlayer(const AActor* Enemy) const
	{
		return FVector::Dist2D(Enemy->GetActorLocation(), Character()->GetActorLocation());
	}

	static void Kill(AActor* Enemy) { Enemy->TakeDamage(100000.0f, FDamageEvent(), nullptr, nullptr); }
};

TEST_F(KillAllRoomTest, TheHallShutsTheDoorsFillsWithEnemiesThatWalkToThePlayerAndOpensWhenTheyAreDead)
{
	RunFrames(30);
	AProcGenRoom* Hall = WalkIntoTheHall();
	ASSERT_NE(Hall, nullptr);

	const TArray<ABP_SimpleEnemy*> Enemies = GetEnemiesOf(Hall);
	ASSERT_GE(Enemies.Num(), 2);
	EXPECT_EQ(Hall->RemainingObjectiveCount, Enemies.Num());
	// The door the player came through was open; the first enemy shut it, and the crossing sealed it.
	const TArray<EProcGenDoorState> Shut = GetDoorStates(Hall, false);
	ASSERT_EQ(Shut.Num(), 2);
	for (const EProcGenDoorState State : Shut)
	{
		EXPECT_NE(State, EProcGenDoorState::Open);
	}

	TArray<float> StartDistances;
	for (const ABP_SimpleEnemy* Enemy : Enemies)
	{
		StartDistances.Add(DistanceToPlayer(Enemy));
	}
	RunFrames(240);
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		const float Distance = DistanceToPlayer(Enemies[Index]);
		EXPECT_LT(Distance, FMath::Min(StartDistances[Index] - 100.0f, 300.0f)) << Index;
		EXPECT_GT(Distance, 60.0f) << Index;
	}

	// One of the continuous spawner's enemies killed while others live is replaced on the next frame.
	ABP_SimpleEnemy* const* Respawning =
	    Enemies.FindByPredicate([](const ABP_SimpleEnemy* Enemy) { return Enemy->OwningSpawner.IsValid(); });
	ASSERT_NE(Respawning, nullptr);
	const AActorSpawner* Spawner = (*Respawning)->OwningSpawner.Get();
	Kill(*Respawning);
	RunFrames(1);
	const TArray<ABP_SimpleEnemy*> Replaced = GetEnemiesOf(Hall);
	EXPECT_EQ(Replaced.Num(), Enemies.Num());
	EXPECT_EQ(Hall->RemainingObjectiveCount, Enemies.Num());

	for (ABP_SimpleEnemy* Enemy : Replaced)
	{
		Kill(Enemy);
	}
	RunFrames(60);

	EXPECT_TRUE(GetEnemiesOf(Hall).IsEmpty());
	EXPECT_EQ(Hall->RemainingObjectiveCount, 0);
	EXPECT_FALSE(Spawner->bContinuous);
	// The starter room went with its doors once the player left it; the hall's far door now leads on, and opens.
	const TArray<EProcGenDoorState> LeadingOn = GetDoorStates(Hall, true);
	ASSERT_EQ(LeadingOn.Num(), 1);
	EXPECT_EQ(LeadingOn[0], EProcGenDoorState::Open);
}
} // namespace

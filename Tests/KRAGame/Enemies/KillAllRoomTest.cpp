#include "Camera/CameraComponent.h"
#include "Enemies/ActorSpawner.h"
#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyGun.h"
#include "Enemies/EnemyState.h"
#include "EnemyKindTestWorld.h"
#include "Floors/ProcGenDoor.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoom.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "Guns/BulletBase.h"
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
// The player at the keyboard walks out of the starter room's front exit into a kill-all hall. The point is the hall,
// so he cannot die there: the enemies' attacks reach him and take nothing. Every stream is seeded, his gun's spread
// and the enemies' aim included.
class KillAllRoomTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		for (const FName Stream :
		     {KRAGame::ProcGenStreamName, KRAGame::EnemySpawningStreamName, KRAGame::EnemyAttackingStreamName,
		      KRAGame::GunGenerationStreamName, FName(NAME_None)})
		{
			URandomUtils::GetNamedStream(Stream).Initialize(5);
		}
		FMath::RandInit(5);
		StartLevel(TEXT("/Game/Levels/Floor"), AKillAllTestGameMode::StaticClass());
		Character()->GetHealthComponent()->SetInvincible(true);
		Character()->OnDamagedBy.AddLambda([this](TWeakObjectPtr<AKRAGCharacterBase>, TWeakObjectPtr<AActor> Causer)
		                                   { Attackers.Add(GetShooter(Causer.Get(true))); });
		AKRAGameGameModeBase::Get(GetWorld())
		    ->OnEnemyDamaged.AddLambda([this](TWeakObjectPtr<ABaseEnemy> Enemy, TWeakObjectPtr<AActor> Causer)
		                               { NoteKiller(Enemy.Get(true), Causer.Get(true)); });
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

	TArray<ABaseEnemy*> GetEnemiesOf(const AProcGenRoom* Room) const
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(GetWorld(), ABaseEnemy::StaticClass(), Actors);
		TArray<ABaseEnemy*> Enemies;
		for (AActor* Actor : Actors)
		{
			if (Actor->GetAttachParentActor() == Room)
			{
				Enemies.Add(static_cast<ABaseEnemy*>(Actor));
			}
		}
		return Enemies;
	}

	// Those of the room's enemies that the spawner will replace when they die.
	TArray<ABaseEnemy*> GetEnemiesSentBy(const AProcGenRoom* Room, const AActorSpawner* Spawner) const
	{
		return GetEnemiesOf(Room).FilterByPredicate([Spawner](const ABaseEnemy* Enemy)
		                                            { return Enemy->OwningSpawner.Get() == Spawner; });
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

	// The player turns to the enemy every frame and pulls his trigger as often as his gun fires, until it is dead.
	void ShootDead(ABaseEnemy* Enemy)
	{
		const TWeakObjectPtr<ABaseEnemy> Target(Enemy);
		const FString Name = Enemy->GetName();
		for (int32 Frame = 0; Frame < 1200 && Target.IsValid(); ++Frame)
		{
			const FVector Eye = Character()->GetCameraComponent()->GetComponentLocation();
			Controller()->SetControlRotation((Target->GetActorLocation() - Eye).Rotation());
			EXPECT_TRUE(Device->TapAction(TEXT("Fire")));
			RunFrames(1);
		}
		EXPECT_FALSE(Target.IsValid()) << *Name;
	}

	// Who fired the round that made a hit, or the causer itself.
	static AActor* GetShooter(AActor* Causer)
	{
		const ABulletBase* Bullet = Cast<ABulletBase>(Causer);
		return Bullet ? Bullet->FiringActor.Get(true) : Causer;
	}

	// An enemy's damage is reported after its death has been dealt with, so the first report that finds it gone
	// names the hit that killed it.
	void NoteKiller(ABaseEnemy* Enemy, AActor* Causer)
	{
		if (Enemy && Enemy->IsPendingKill() && !Killers.Contains(Enemy->GetName()))
		{
			Killers.Add(Enemy->GetName(), GetShooter(Causer));
		}
	}

	TSet<AActor*> Attackers;
	// By name, which no later enemy takes over.
	TMap<FString, AActor*> Killers;
};

TEST_F(KillAllRoomTest, TheHallShutsTheDoorsFillsWithEnemyKindsThatGoForThePlayerAndOpensWhenHisGunHasKilledThem)
{
	RunFrames(30);
	AProcGenRoom* Hall = WalkIntoTheHall();
	ASSERT_NE(Hall, nullptr);

	const TArray<ABaseEnemy*> Enemies = GetEnemiesOf(Hall);
	ASSERT_GE(Enemies.Num(), 2);
	TSet<UClass*> Kinds;
	for (const ABaseEnemy* Enemy : Enemies)
	{
		Kinds.Add(Enemy->GetClass());
	}
	EXPECT_GT(Kinds.Num(), 1);
	EXPECT_EQ(Hall->RemainingObjectiveCount, Enemies.Num());
	// The door the player came through was open; the first enemy shut it, and the crossing sealed it.
	const TArray<EProcGenDoorState> Shut = GetDoorStates(Hall, false);
	ASSERT_EQ(Shut.Num(), 2);
	for (const EProcGenDoorState State : Shut)
	{
		EXPECT_NE(State, EProcGenDoorState::Open);
	}

	// Each goes for the player through its own tree; those without a gun close in, attack and land their blows.
	TArray<float> StartDistances;
	TArray<float> ClosestDistances;
	TArray<int32> AttackFrames;
	for (const ABaseEnemy* Enemy : Enemies)
	{
		StartDistances.Add(DistanceToPlayer(Enemy));
		ClosestDistances.Add(DistanceToPlayer(Enemy));
		AttackFrames.Add(0);
	}
	for (int32 Frame = 0; Frame < 240; ++Frame)
	{
		RunFrames(1);
		for (int32 Index = 0; Index < Enemies.Num(); ++Index)
		{
			ClosestDistances[Index] = FMath::Min(ClosestDistances[Index], DistanceToPlayer(Enemies[Index]));
			// No blackboard until the spawn-in is over and the tree starts.
			const ABaseEnemy& Enemy = *Enemies[Index];
			if (EnemyKindTestWorld::GetBlackboard(Enemy) &&
			    EnemyKindTestWorld::GetState(Enemy) == static_cast<uint8>(EEnemyState::Attack))
			{
				++AttackFrames[Index];
			}
		}
	}
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		const float Closer = StartDistances[Index] - ClosestDistances[Index];
		if (Cast<IEnemyGun>(Enemies[Index]))
		{
			// A turret fires from range once it sees the player, and closes in while others stand in its way.
			EXPECT_TRUE(AttackFrames[Index] > 0 || Closer > 100.0f) << Index;
		}
		else
		{
			EXPECT_GT(AttackFrames[Index], 0) << Index;
			EXPECT_GT(Closer, 100.0f) << Index;
			EXPECT_LT(ClosestDistances[Index], 300.0f) << Index;
			EXPECT_TRUE(Attackers.Contains(Enemies[Index])) << Index;
		}
	}

	// One of the continuous spawner's enemies shot dead while others live is replaced on the next frame; the hall
	// counts every enemy it holds, also any that stood in the line of fire.
	ABaseEnemy* const* Respawning =
	    Enemies.FindByPredicate([](const ABaseEnemy* Enemy) { return Enemy->OwningSpawner.IsValid(); });
	ASSERT_NE(Respawning, nullptr);
	const AActorSpawner* Spawner = (*Respawning)->OwningSpawner.Get();
	const TArray<ABaseEnemy*> Sent = GetEnemiesSentBy(Hall, Spawner);
	ShootDead(*Respawning);
	RunFrames(1);
	const TArray<ABaseEnemy*> SentAgain = GetEnemiesSentBy(Hall, Spawner);
	EXPECT_EQ(SentAgain.Num(), Sent.Num());
	EXPECT_EQ(Hall->RemainingObjectiveCount, GetEnemiesOf(Hall).Num());

	// The rest one by one, and those sent after them, until the hall is clear.
	for (int32 Shot = 0; Shot < 20 && !GetEnemiesOf(Hall).IsEmpty(); ++Shot)
	{
		ShootDead(GetEnemiesOf(Hall)[0]);
	}
	RunFrames(60);

	EXPECT_TRUE(GetEnemiesOf(Hall).IsEmpty());
	EXPECT_EQ(Hall->RemainingObjectiveCount, 0);
	EXPECT_FALSE(Spawner->bContinuous);
	// More fell than the hall began with, every one to the player's rounds.
	EXPECT_GT(Killers.Num(), Enemies.Num());
	for (const TPair<FString, AActor*>& Kill : Killers)
	{
		EXPECT_EQ(Kill.Value, Character()) << *Kill.Key;
	}
	// The starter room went with its doors once the player left it; the hall's far door now leads on, and opens.
	const TArray<EProcGenDoorState> LeadingOn = GetDoorStates(Hall, true);
	ASSERT_EQ(LeadingOn.Num(), 1);
	EXPECT_EQ(LeadingOn[0], EProcGenDoorState::Open);
}
} // namespace

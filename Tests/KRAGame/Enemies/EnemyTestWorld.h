#pragma once

#include "Enemies/ActorSpawner.h"
#include "Enemies/BaseEnemy.h"
#include "Support/GameEngineFixture.h"
#include "Support/ScopedConsoleVariable.h"

class AKRAGameGameModeBase;
class UBehaviorTree;
class UBTComposite_Sequence;
class UDifficultyDataAsset;
class UMaterialInstanceDynamic;

class FBaseEnemyTestAccess
{
public:
	static FTimerHandle GetSpawnProgressTimer(const ABaseEnemy& Enemy) { return Enemy.SpawnProgressTimer; }
};

// An enemy of 100 health whose mesh wears the layered material, with the hue on its coat and the dissolve on the
// coat's blend. Its AI controller possesses it when it is spawned and runs a tree that only waits, on the enemy
// blackboard; it remembers what its hooks heard.
class AEnemyTestEnemy : public ABaseEnemy
{
	DECLARE_CLASS_BODY(AEnemyTestEnemy, ABaseEnemy)

public:
	AEnemyTestEnemy();

	void OnDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount) override;
	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;

	void OnRunBehaviorTree() override { ++TreeStarts; }

	UMaterialInstanceDynamic* GetBodyMaterial() const;
	bool IsTreeRunning() const;
	// The dissolve's progress on the body, -1 when the material does not carry it.
	float GetDissolveProgress() const;

	TArray<float> DamagedAmounts;
	int32 Deaths = 0;
	int32 TreeStarts = 0;
	// What the spawner had been handed back when OnDeath ran.
	int32 SpawnerPointsAtDeath = -1;
};

// An enemy that keeps wider clearance around itself.
class AEnemyTestWideEnemy : public AEnemyTestEnemy
{
	DECLARE_CLASS_BODY(AEnemyTestWideEnemy, AEnemyTestEnemy)

public:
	AEnemyTestWideEnemy() { SpawnAreaRadius = 100.0f; }
};

// Something a spawner places that is no enemy.
class AEnemyTestCrate : public AActor
{
	DECLARE_CLASS_BODY(AEnemyTestCrate, AActor)

public:
	AEnemyTestCrate();
};

// A wide floor under the content game mode, whose player stands at the map's start and whose enemies keep their own
// health and damage unless a test sets other curves; with helpers to set the floor's enemy curves, seed "EnemySpawning"
// and place enemies and spawners away from the player.
class EnemyTestWorld : public FGameEngineFixture
{
public:
	// Ends Root with a long wait and makes it Tree's root, on the enemy blackboard.
	static void FinishWaitingTree(UBehaviorTree& Tree, UBTComposite_Sequence& Root);

protected:
	static constexpr float FrameStep = 1.0f / 60.0f;
	// Far from the player start, so that no spawner box holds the player unless a test puts it there.
	static const FVector AwayFromPlayer;

	EnemyTestWorld();
	void SetUp() override;

	AKRAGameGameModeBase* GetGameMode() const;
	// Flat floors: every floor draws Health and Damage within Deviation, and Points within PointsDeviation.
	UDifficultyDataAsset* UseFlatCurves(float Health, float Damage, float Deviation = 0.0f, int32 Points = 0,
	                                    int32 PointsDeviation = 0);
	FRandomStream& SeedSpawning(int32 Seed);
	static FRandomStream& GetSpawningStream();

	template <typename T = AEnemyTestEnemy> T* SpawnEnemy(const FVector& Location = AwayFromPlayer)
	{
		return GetWorld()->SpawnActor<T>(T::StaticClass(), Location);
	}
	// A spawner set up by Configure before its play begins, as a placed one is.
	AActorSpawner* SpawnSpawner(const TFunction<void(AActorSpawner&)>& Configure,
	                            const FTransform& Transform = FTransform(AwayFromPlayer));
	static void SetFailureLimit(int32 Limit);
	TArray<AActor*> GetActorsOfClass(UClass* Class) const;

private:
	FScopedConsoleVariable FailureLimitGuard;
};

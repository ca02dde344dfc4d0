#pragma once

#include "EnemyTestWorld.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Enemies/EnemyState.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardComponent;
class UBTTaskNode;
class UTChangeEnemyState;

// Something that takes damage through a "Damagable" sphere of a given radius, or through an untagged one, and
// remembers every hit.
class AEnemyKindTestTarget : public AActor
{
	DECLARE_CLASS_BODY(AEnemyKindTestTarget, AActor)

public:
	AEnemyKindTestTarget();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override;
	// A sphere of that radius at the root, tagged or not.
	void AddSphere(float Radius, bool bTagged);

	TArray<float> Hits;
};

// The arena with the floor's enemy kinds spawned in it, dissolved in at once and running a tree of the test's
// choosing on the enemy blackboard.
class EnemyKindTestWorld : public EnemyTestWorld
{
public:
	// What an enemy's tree runs on, for tests on any world.
	static UBehaviorTreeComponent* GetTreeComponent(const APawn& Enemy);
	static UBlackboardComponent* GetBlackboard(const APawn& Enemy);
	static uint8 GetState(const APawn& Enemy);
	static void SetState(const APawn& Enemy, EEnemyState State);

protected:
	static constexpr float TickStep = 0.5f;

	// A tree whose root sequence runs Tasks, then waits for a long time.
	static UBehaviorTree* MakeTree(std::initializer_list<UBTTaskNode*> Tasks);
	static UBehaviorTree* MakeWaitingTree() { return MakeTree({}); }
	// A task that sets the enemy state to State, which tests read back as a mark of how far a tree got.
	static UTChangeEnemyState* MakeStateMarker(EEnemyState State, UObject* Outer = nullptr);

	template <typename T>
	T* SpawnKind(const FVector& Location, UBehaviorTree* Tree = nullptr, const TFunction<void(T&)>& Configure = nullptr)
	{
		const FTransform Transform(Location);
		T* Enemy = GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		Enemy->SpawnEffectDuration = 0.0f;
		Enemy->BehaviorTree = Tree ? Tree : MakeWaitingTree();
		if (Configure)
		{
			Configure(*Enemy);
		}
		Enemy->FinishSpawning(Transform);
		RunFrames(2);
		return Enemy;
	}

	APawn* GetPlayer() const;
	void MovePlayer(const FVector& Location) const;
	void PlaceWall(const FVector& Location, const FVector& Extent) const;
};

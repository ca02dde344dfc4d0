#pragma once

#include "GameFramework/Character.h"

class UBehaviorTree;
class UStaticMeshComponent;

// A plain tracked pawn with no health, score or state of its own: its controller only runs the tree content gives it.
UCLASS(Config = Game)
class ATankEnemy : public ACharacter
{
	DECLARE_CLASS_BODY(ATankEnemy, ACharacter)

public:
	ATankEnemy();

	virtual float GetSpawnAreaRadius() const { return SpawnAreaRadius; }

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UBehaviorTree> BT;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	float SpawnAreaRadius = 64.0f;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
};

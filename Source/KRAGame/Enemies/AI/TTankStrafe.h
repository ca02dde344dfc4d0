#pragma once

#include "BehaviorTree/BTTaskNode.h"

class APawn;

// A turret slides sideways across its line to the player, to the farthest point on the navigation mesh (in sight of
// the player when asked), and picks a new one every DirectionChangeDuration.
UCLASS()
class UTTankStrafe : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTTankStrafe, UBTTaskNode)

public:
	UTTankStrafe();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	FString GetStaticDescription() const override;

	void Strafe(UBehaviorTreeComponent& OwnerComp) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DirectionChangeDuration = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RandomDeviation = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AcceptanceRadius = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bRequiresLOS = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bExitOnTimeout = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float StrafeDistance = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float StrafeRetryAmount = 0.0f;

private:
	struct FTankStrafeMemory
	{
		float TimeSinceStrafe;
	};

	// Whether the point lies on the navigation mesh and, when sight is asked for, nothing but pawns stands between
	// it and the player.
	bool IsCandidate(const UWorld& World, const FVector& Point, const FVector& PlayerLocation) const;
};

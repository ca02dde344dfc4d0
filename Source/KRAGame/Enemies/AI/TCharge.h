#pragma once

#include "BehaviorTree/BTTaskNode.h"

// The drill winds up with a pulsing glow, then charges along its facing every frame until it touches the player or
// has passed the point it aimed at when the charge began.
UCLASS()
class UTCharge : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UTCharge, UBTTaskNode)

public:
	UTCharge();

	uint16 GetInstanceMemorySize() const override;
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// Lights the charge glow on every dynamic material of the drill that carries its layer.
	void SetEmissiveColor(UBehaviorTreeComponent& OwnerComp, float Intensity) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PreChargeDelay = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SpeedMultiplier = 0.0f;
	// How far past the player the charge aims, in melee ranges.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ChargeDistance = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor ChargeColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	// Pulses per second of the wind-up glow.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PreChargeFlashFrequency = 0.0f;

private:
	struct FChargeMemory
	{
		float Elapsed;
		FVector Target;
	};
};

#pragma once

#include "Enemies/BaseEnemy.h"

class UBoxComponent;
class UMaterialFunctionMaterialLayerBlend;
class USoundBase;
class UStaticMeshComponent;

// A drill that charges the player and hurts it through the hitbox at its drill tip.
UCLASS(Abstract)
class AMeleeEnemy : public ABaseEnemy
{
	DECLARE_CLASS_BODY(AMeleeEnemy, ABaseEnemy)

public:
	AMeleeEnemy();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;

	// Raised when a melee attack is made or lands.
	UFUNCTION(BlueprintImplementableEvent)
	virtual void MeleeAttackFeedback() {}

	UBoxComponent* GetHitboxComponent() const { return HitboxComponent.Get(); }
	UStaticMeshComponent* GetBodyMeshComponent() const { return BodyMeshComponent.Get(); }
	UBoxComponent* GetBoxComponent() const { return BoxComponent.Get(); }

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MeleeAttackDamage = 0.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	float MeleeAttackDuration = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MeleeAttackRange = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USoundBase> MeleeAttackSound;
	// The material layer that glows while the drill winds up and charges.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TObjectPtr<UMaterialFunctionMaterialLayerBlend> ChargeEmissiveLayer;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UStaticMeshComponent> BodyMeshComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> BoxComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> HitboxComponent;
};

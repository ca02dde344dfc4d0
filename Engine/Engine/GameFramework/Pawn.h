#pragma once

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class AController;

enum class EAutoPossessAI : uint8
{
	Disabled,
	PlacedInWorld,
	Spawned,
	PlacedInWorldOrSpawned
};

// An actor a controller can possess.
class APawn : public AActor
{
	DECLARE_CLASS_BODY(APawn, AActor)

public:
	APawn();
	explicit APawn(const FObjectInitializer& Initializer);

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	AController* GetController() const { return Controller.Get(); }
	template <typename T> T* GetController() const { return Cast<T>(GetController()); }
	FRotator GetControlRotation() const;
	bool IsPlayerControlled() const;
	virtual FVector GetPawnViewLocation() const;
	virtual FRotator GetViewRotation() const;
	void SpawnDefaultController();

	UPROPERTY(EditAnywhere)
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;
	UPROPERTY(EditAnywhere)
	TSubclassOf<AController> AIControllerClass;
	float BaseEyeHeight = 64.0f;

private:
	TObjectPtr<AController> Controller;
};

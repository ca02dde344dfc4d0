#pragma once

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class AController;
class UInputComponent;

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
	// The controller hears of it first, while the pawn is still whole.
	void Destroyed() override;
	AController* GetController() const { return Controller.Get(); }
	template <typename T> T* GetController() const { return Cast<T>(GetController()); }
	FRotator GetControlRotation() const;
	bool IsPlayerControlled() const;
	virtual FVector GetPawnViewLocation() const;
	virtual FRotator GetViewRotation() const;
	void SpawnDefaultController();

	// Input and facing. A local player's controller gives the pawn an input component when it takes the pawn, and
	// the pawn binds its actions and axes on it; the look input goes to that controller.
	virtual void PawnClientRestart();
	virtual void SetupPlayerInputComponent(UInputComponent*) {}
	virtual UInputComponent* CreatePlayerInputComponent();
	void DestroyPlayerInputComponent();
	void AddControllerYawInput(float Val);
	void AddControllerPitchInput(float Val);
	void AddControllerRollInput(float Val);
	// Turns the actor to the control rotation on the axes it follows.
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.0f);

	UPROPERTY(EditAnywhere)
	bool bUseControllerRotationPitch = false;
	UPROPERTY(EditAnywhere)
	bool bUseControllerRotationYaw = true;
	UPROPERTY(EditAnywhere)
	bool bUseControllerRotationRoll = false;

	// Movement input: what the frame's input asked for piles up until the movement component consumes it.
	void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	// What the movement component consumed last, so this frame's input once it has ticked.
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	FVector ConsumeMovementInputVector();
	// Back to the class's eye height; a crouching character picks its own.
	virtual void RecalculateBaseEyeHeight();

	UPROPERTY(EditAnywhere)
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;
	UPROPERTY(EditAnywhere)
	TSubclassOf<AController> AIControllerClass;
	float BaseEyeHeight = 64.0f;

private:
	TObjectPtr<AController> Controller;
	FVector ControlInputVector = FVector::ZeroVector;
	FVector LastControlInputVector = FVector::ZeroVector;
};

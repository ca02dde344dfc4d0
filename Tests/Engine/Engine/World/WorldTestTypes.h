#pragma once

#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"

// Everything the world's frame and load order did, in order.
inline TArray<FString> GWorldTestLog;

class ULoggingComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(ULoggingComponent, UActorComponent)

public:
	ULoggingComponent();
	void PostInitProperties() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	TArray<float> TickDeltas;
};

// Ticks before the actor it belongs to, as movement does.
class ULoggingMovementComponent : public ULoggingComponent
{
	DECLARE_CLASS_BODY(ULoggingMovementComponent, ULoggingComponent)

public:
	ULoggingMovementComponent();
};

// Destroys a sibling component of the same actor while it is itself being unregistered.
class USiblingDestroyingComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(USiblingDestroyingComponent, UActorComponent)

public:
	USiblingDestroyingComponent();
	void OnUnregister() override;

	TWeakObjectPtr<UActorComponent> Sibling;
};

// Bound to actors' OnEndPlay, hands each actor whose play ends to the probe, so that a test sees the world as that
// EndPlay finds it.
class UEndPlayWatcher : public UObject
{
	DECLARE_CLASS_BODY(UEndPlayWatcher, UObject)

public:
	UFUNCTION()
	void HandleEndPlay(AActor* Actor, EEndPlayReason::Type Reason);

	TFunction<void(AActor&)> Probe;
};

class ALoggingActor : public AActor
{
	DECLARE_CLASS_BODY(ALoggingActor, AActor)

public:
	ALoggingActor();
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type Reason) override;
	void Tick(float DeltaSeconds) override;

	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);

	ULoggingComponent* Logger = nullptr;
	TArray<float> TickDeltas;
	// What weak pointers to this actor and its component gave while OnDestroyed ran.
	bool bWeakPointersValidWhenDestroyed = false;
};

class ALoggingPawn : public APawn
{
	DECLARE_CLASS_BODY(ALoggingPawn, APawn)

public:
	ALoggingPawn();
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
};

class ALoggingController : public AController
{
	DECLARE_CLASS_BODY(ALoggingController, AController)

public:
	ALoggingController();
	void Tick(float DeltaSeconds) override;
};

class ALoggingGameMode : public AGameModeBase
{
	DECLARE_CLASS_BODY(ALoggingGameMode, AGameModeBase)

public:
	ALoggingGameMode();
	void PostInitializeComponents() override;
	void PostLogin(APlayerController* NewPlayer) override;
	void StartPlay() override;
};

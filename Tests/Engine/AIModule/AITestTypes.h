#pragma once

#include "AIController.h"
#include "GameFramework/Pawn.h"

// What the possession steps did, in order.
inline TArray<FString> GAITestLog;

class ALoggingAIController : public AAIController
{
	DECLARE_CLASS_BODY(ALoggingAIController, AAIController)

public:
	ALoggingAIController();
	explicit ALoggingAIController(const FObjectInitializer& Initializer);

protected:
	void OnPossess(APawn* InPawn) override;
};

class AAITestPawn : public APawn
{
	DECLARE_CLASS_BODY(AAITestPawn, APawn)

public:
	AAITestPawn();
	explicit AAITestPawn(const FObjectInitializer& Initializer);
	void PostInitializeComponents() override;
	void BeginPlay() override;

	// The controller this pawn had when its BeginPlay ran.
	TWeakObjectPtr<AController> ControllerAtBeginPlay;
};

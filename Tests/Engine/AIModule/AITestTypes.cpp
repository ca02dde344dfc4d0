/*
 * Implements a pawn and a controller that log their possession and start-up steps. The pawn names
 * the logging controller as its AI controller and asks for one when spawned, so a plain spawn runs
 * the whole sequence.
 */
#include "AITestTypes.h"

IMPLEMENT_CLASS(ALoggingAIController, "/Script/AIModuleTests")
IMPLEMENT_CLASS(AAITestPawn, "/Script/AIModuleTests")

ALoggingAIController::ALoggingAIController() : ALoggingAIController(*FObjectInitializer::GetCurrent()) {}

ALoggingAIController::ALoggingAIController(const FObjectInitializer& Initializer) : Super(Initializer) {}

void ALoggingAIController::OnPossess(APawn* InPawn)
{
	// The entry follows the base call, so whatever the base's possession triggers and logs comes
	// before it.
	Super::OnPossess(InPawn);
	GAITestLog.Add(TEXT("OnPossess ") + InPawn->GetName());
}

AAITestPawn::AAITestPawn() : AAITestPawn(*FObjectInitializer::GetCurrent()) {}

AAITestPawn::AAITestPawn(const FObjectInitializer& Initializer) : Super(Initializer)
{
	AIControllerClass = ALoggingAIController::StaticClass();
	AutoPossessAI = EAutoPossessAI::Spawned;
}

void AAITestPawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GAITestLog.Add(TEXT("PostInitializeComponents ") + GetName());
}

void AAITestPawn::BeginPlay()
{
	Super::BeginPlay();
	// Stored at this moment so that a test can tell a controller present at BeginPlay from one
	// that came later.
	ControllerAtBeginPlay = GetController();
	GAITestLog.Add(TEXT("BeginPlay ") + GetName());
}

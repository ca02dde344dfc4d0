/*
 * Supplies the recording pieces the move tests read from. The controller notes each move's end
 * before passing it to the base class, the recording brain turns delivered messages into text, and
 * the task keeps the answer to each request it makes. SpawnWalker joins a character to a
 * controller, which is what lets the room find the controller again from the pawn.
 */
#include "PathFollowingTestTypes.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/CapsuleComponent.h"
#include "Navigation/CrowdFollowingComponent.h"

IMPLEMENT_CLASS(URecordingBrainComponent, "/Script/AIModuleTests")
IMPLEMENT_CLASS(APathFollowingTestController, "/Script/AIModuleTests")
IMPLEMENT_CLASS(ACrowdTestController, "/Script/AIModuleTests")
IMPLEMENT_CLASS(UBTTask_TestMoveTo, "/Script/AIModuleTests")

URecordingBrainComponent::URecordingBrainComponent() : URecordingBrainComponent(*FObjectInitializer::GetCurrent()) {}

URecordingBrainComponent::URecordingBrainComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void URecordingBrainComponent::OnMessageDelivered(const FAIMessage& Message)
{
	// A successful move with id 7 is written as "MoveFinished 7 1".
	Messages.Add(FString::Printf(TEXT("%s %u %d"), *Message.MessageName.ToString(), Message.RequestID,
	                             Message.bSuccess ? 1 : 0));
}

APathFollowingTestController::APathFollowingTestController()
    : APathFollowingTestController(*FObjectInitializer::GetCurrent())
{
}

APathFollowingTestController::APathFollowingTestController(const FObjectInitializer& Initializer) : Super(Initializer)
{
}

void APathFollowingTestController::UseRecordingBrain()
{
	URecordingBrainComponent* Brain = NewObject<URecordingBrainComponent>(this, URecordingBrainComponent::StaticClass(),
	                                                                      FName(TEXT("RecordingBrain")));
	// The component is created at run time, so it has to be registered by hand before it takes
	// part in ticking.
	Brain->RegisterComponent();
	BrainComponent = Brain;
}

void APathFollowingTestController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	// Noted before the base class runs, so the entry is already there for anything the base call
	// sets off.
	FinishedMoves.Add(FFinishedMove{RequestID.GetID(), Result.Code});
	Super::OnMoveCompleted(RequestID, Result);
}

ACrowdTestController::ACrowdTestController() : ACrowdTestController(*FObjectInitializer::GetCurrent()) {}

// The component class has to be swapped in the initializer, because the base constructor creates
// the component and a later change would come too late.
ACrowdTestController::ACrowdTestController(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UCrowdFollowingComponent>(PathFollowingComponentName))
{
}

ACharacter* FPathFollowingTestRoom::SpawnWalker(const FVector2D& Where, UClass* ControllerClass)
{
	// Taken from the class defaults, since the spawn height is needed before the walker exists.
	const float HalfHeight = GetDefault<ACharacter>()->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
	FActorSpawnParameters Parameters;
	// Spawns exactly where asked even if something overlaps, so tests can rely on the start
	// position.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	ACharacter* Walker = GetWorld()->SpawnActor<ACharacter>(
	    ACharacter::StaticClass(), FVector(Where.X, Where.Y, HalfHeight + 2.0f), FRotator::ZeroRotator, Parameters);
	AController* Controller = GetWorld()->SpawnActor<AController>(ControllerClass);
	Controller->Possess(Walker);
	return Walker;
}

UBTTask_TestMoveTo::UBTTask_TestMoveTo() = default;

EBTNodeResult::Type UBTTask_TestMoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	const FPathFollowingRequestResult Result = Controller->MoveTo(FAIMoveRequest(Goal).SetAcceptanceRadius(20.0f));
	// Stored before the failure check, so refused requests are kept too.
	Requests.Add(Result);
	if (Result.Code == EPathFollowingRequestResult::Failed)
	{
		return EBTNodeResult::Failed;
	}
	// Also covers a request already at its goal: its end is announced on a later update, so the
	// wait begins in time to catch it.
	WaitForMessage(OwnerComp, UBrainComponent::AIMessage_MoveFinished, Result.MoveId);
	return EBTNodeResult::InProgress;
}

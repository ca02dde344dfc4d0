/*
 * Starts a move to the first player's pawn and turns the request's outcome into a task result. A
 * move under way keeps the task in progress until its finish message arrives, and an abort stops
 * the controller.
 */
#include "Enemies/BTT_SeekPlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CONTENT_CLASS(UBTT_SeekPlayer, "/Game/Enemies/BTT_SeekPlayer", "BTT_SeekPlayer_C")

EBTNodeResult::Type UBTT_SeekPlayer::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	AAIController* AI = OwnerComp.GetAIOwner();
	// Without a controller the player stays null too, so the one test below covers both cases.
	APawn* Player = AI ? UGameplayStatics::GetPlayerPawn(AI, 0) : nullptr;
	if (!Player)
	{
		return EBTNodeResult::Failed;
	}
	const FPathFollowingRequestResult Move = AI->MoveTo(FAIMoveRequest(Player).SetAcceptanceRadius(AcceptanceRadius));
	switch (Move.Code)
	{
	case EPathFollowingRequestResult::AlreadyAtGoal:
		return EBTNodeResult::Succeeded;
	case EPathFollowingRequestResult::RequestSuccessful:
		// The move's id ties the wait to this request, so the end of another move does not finish
		// the task.
		WaitForMessage(OwnerComp, UBrainComponent::AIMessage_MoveFinished, Move.MoveId);
		return EBTNodeResult::InProgress;
	default:
		return EBTNodeResult::Failed;
	}
}

EBTNodeResult::Type UBTT_SeekPlayer::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	// A stopped tree leaves the enemy standing, not walking on towards where the player was.
	if (AAIController* AI = OwnerComp.GetAIOwner())
	{
		AI->StopMovement();
	}
	return EBTNodeResult::Aborted;
}

/*
 * Stops the controller's current move; with no controller there is nothing to stop and it still
 * succeeds, so the sequence goes on.
 */
#include "Enemies/BTT_StopMoving.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

IMPLEMENT_CONTENT_CLASS(UBTT_StopMoving, "/Game/Enemies/BTT_StopMoving", "BTT_StopMoving_C")

EBTNodeResult::Type UBTT_StopMoving::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	if (AAIController* AI = OwnerComp.GetAIOwner())
	{
		AI->StopMovement();
	}
	return EBTNodeResult::Succeeded;
}

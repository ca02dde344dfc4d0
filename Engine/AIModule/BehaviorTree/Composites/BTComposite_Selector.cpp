/*
 * Begins with child 0 and goes on to the next child after a failure; anything else returns to the
 * parent.
 */
#include "BehaviorTree/Composites/BTComposite_Selector.h"

IMPLEMENT_CLASS(UBTComposite_Selector, "/Script/AIModule")

int32 UBTComposite_Selector::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	const bool bGoOn = PrevChild == BTSpecialChild::NotInitialized || LastResult == EBTNodeResult::Failed;
	return bGoOn && PrevChild + 1 < GetChildrenNum() ? PrevChild + 1 : BTSpecialChild::ReturnToParent;
}

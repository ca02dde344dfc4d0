/*
 * Begins with child 0 and goes on after a success; another result, or no child left, returns to
 * the parent.
 */
#include "BehaviorTree/Composites/BTComposite_Sequence.h"

IMPLEMENT_CLASS(UBTComposite_Sequence, "/Script/AIModule")

int32 UBTComposite_Sequence::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	const bool bGoOn = PrevChild == BTSpecialChild::NotInitialized || LastResult == EBTNodeResult::Succeeded;
	return bGoOn && PrevChild + 1 < GetChildrenNum() ? PrevChild + 1 : BTSpecialChild::ReturnToParent;
}

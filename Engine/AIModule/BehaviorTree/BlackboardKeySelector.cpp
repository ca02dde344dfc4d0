/*
 * Looks the selected key up by name and stores just its kind.
 */
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BehaviorTree/BlackboardData.h"

void FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& BlackboardAsset)
{
	SelectedKeyType = BlackboardAsset.GetKeyType(BlackboardAsset.GetKeyID(SelectedKeyName));
}

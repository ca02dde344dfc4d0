#include "BehaviorTree/BlackboardKeySelector.h"

#include "BehaviorTree/BlackboardData.h"

void FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& BlackboardAsset)
{
	SelectedKeyID = BlackboardAsset.GetKeyID(SelectedKeyName);
	SelectedKeyType = BlackboardAsset.GetKeyType(SelectedKeyID);
}

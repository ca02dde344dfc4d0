/*
 * Turns a raw condition into the final answer by comparing it with bInverseCondition: a raw true
 * with inversion set gives false.
 */
#include "BehaviorTree/BTDecorator.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

IMPLEMENT_ABSTRACT_CLASS(UBTDecorator, "/Script/AIModule")

bool UBTDecorator::EvaluateCondition(UBehaviorTreeComponent& OwnerComp) const
{
	return CalculateRawConditionValue(OwnerComp, OwnerComp.GetNodeMemory(*this)) != bInverseCondition;
}

bool UBTDecorator::CalculateRawConditionValue(UBehaviorTreeComponent&, uint8*) const
{
	return true;
}

/*
 * Gives services empty default handlers and draws each tick interval, by default between 0.4 and
 * 0.6 seconds.
 */
#include "BehaviorTree/BTService.h"

IMPLEMENT_ABSTRACT_CLASS(UBTService, "/Script/AIModule")

void UBTService::TickNode(UBehaviorTreeComponent&, uint8*, float) {}

void UBTService::OnBecomeRelevant(UBehaviorTreeComponent&, uint8*) {}

void UBTService::OnCeaseRelevant(UBehaviorTreeComponent&, uint8*) {}

float UBTService::DrawNextTickInterval() const
{
	return DrawAround(Interval, RandomDeviation);
}

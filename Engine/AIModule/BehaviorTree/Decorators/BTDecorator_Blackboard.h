#pragma once

#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BlackboardKeySelector.h"

// Passes by one blackboard key: whether a bool, object or vector key is set, or how an enum or float key compares
// with IntValue or FloatValue. A key the blackboard does not have fails the test.
class UBTDecorator_Blackboard : public UBTDecorator
{
	DECLARE_CLASS_BODY(UBTDecorator_Blackboard, UBTDecorator)

public:
	void InitializeFromAsset(UBehaviorTree& Asset) override;
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
	void StartObserving(UBehaviorTreeComponent& OwnerComp) const override;
	void StopObserving(UBehaviorTreeComponent& OwnerComp) const override;

	FBlackboardKeySelector BlackboardKey;
	EBasicKeyOperation::Type BasicOperation = EBasicKeyOperation::Set;
	EArithmeticKeyOperation::Type ArithmeticOperation = EArithmeticKeyOperation::Equal;
	int32 IntValue = 0;
	float FloatValue = 0.0f;

private:
	bool TestBasic(bool bIsSet) const;
	template <typename T> bool TestArithmetic(T Value, T Reference) const;
};

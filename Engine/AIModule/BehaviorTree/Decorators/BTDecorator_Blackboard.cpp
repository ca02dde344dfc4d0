/*
 * Tests one blackboard key and asks for a new evaluation of its branch when that key changes. The
 * key's kind picks the test: set or not set for bool, object and vector, a comparison with a
 * reference value for enum and float. Observation is a pair: StartObserving registers a callback
 * under this decorator, and StopObserving removes what was registered under it.
 */
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"

IMPLEMENT_CLASS(UBTDecorator_Blackboard, "/Script/AIModule")

void UBTDecorator_Blackboard::InitializeFromAsset(UBehaviorTree& Asset)
{
	// Without a blackboard on the asset the selector keeps the kind it had.
	if (const UBlackboardData* BlackboardAsset = Asset.BlackboardAsset.Get())
	{
		BlackboardKey.ResolveSelectedKey(*BlackboardAsset);
	}
}

bool UBTDecorator_Blackboard::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8*) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return false;
	}
	const FName& Key = BlackboardKey.SelectedKeyName;
	// The kind comes from the component's own blackboard, not from the selector's stored
	// SelectedKeyType, so each getter matches the key it reads.
	switch (Blackboard->GetKeyType(Blackboard->GetKeyID(Key)))
	{
	case EBlackboardKeyType::Bool:
		return TestBasic(Blackboard->GetValueAsBool(Key));
	case EBlackboardKeyType::Object:
		return TestBasic(Blackboard->GetValueAsObject(Key) != nullptr);
	case EBlackboardKeyType::Vector:
		return TestBasic(Blackboard->IsVectorValueSet(Key));
	case EBlackboardKeyType::Enum:
		// Naming int32 lets the enum's value convert to the type of IntValue, where deduction
		// would need both arguments to have the same type.
		return TestArithmetic<int32>(Blackboard->GetValueAsEnum(Key), IntValue);
	case EBlackboardKeyType::Float:
		return TestArithmetic(Blackboard->GetValueAsFloat(Key), FloatValue);
	case EBlackboardKeyType::Invalid:
		break;
	}
	return false;
}

bool UBTDecorator_Blackboard::TestBasic(bool bIsSet) const
{
	// For an operation other than Set the test is inverted: an unset key gives false == false and
	// passes.
	return bIsSet == (BasicOperation == EBasicKeyOperation::Set);
}

template <typename T> bool UBTDecorator_Blackboard::TestArithmetic(T Value, T Reference) const
{
	switch (ArithmeticOperation)
	{
	case EArithmeticKeyOperation::Equal:
		return Value == Reference;
	case EArithmeticKeyOperation::NotEqual:
		return Value != Reference;
	case EArithmeticKeyOperation::Less:
		return Value < Reference;
	case EArithmeticKeyOperation::LessOrEqual:
		return Value <= Reference;
	case EArithmeticKeyOperation::Greater:
		return Value > Reference;
	case EArithmeticKeyOperation::GreaterOrEqual:
		return Value >= Reference;
	}
	return false;
}

void UBTDecorator_Blackboard::StartObserving(UBehaviorTreeComponent& OwnerComp) const
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return;
	}
	// The callback can outlast the tree, so it holds the tree weakly and asks to be removed once
	// the tree is gone.
	const TWeakObjectPtr<UBehaviorTreeComponent> Owner(&OwnerComp);
	Blackboard->RegisterObserver(Blackboard->GetKeyID(BlackboardKey.SelectedKeyName), this,
	                             [Owner, this](const UBlackboardComponent&, FBlackboard::FKey)
	                             {
		                             UBehaviorTreeComponent* Tree = Owner.Get();
		                             if (!Tree)
		                             {
			                             return EBlackboardNotificationResult::RemoveObserver;
		                             }
		                             Tree->RequestBranchEvaluation(*this);
		                             return EBlackboardNotificationResult::ContinueObserving;
	                             });
}

void UBTDecorator_Blackboard::StopObserving(UBehaviorTreeComponent& OwnerComp) const
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->UnregisterObserversFrom(this);
	}
}

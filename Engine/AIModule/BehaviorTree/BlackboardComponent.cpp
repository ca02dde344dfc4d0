/*
 * Stores one value slot per key of a blackboard asset and tells observers when a slot changes. The
 * asset turns a name into a key ID, and that ID is the index into Values, so InitializeBlackboard
 * has to run before reads or writes can reach a slot. The typed getters go through FindValue and
 * the typed setters through ChangeValue, which both check the ID and the kind first. A write that
 * alters its slot runs the observers' callbacks before the setter returns.
 */
#include "BehaviorTree/BlackboardComponent.h"

#include "BehaviorTree/BlackboardData.h"

IMPLEMENT_CLASS(UBlackboardComponent, "/Script/AIModule")

bool UBlackboardComponent::InitializeBlackboard(UBlackboardData& NewAsset)
{
	// Replaces all slots without calling NotifyObservers, so observers hear nothing of values that
	// go back to their defaults here.
	BlackboardAsset = &NewAsset;
	Values.Reset();
	Values.AddDefaulted(NewAsset.GetNumKeys());
	return true;
}

FBlackboard::FKey UBlackboardComponent::GetKeyID(const FName& KeyName) const
{
	// The asset is held weakly. Once it is gone no name resolves, so getters return defaults and
	// setters do nothing, even though Values still has its slots.
	const UBlackboardData* Asset = BlackboardAsset.Get();
	return Asset ? Asset->GetKeyID(KeyName) : FBlackboard::InvalidKey;
}

FName UBlackboardComponent::GetKeyName(FBlackboard::FKey KeyID) const
{
	const UBlackboardData* Asset = BlackboardAsset.Get();
	return Asset ? Asset->GetKeyName(KeyID) : FName();
}

EBlackboardKeyType UBlackboardComponent::GetKeyType(FBlackboard::FKey KeyID) const
{
	const UBlackboardData* Asset = BlackboardAsset.Get();
	return Asset ? Asset->GetKeyType(KeyID) : EBlackboardKeyType::Invalid;
}

const UBlackboardComponent::FValue* UBlackboardComponent::FindValue(const FName& KeyName,
                                                                    EBlackboardKeyType KeyType) const
{
	const FBlackboard::FKey KeyID = GetKeyID(KeyName);
	// The range check must come before the indexing. Values is sized at initialization, so a key
	// added to the asset later has an ID past the end and counts as unknown.
	return IsValidKey(KeyID) && GetKeyType(KeyID) == KeyType ? &Values[KeyID] : nullptr;
}

bool UBlackboardComponent::GetValueAsBool(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Bool);
	return Value ? Value->bBool : FValue().bBool;
}

uint8 UBlackboardComponent::GetValueAsEnum(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Enum);
	return Value ? Value->Enum : FValue().Enum;
}

float UBlackboardComponent::GetValueAsFloat(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Float);
	return Value ? Value->Float : FValue().Float;
}

UObject* UBlackboardComponent::GetValueAsObject(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Object);
	// The slot doesn't keep the object alive; after its destruction this reads as null.
	return Value ? Value->Object.Get() : nullptr;
}

FVector UBlackboardComponent::GetValueAsVector(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Vector);
	return Value ? Value->Vector : FValue().Vector;
}

bool UBlackboardComponent::IsVectorValueSet(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardKeyType::Vector);
	return Value && Value->bVectorSet;
}

template <typename FChange>
void UBlackboardComponent::ChangeValue(const FName& KeyName, EBlackboardKeyType KeyType, FChange&& Change)
{
	const FBlackboard::FKey KeyID = GetKeyID(KeyName);
	if (!IsValidKey(KeyID) || GetKeyType(KeyID) != KeyType)
	{
		return;
	}
	// The change is made on a copy so that old and new can be compared as whole slots. Writing the
	// zero vector to an unset key still counts as a change, because bVectorSet goes from false to
	// true.
	FValue Changed = Values[KeyID];
	Change(Changed);
	if (Changed == Values[KeyID])
	{
		return;
	}
	// Stored before notifying, so that callbacks read the new value.
	Values[KeyID] = Changed;
	NotifyObservers(KeyID);
}

void UBlackboardComponent::SetValueAsBool(const FName& KeyName, bool bValue)
{
	ChangeValue(KeyName, EBlackboardKeyType::Bool, [bValue](FValue& Value) { Value.bBool = bValue; });
}

void UBlackboardComponent::SetValueAsEnum(const FName& KeyName, uint8 NewValue)
{
	ChangeValue(KeyName, EBlackboardKeyType::Enum, [NewValue](FValue& Value) { Value.Enum = NewValue; });
}

void UBlackboardComponent::SetValueAsFloat(const FName& KeyName, float NewValue)
{
	ChangeValue(KeyName, EBlackboardKeyType::Float, [NewValue](FValue& Value) { Value.Float = NewValue; });
}

void UBlackboardComponent::SetValueAsObject(const FName& KeyName, UObject* NewValue)
{
	ChangeValue(KeyName, EBlackboardKeyType::Object, [NewValue](FValue& Value) { Value.Object = NewValue; });
}

void UBlackboardComponent::SetValueAsVector(const FName& KeyName, const FVector& NewValue)
{
	ChangeValue(KeyName, EBlackboardKeyType::Vector,
	            [&NewValue](FValue& Value)
	            {
		            Value.Vector = NewValue;
		            Value.bVectorSet = true;
	            });
}

void UBlackboardComponent::ClearValue(const FName& KeyName)
{
	const FBlackboard::FKey KeyID = GetKeyID(KeyName);
	// Passing the key's own kind makes the kind check succeed for any known key. Clearing a slot
	// that already holds its defaults notifies nobody.
	ChangeValue(KeyName, GetKeyType(KeyID), [](FValue& Value) { Value = FValue(); });
}

void UBlackboardComponent::RegisterObserver(FBlackboard::FKey KeyID, const void* NotifyOwner,
                                            FOnBlackboardChange Callback)
{
	Observers.Add(FObserver{++LastObserverId, KeyID, NotifyOwner, std::move(Callback)});
}

void UBlackboardComponent::UnregisterObserversFrom(const void* NotifyOwner)
{
	Observers.RemoveAll([NotifyOwner](const FObserver& Observer) { return Observer.Owner == NotifyOwner; });
}

void UBlackboardComponent::NotifyObservers(FBlackboard::FKey KeyID)
{
	// An observer may change keys or observers; those it removes are not told, those it adds wait for a later change.
	TArray<uint64> ToNotify;
	for (const FObserver& Observer : Observers)
	{
		if (Observer.KeyID == KeyID)
		{
			ToNotify.Add(Observer.Id);
		}
	}
	for (const uint64 Id : ToNotify)
	{
		// Looked up again by ID each time, since an earlier callback may have shifted or removed
		// entries.
		const int32 Index = Observers.IndexOfByPredicate([Id](const FObserver& Observer) { return Observer.Id == Id; });
		if (Index == INDEX_NONE)
		{
			continue;
		}
		// Copied because the callback may add or remove observers, which can move or destroy the
		// stored one while it runs. If it writes this same key, a nested round finishes first, and
		// later observers are then called again by this one.
		const FOnBlackboardChange Callback = Observers[Index].Callback;
		if (Callback(*this, KeyID) == EBlackboardNotificationResult::RemoveObserver)
		{
			RemoveObserver(Id);
		}
	}
}

void UBlackboardComponent::RemoveObserver(uint64 Id)
{
	Observers.RemoveAll([Id](const FObserver& Observer) { return Observer.Id == Id; });
}

#pragma once

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "Components/ActorComponent.h"
#include "Templates/SharedPointer.h"

class UBlackboardData;

// The values of one AI's blackboard. A key is addressed by name and read as its own kind; a key that is unknown, or
// of another kind, reads that kind's default (false, 0, none, the zero vector) and ignores writes. A write that
// changes a value tells the key's observers at once.
class UBlackboardComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UBlackboardComponent, UActorComponent)

public:
	using FOnBlackboardChange =
	    TFunction<EBlackboardNotificationResult(const UBlackboardComponent&, FBlackboard::FKey)>;

	// Every value back to its default, one slot per key of the asset; observers are kept.
	bool InitializeBlackboard(UBlackboardData& NewAsset);
	UBlackboardData* GetBlackboardAsset() const { return BlackboardAsset.Get(); }

	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	EBlackboardKeyType GetKeyType(FBlackboard::FKey KeyID) const;
	bool IsValidKey(FBlackboard::FKey KeyID) const { return KeyID < Values.Num(); }

	bool GetValueAsBool(const FName& KeyName) const;
	uint8 GetValueAsEnum(const FName& KeyName) const;
	float GetValueAsFloat(const FName& KeyName) const;
	UObject* GetValueAsObject(const FName& KeyName) const;
	FVector GetValueAsVector(const FName& KeyName) const;
	// Whether the vector key holds a value written since the last clear; a vector has no value that means unset.
	bool IsVectorValueSet(const FName& KeyName) const;

	void SetValueAsBool(const FName& KeyName, bool bValue);
	void SetValueAsEnum(const FName& KeyName, uint8 Value);
	void SetValueAsFloat(const FName& KeyName, float Value);
	void SetValueAsObject(const FName& KeyName, UObject* Value);
	void SetValueAsVector(const FName& KeyName, const FVector& Value);
	// The key's default again.
	void ClearValue(const FName& KeyName);

	// Observers of a key are told of each change, in the order they registered; one may ask to be removed.
	void RegisterObserver(FBlackboard::FKey KeyID, const void* NotifyOwner, FOnBlackboardChange Callback);
	void UnregisterObserversFrom(const void* NotifyOwner);

private:
	struct FValue
	{
		bool bBool = false;
		uint8 Enum = 0;
		float Float = 0.0f;
		TWeakObjectPtr<UObject> Object;
		FVector Vector = FVector::ZeroVector;
		bool bVectorSet = false;

		bool operator==(const FValue& Other) const = default;
	};

	struct FObserver
	{
		uint64 Id = 0;
		FBlackboard::FKey KeyID = FBlackboard::InvalidKey;
		const void* Owner = nullptr;
		FOnBlackboardChange Callback;
	};

	// The slot of a key of the kind asked for, or none.
	const FValue* FindValue(const FName& KeyName, EBlackboardKeyType KeyType) const;
	// Applies a change to a key's slot and tells the observers when the slot changed.
	template <typename FChange> void ChangeValue(const FName& KeyName, EBlackboardKeyType KeyType, FChange&& Change);
	void NotifyObservers(FBlackboard::FKey KeyID);
	void RemoveObserver(uint64 Id);

	TWeakObjectPtr<UBlackboardData> BlackboardAsset;
	TArray<FValue> Values;
	TArray<FObserver> Observers;
	uint64 LastObserverId = 0;
};

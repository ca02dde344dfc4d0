#pragma once

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "CoreUObject.h"

struct FBlackboardEntry
{
	FName EntryName;
	EBlackboardKeyType KeyType = EBlackboardKeyType::Invalid;
};

// The keys a blackboard holds, built in code: a name and a kind each, numbered in the order they were added.
class UBlackboardData : public UObject
{
	DECLARE_CLASS_BODY(UBlackboardData, UObject)

public:
	// A name already taken keeps its first key.
	FBlackboard::FKey AddKey(FName KeyName, EBlackboardKeyType KeyType);
	FBlackboard::FKey GetKeyID(FName KeyName) const;
	EBlackboardKeyType GetKeyType(FBlackboard::FKey KeyID) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	int32 GetNumKeys() const { return Keys.Num(); }

private:
	TArray<FBlackboardEntry> Keys;
};

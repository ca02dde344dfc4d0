/*
 * Keeps the list of named, typed keys that gives a blackboard its layout; a key's ID is its
 * position in the list, so appending leaves earlier IDs unchanged.
 */
#include "BehaviorTree/BlackboardData.h"

IMPLEMENT_CLASS(UBlackboardData, "/Script/AIModule")

FBlackboard::FKey UBlackboardData::AddKey(FName KeyName, EBlackboardKeyType KeyType)
{
	const FBlackboard::FKey Existing = GetKeyID(KeyName);
	// A name already present returns its ID and keeps its first kind; other refusals return
	// InvalidKey. The limit of 255 keys leaves IDs 0 to 254, so none equals InvalidKey.
	if (Existing != FBlackboard::InvalidKey || KeyName.IsNone() || KeyType == EBlackboardKeyType::Invalid ||
	    Keys.Num() >= FBlackboard::InvalidKey)
	{
		return Existing;
	}
	Keys.Add(FBlackboardEntry{KeyName, KeyType});
	return static_cast<FBlackboard::FKey>(Keys.Num() - 1);
}

FBlackboard::FKey UBlackboardData::GetKeyID(FName KeyName) const
{
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		if (Keys[Index].EntryName == KeyName)
		{
			return static_cast<FBlackboard::FKey>(Index);
		}
	}
	return FBlackboard::InvalidKey;
}

EBlackboardKeyType UBlackboardData::GetKeyType(FBlackboard::FKey KeyID) const
{
	return Keys.IsValidIndex(KeyID) ? Keys[KeyID].KeyType : EBlackboardKeyType::Invalid;
}

FName UBlackboardData::GetKeyName(FBlackboard::FKey KeyID) const
{
	return Keys.IsValidIndex(KeyID) ? Keys[KeyID].EntryName : FName();
}

#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

// How many objects of exactly this class hold a slot: an object nothing frees stays counted.
inline int32 CountLiveObjectsOf(const UClass* Class)
{
	const FUObjectArray& Objects = FUObjectArray::Get();
	int32 Count = 0;
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		const UObject* Object = Objects.GetObjectAt(Index);
		Count += Object && Object->GetClass() == Class ? 1 : 0;
	}
	return Count;
}

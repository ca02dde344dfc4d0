/*
 * Captures an object's slot and current serial; null becomes INDEX_NONE and 0.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/UObjectArray.h"

void FWeakObjectPtr::Reset(const UObject* Object)
{
	if (!Object)
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
		return;
	}
	ObjectIndex = Object->GetUniqueID();
	ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
}

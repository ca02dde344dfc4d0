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

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectIndex == INDEX_NONE)
	{
		return nullptr;
	}
	UObject* Object = FUObjectArray::Get().GetObject(ObjectIndex, ObjectSerialNumber);
	return Object && (bEvenIfPendingKill || !Object->IsPendingKill()) ? Object : nullptr;
}

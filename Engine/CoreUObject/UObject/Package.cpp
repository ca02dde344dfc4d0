/*
 * Registers the package class and finds live packages by scanning the object array for their name.
 */
#include "UObject/Package.h"

#include "UObject/UObjectGlobals.h"

IMPLEMENT_CLASS(UPackage, "/Script/CoreUObject")

UPackage* UPackage::FindPackage(const FString& PackageName)
{
	for (UPackage* Package : GetObjectsOfClass<UPackage>())
	{
		if (Package->GetName() == PackageName)
		{
			return Package;
		}
	}
	return nullptr;
}

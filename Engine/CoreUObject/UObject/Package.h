#pragma once

#include "UObject/Object.h"

// The outermost object of a path: "/Game/Levels/MainMenu", "/Engine/Transient".
class UPackage : public UObject
{
	DECLARE_CLASS_BODY(UPackage, UObject)

public:
	static UPackage* FindPackage(const FString& PackageName);
};

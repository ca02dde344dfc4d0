#pragma once

#include "CoreUObject.h"

class UWorld;

// What a world knows of its navigation: the navigation module supplies the real system, which each world then
// makes for itself when it is created and ticks at the start of its frame, before any actor moves.
class UNavigationSystemBase : public UObject
{
	DECLARE_CLASS_BODY(UNavigationSystemBase, UObject)

public:
	using FCreateFunction = UNavigationSystemBase* (*)(UWorld& World);

	UNavigationSystemBase();
	explicit UNavigationSystemBase(const FObjectInitializer& Initializer);

	virtual void Tick(float) {}

	// The navigation module names its system here; without one, worlds have no navigation.
	static void SetCreateFunction(FCreateFunction Function);
	static UNavigationSystemBase* CreateFor(UWorld& World);

private:
	static FCreateFunction CreateFunction;
};

#pragma once

#include "CoreUObject.h"

// A particle effect asset. Particles are not simulated; the system only has the time it runs for.
class UNiagaraSystem : public UObject
{
	DECLARE_CLASS_BODY(UNiagaraSystem, UObject)

public:
	UNiagaraSystem();
	explicit UNiagaraSystem(const FObjectInitializer& Initializer);

	// Seconds an activation runs before the system completes; 0 or less runs until it is deactivated.
	UPROPERTY(EditAnywhere)
	float Duration = 0.0f;
};

#pragma once

#include "CoreUObject.h"

struct FSoundClassProperties
{
	UPROPERTY(EditAnywhere)
	float Volume = 1.0f;

	UPROPERTY(EditAnywhere)
	float Pitch = 1.0f;
};

// A mixing bus: the sounds of a class follow its volume, as the user's volume settings set it.
class USoundClass : public UObject
{
	DECLARE_CLASS_BODY(USoundClass, UObject)

public:
	USoundClass();
	explicit USoundClass(const FObjectInitializer& Initializer);

	UPROPERTY(EditAnywhere)
	FSoundClassProperties Properties;
};

#pragma once

#include "CoreUObject.h"

// What kind of harm a hit does. Damage events carry the class; receivers read its default object, so a damage
// type is data set by its subclasses and never instantiated per hit.
class UDamageType : public UObject
{
	DECLARE_CLASS_BODY(UDamageType, UObject)

public:
	UDamageType();
	explicit UDamageType(const FObjectInitializer& Initializer);

	// Harm from the world itself (falling, volumes) rather than from another actor.
	UPROPERTY(EditAnywhere)
	bool bCausedByWorld = false;
	// Impulses push light bodies further than heavy ones.
	UPROPERTY(EditAnywhere)
	bool bScaleMomentumByMass = true;
	UPROPERTY(EditAnywhere)
	float DamageImpulse = 800.0f;
	UPROPERTY(EditAnywhere)
	float DestructibleImpulse = 800.0f;
	// How steeply radial damage falls off between its inner and outer radius; 0 keeps it full throughout.
	UPROPERTY(EditAnywhere)
	float DamageFalloff = 1.0f;
};

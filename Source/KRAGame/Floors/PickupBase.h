#pragma once

#include "GameFramework/Actor.h"

class USphereComponent;
class UWidget;

// The base of every pickup: a sphere on the pickup channel, which the player's crosshair trace finds, that the
// player collects by looking at it and interacting.
UCLASS(Abstract)
class APickupBase : public AActor
{
	DECLARE_CLASS_BODY(APickupBase, AActor)

public:
	APickupBase();

	// What the player's HUD shows while the player looks at this pickup; none by default.
	virtual UWidget* CreatePickupInfoWidget();
	// The pickup's effect on its collector; true when it was collected.
	virtual bool OnPickedUp(AActor* Picker);

	void Pickup(AActor* Picker);

	USphereComponent* GetSphereComponent() const { return SphereComponent.Get(); }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<USphereComponent> SphereComponent;
};

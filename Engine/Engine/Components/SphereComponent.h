#pragma once

#include "Components/ShapeComponent.h"

// A sphere collision shape; it stays round, scaled by the smallest axis of the component's scale.
class USphereComponent : public UShapeComponent
{
	DECLARE_CLASS_BODY(USphereComponent, UShapeComponent)

public:
	USphereComponent();
	explicit USphereComponent(const FObjectInitializer& Initializer);

	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	// Sets the radius without touching collision state; meant for constructors.
	void InitSphereRadius(float InSphereRadius) { SphereRadius = InSphereRadius; }
	float GetScaledSphereRadius() const { return SphereRadius * GetShapeScale(); }
	float GetUnscaledSphereRadius() const { return SphereRadius; }
	float GetShapeScale() const { return GetComponentTransform().GetMinimumAxisScale(); }

	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

private:
	float SphereRadius = 32.0f;
};

#pragma once

#include "Components/ShapeComponent.h"

// A capsule along the component's Z axis. The half height includes the caps and is never below the radius; both
// scale by the smallest axis of the component's scale, so the capsule stays round.
class UCapsuleComponent : public UShapeComponent
{
	DECLARE_CLASS_BODY(UCapsuleComponent, UShapeComponent)

public:
	UCapsuleComponent();
	explicit UCapsuleComponent(const FObjectInitializer& Initializer);

	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	void SetCapsuleRadius(float InRadius, bool bUpdateOverlaps = true);
	void SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps = true);
	// Sets the size without touching collision state; meant for constructors.
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	float GetShapeScale() const { return GetComponentTransform().GetMinimumAxisScale(); }
	float GetScaledCapsuleRadius() const { return CapsuleRadius * GetShapeScale(); }
	float GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight * GetShapeScale(); }
	float GetScaledCapsuleHalfHeight_WithoutHemisphere() const
	{
		return (CapsuleHalfHeight - CapsuleRadius) * GetShapeScale();
	}
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	float GetUnscaledCapsuleHalfHeight_WithoutHemisphere() const { return CapsuleHalfHeight - CapsuleRadius; }
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;

	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

private:
	float CapsuleHalfHeight = 44.0f;
	float CapsuleRadius = 22.0f;
};

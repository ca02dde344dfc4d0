#pragma once

#include "Components/ShapeComponent.h"

// A box collision shape, scaled by the component's scale on each axis.
class UBoxComponent : public UShapeComponent
{
	DECLARE_CLASS_BODY(UBoxComponent, UShapeComponent)

public:
	UBoxComponent();
	explicit UBoxComponent(const FObjectInitializer& Initializer);

	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	// Sets the extent without touching collision state; meant for constructors.
	void InitBoxExtent(const FVector& InBoxExtent) { BoxExtent = InBoxExtent; }
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentScale().GetAbs(); }
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

private:
	FVector BoxExtent = FVector(32.0f, 32.0f, 32.0f);
};

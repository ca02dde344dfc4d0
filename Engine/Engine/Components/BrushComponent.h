#pragma once

#include "Components/PrimitiveComponent.h"

// The shape of a volume: a box of BrushExtent either way of its centre, scaled by the component. Brushes are laid
// out with the level and are Static unless content makes them Movable, so after play begins they stay where the
// level put them.
class UBrushComponent : public UPrimitiveComponent
{
	DECLARE_CLASS_BODY(UBrushComponent, UPrimitiveComponent)

public:
	UBrushComponent();
	explicit UBrushComponent(const FObjectInitializer& Initializer);

	FVector GetScaledBrushExtent() const { return BrushExtent * GetComponentScale().GetAbs(); }

	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

private:
	FVector BrushExtent = FVector(100.0f, 100.0f, 100.0f);
};

#pragma once

#include "Components/PrimitiveComponent.h"

// A primitive whose collision is a simple shape. By default it overlaps everything dynamic and blocks nothing.
class UShapeComponent : public UPrimitiveComponent
{
	DECLARE_CLASS_BODY(UShapeComponent, UPrimitiveComponent)

public:
	UShapeComponent();
	explicit UShapeComponent(const FObjectInitializer& Initializer);

	// The colour a debug view would draw it in; kept for content to read back.
	FColor ShapeColor = FColor(223, 149, 157, 255);
	// Whether navigation would treat it as an obstacle that moves; recorded.
	bool bDynamicObstacle = false;
};

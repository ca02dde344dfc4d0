#pragma once

#include "Components/SceneComponent.h"

// Shows which way its parent faces along its own X axis. Nothing is drawn; it has no collision, so it costs
// nothing on the move path.
class UArrowComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UArrowComponent, USceneComponent)

public:
	UArrowComponent();
	explicit UArrowComponent(const FObjectInitializer& Initializer);
};

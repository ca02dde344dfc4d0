#pragma once

#include "Components/MeshComponent.h"

// A mesh that breaks into chunks. Nothing fractures here: it is placed, bounded and moved as any mesh is.
class UDestructibleComponent : public UMeshComponent
{
	DECLARE_CLASS_BODY(UDestructibleComponent, UMeshComponent)

public:
	UDestructibleComponent();
	explicit UDestructibleComponent(const FObjectInitializer& Initializer);
};

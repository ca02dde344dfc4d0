#pragma once

#include "GameFramework/Actor.h"

class UBoxComponent;

// A slab of level geometry that blocks everything and takes no damage.
class ABP_Wall : public AActor
{
	DECLARE_CLASS_BODY(ABP_Wall, AActor)

public:
	ABP_Wall();

	UBoxComponent* GetWall() const { return Wall.Get(); }

private:
	TObjectPtr<UBoxComponent> Wall;
};

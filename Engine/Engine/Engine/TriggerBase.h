#pragma once

#include "GameFramework/Actor.h"

class UShapeComponent;

// A volume that only reports who enters and leaves it: its root is a shape that overlaps everything dynamic on
// queries and blocks nothing.
class ATriggerBase : public AActor
{
	DECLARE_CLASS_BODY(ATriggerBase, AActor)

public:
	ATriggerBase();
	explicit ATriggerBase(const FObjectInitializer& Initializer);

	UShapeComponent* GetCollisionComponent() const { return CollisionComponent.Get(); }

protected:
	// Makes Shape the root, on the trigger profile.
	void SetCollisionComponent(UShapeComponent* Shape);

private:
	TObjectPtr<UShapeComponent> CollisionComponent;
};

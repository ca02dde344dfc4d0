#pragma once

#include "GameFramework/Actor.h"

class UDestructibleComponent;

// An actor made of one destructible mesh, as the gibs an enemy leaves behind.
class ADestructibleActor : public AActor
{
	DECLARE_CLASS_BODY(ADestructibleActor, AActor)

public:
	ADestructibleActor();

	UDestructibleComponent* GetDestructibleComponent() const { return DestructibleComponent.Get(); }

private:
	TObjectPtr<UDestructibleComponent> DestructibleComponent;
};

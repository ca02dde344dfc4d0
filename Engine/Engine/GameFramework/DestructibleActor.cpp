/*
 * Builds the actor around a single destructible component, which is its root and so carries its
 * transform.
 */
#include "GameFramework/DestructibleActor.h"

#include "Components/DestructibleComponent.h"

IMPLEMENT_CLASS(ADestructibleActor, "/Script/Engine")

ADestructibleActor::ADestructibleActor()
{
	DestructibleComponent = CreateDefaultSubobject<UDestructibleComponent>(TEXT("DestructibleComponent"));
	SetRootComponent(DestructibleComponent.Get());
}

/*
 * Sets up a scene component that starts hidden in game, whichever constructor makes it.
 */
#include "Components/ArrowComponent.h"

IMPLEMENT_CLASS(UArrowComponent, "/Script/Engine")

UArrowComponent::UArrowComponent() : UArrowComponent(*FObjectInitializer::GetCurrent()) {}

UArrowComponent::UArrowComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	SetHiddenInGame(true);
}

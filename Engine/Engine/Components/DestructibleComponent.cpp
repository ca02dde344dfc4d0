/*
 * Defines the constructors of a mesh component that adds no behaviour of its own over its base
 * class.
 */
#include "Components/DestructibleComponent.h"

IMPLEMENT_CLASS(UDestructibleComponent, "/Script/Engine")

UDestructibleComponent::UDestructibleComponent() : UDestructibleComponent(*FObjectInitializer::GetCurrent()) {}

UDestructibleComponent::UDestructibleComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

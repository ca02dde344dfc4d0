/*
 * Gives the actor a plain scene component as its root, which holds its place and facing.
 */
#include "GameFramework/PlayerStart.h"

IMPLEMENT_CLASS(APlayerStart, "/Script/Engine")

APlayerStart::APlayerStart() : APlayerStart(*FObjectInitializer::GetCurrent()) {}

APlayerStart::APlayerStart(const FObjectInitializer& Initializer) : Super(Initializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}

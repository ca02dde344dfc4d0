/*
 * Builds a trigger around a box subobject, which is sized before it becomes the root.
 */
#include "Engine/TriggerBox.h"

#include "Components/BoxComponent.h"

IMPLEMENT_CLASS(ATriggerBox, "/Script/Engine")

ATriggerBox::ATriggerBox() : ATriggerBox(*FObjectInitializer::GetCurrent()) {}

ATriggerBox::ATriggerBox(const FObjectInitializer& Initializer) : Super(Initializer)
{
	UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionComp"));
	// Extents are half sizes, so the box measures 80 on each side.
	Box->InitBoxExtent(FVector(40.0f, 40.0f, 40.0f));
	SetCollisionComponent(Box);
}

/*
 * Builds a wall whose root is one box blocking everything; the extents are half sizes, giving 20
 * by 400 by 400.
 */
#include "Props/BP_Wall.h"

#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"

IMPLEMENT_CONTENT_CLASS(ABP_Wall, "/Game/Props/BP_Wall", "BP_Wall_C")

ABP_Wall::ABP_Wall()
{
	Wall = CreateDefaultSubobject<UBoxComponent>(TEXT("Wall"));
	SetRootComponent(Wall);
	Wall->InitBoxExtent(FVector(10.0f, 200.0f, 200.0f));
	Wall->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

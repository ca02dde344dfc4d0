/*
 * Enters a box in its world's navigation while the actor is in play and works out the world box it
 * covers. The navigation system reads that box through GetNavigationBounds when the volume is
 * added or updated, and again when a waiting volume is built.
 */
#include "NavMeshBoundsVolume.h"

#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "NavigationSystem.h"

IMPLEMENT_CLASS(ANavMeshBoundsVolume, "/Script/NavigationSystem")

ANavMeshBoundsVolume::ANavMeshBoundsVolume() : ANavMeshBoundsVolume(*FObjectInitializer::GetCurrent()) {}

ANavMeshBoundsVolume::ANavMeshBoundsVolume(const FObjectInitializer& Initializer) : Super(Initializer)
{
	BrushComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BrushComponent"));
	SetRootComponent(BrushComponent.Get());
	// Only a volume: nothing meets it and the mesh is not built round it.
	BrushComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	BrushComponent->SetGenerateOverlapEvents(false);
	BrushComponent->SetCanEverAffectNavigation(false);
}

void ANavMeshBoundsVolume::BeginPlay()
{
	Super::BeginPlay();
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		// This only queues the volume; its tiles are built later, in the navigation system's Tick.
		NavSys->OnNavigationBoundsAdded(this);
	}
}

void ANavMeshBoundsVolume::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->OnNavigationBoundsRemoved(this);
	}
	Super::EndPlay(EndPlayReason);
}

FBox ANavMeshBoundsVolume::GetNavigationBounds() const
{
	// The axis-aligned box round the turned one.
	const FVector Center = BrushComponent->GetComponentLocation();
	const FQuat Rotation = BrushComponent->GetComponentQuat();
	const FVector Local = BrushComponent->GetScaledBoxExtent();
	// Each local axis adds its absolute world direction times its half size. Half sizes of 100, 50
	// and 20 turned 90 degrees about Z give 50, 100 and 20; turned 45 degrees they give about 106,
	// 106 and 20.
	const FVector Extent = Rotation.GetAxisX().GetAbs() * Local.X + Rotation.GetAxisY().GetAbs() * Local.Y +
	                       Rotation.GetAxisZ().GetAbs() * Local.Z;
	return FBox(Center - Extent, Center + Extent);
}

/*
 * Keeps a navigation mesh in step with the bounds volumes and passes queries on to it. Volumes
 * enter and leave NavBounds through the OnNavigationBounds calls; RebuildArea turns a box into
 * tile numbers, and RebuildTile gathers shapes from the physics scene and gives the built data to
 * the mesh. An entry remembers the box it was last built with, so the tiles a volume has left can
 * be found again. InitializeForWorld has to run before any tick or query, because the mesh and
 * crowd it makes are used without a null check.
 */
#include "NavigationSystem.h"

#include "Collision/PhysicsScene.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "CrowdManager.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavMesh/NavMeshTileBuilder.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavMeshBoundsVolume.h"

#include <cmath>

IMPLEMENT_CLASS(UNavigationSystemV1, "/Script/NavigationSystem")

const bool UNavigationSystemV1::bRegistered =
    (UNavigationSystemBase::SetCreateFunction(&UNavigationSystemV1::CreateForWorld), true);

UNavigationSystemV1::UNavigationSystemV1() : UNavigationSystemV1(*FObjectInitializer::GetCurrent()) {}

UNavigationSystemV1::UNavigationSystemV1(const FObjectInitializer& Initializer) : Super(Initializer) {}

UNavigationSystemV1::~UNavigationSystemV1() = default;

UNavigationSystemBase* UNavigationSystemV1::CreateForWorld(UWorld& World)
{
	UNavigationSystemV1* NavSys =
	    NewObject<UNavigationSystemV1>(&World, UNavigationSystemV1::StaticClass(), FName(TEXT("NavigationSystem")));
	NavSys->InitializeForWorld();
	return NavSys;
}

void UNavigationSystemV1::InitializeForWorld()
{
	FNavMeshBuildSettings Settings;
	// Sizes come from the class default character; where a component is missing, the settings keep
	// their own defaults.
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>();
	if (const UCapsuleComponent* Capsule = DefaultCharacter->GetCapsuleComponent())
	{
		Settings.Agent.AgentRadius = Capsule->GetUnscaledCapsuleRadius();
		// A capsule stores half its height, so 88 becomes an agent 176 tall.
		Settings.Agent.AgentHeight = Capsule->GetUnscaledCapsuleHalfHeight() * 2.0f;
	}
	if (const UCharacterMovementComponent* Movement = DefaultCharacter->GetCharacterMovement())
	{
		Settings.Agent.AgentStepHeight = Movement->MaxStepHeight;
		Settings.AgentMaxSlope = Movement->GetWalkableFloorAngle();
	}
	NavMesh = MakeUnique<FRecastNavMesh>(Settings);
	// The crowd is made from the mesh, so the mesh comes first. It is also declared after the mesh
	// and so destroyed before it.
	Crowd = MakeUnique<FCrowdManager>(*NavMesh);
}

UNavigationSystemV1* UNavigationSystemV1::GetCurrent(const UWorld* World)
{
	// The cast gives null for a world that runs some other navigation system.
	return World ? Cast<UNavigationSystemV1>(World->GetNavigationSystem()) : nullptr;
}

UNavigationSystemV1* UNavigationSystemV1::GetNavigationSystem(const UObject* WorldContextObject)
{
	return WorldContextObject ? GetCurrent(WorldContextObject->GetWorld()) : nullptr;
}

void UNavigationSystemV1::Tick(float DeltaSeconds)
{
	for (int32 Index = 0; Index < NavBounds.Num(); ++Index)
	{
		FBoundsEntry& Entry = NavBounds[Index];
		const ANavMeshBoundsVolume* NavVolume = Entry.Volume.Get();
		if (Entry.bPending && NavVolume)
		{
			// Whoever spawned the volume may have shaped it since it began play.
			Entry.bPending = false;
			Entry.Bounds = NavVolume->GetNavigationBounds();
			RebuildArea(Entry.Bounds);
		}
	}
	// Runs after the rebuilds, so the crowd steers on the tiles just built.
	Crowd->Tick(DeltaSeconds);
}

// The result points into NavBounds and is no longer valid once an entry is added or removed.
UNavigationSystemV1::FBoundsEntry* UNavigationSystemV1::FindBounds(const ANavMeshBoundsVolume* NavVolume)
{
	// Get(true) also returns a volume already marked for destruction, so one that is ending play
	// is still found.
	const int32 Found = NavBounds.IndexOfByPredicate([NavVolume](const FBoundsEntry& Entry)
	                                                 { return Entry.Volume.Get(true) == NavVolume; });
	return Found == INDEX_NONE ? nullptr : &NavBounds[Found];
}

void UNavigationSystemV1::OnNavigationBoundsAdded(ANavMeshBoundsVolume* NavVolume)
{
	// A volume that is already listed keeps its entry, so adding it twice has no effect.
	if (NavVolume && !FindBounds(NavVolume))
	{
		NavBounds.Add(FBoundsEntry{NavVolume, NavVolume->GetNavigationBounds(), true});
	}
}

void UNavigationSystemV1::OnNavigationBoundsUpdated(ANavMeshBoundsVolume* NavVolume)
{
	if (!NavVolume)
	{
		return;
	}
	FBoundsEntry* Entry = FindBounds(NavVolume);
	if (!Entry)
	{
		// Not pending, since its tiles are built on the next line and Tick need not build them
		// again.
		NavBounds.Add(FBoundsEntry{NavVolume, NavVolume->GetNavigationBounds(), false});
		RebuildArea(NavBounds.Last().Bounds);
		return;
	}
	// Copied before the entry is overwritten, as this is the only record of where the volume's
	// tiles were.
	const FBox OldBounds = Entry->Bounds;
	const bool bWasBuilt = !Entry->bPending;
	Entry->Bounds = NavVolume->GetNavigationBounds();
	Entry->bPending = false;
	const FBox NewBounds = Entry->Bounds;
	if (bWasBuilt)
	{
		// The entry already holds the new box here, so old tiles that no bounds meet any more are
		// taken out. Tiles under both boxes are built twice.
		RebuildArea(OldBounds);
	}
	RebuildArea(NewBounds);
}

void UNavigationSystemV1::OnNavigationBoundsRemoved(ANavMeshBoundsVolume* NavVolume)
{
	FBoundsEntry* Entry = FindBounds(NavVolume);
	if (!Entry)
	{
		return;
	}
	const FBox OldBounds = Entry->Bounds;
	const bool bWasBuilt = !Entry->bPending;
	// The entry goes before the rebuild; otherwise RebuildTile would still find these bounds and
	// build the tiles again. Tiles shared with another volume are rebuilt from that volume's
	// bounds.
	NavBounds.RemoveAll([NavVolume](const FBoundsEntry& Candidate) { return Candidate.Volume.Get(true) == NavVolume; });
	// A world going away needs no mesh.
	const UWorld* World = GetWorld();
	if (bWasBuilt && World && !World->IsTearingDown())
	{
		RebuildArea(OldBounds);
	}
}

TArray<FBox> UNavigationSystemV1::GetBoundsMeeting(const FBox& Box) const
{
	TArray<FBox> Result;
	for (const FBoundsEntry& Entry : NavBounds)
	{
		// Only X and Y are compared, because tile boxes are flat at height 0 and would miss bounds
		// above or below. Boxes that merely touch count as meeting.
		if (Entry.Bounds.Min.X <= Box.Max.X && Box.Min.X <= Entry.Bounds.Max.X && Entry.Bounds.Min.Y <= Box.Max.Y &&
		    Box.Min.Y <= Entry.Bounds.Max.Y)
		{
			Result.Add(Entry.Bounds);
		}
	}
	return Result;
}

void UNavigationSystemV1::RebuildArea(const FBox& Area)
{
	if (!Area.IsValid)
	{
		return;
	}
	const float TileSize = NavMesh->GetSettings().GetTileSize();
	// Rounds down and not towards zero, so that negative positions get their own tiles: with a
	// tile size of 1000, an area from -250 to 1200 covers tiles -1, 0 and 1.
	const auto TileOf = [TileSize](float Value) { return static_cast<int32>(std::floor(Value / TileSize)); };
	for (int32 TileY = TileOf(Area.Min.Y); TileY <= TileOf(Area.Max.Y); ++TileY)
	{
		for (int32 TileX = TileOf(Area.Min.X); TileX <= TileOf(Area.Max.X); ++TileX)
		{
			RebuildTile(TileX, TileY);
		}
	}
}

void UNavigationSystemV1::RebuildTile(int32 TileX, int32 TileY)
{
	const FNavMeshBuildSettings& Settings = NavMesh->GetSettings();
	// Tested without the border, so a tile whose border alone meets some bounds is taken out and
	// not built.
	if (GetBoundsMeeting(NavMeshTileBuilder::GetTileBox(Settings, TileX, TileY, false)).IsEmpty())
	{
		NavMesh->SetTile(TileX, TileY, FNavMeshTileData());
		return;
	}
	// Bounds that reach only the border still shape the tile's edge, where it meets its neighbour.
	const TArray<FBox> Bounds = GetBoundsMeeting(NavMeshTileBuilder::GetTileBox(Settings, TileX, TileY, true));
	const FBox BuildBox = NavMeshTileBuilder::GetTileBuildBox(Settings, TileX, TileY, Bounds);
	TArray<FPhysicsSceneShape> SceneShapes;
	GetWorld()->GetPhysicsScene()->CollectShapes(BuildBox, SceneShapes);
	TArray<FCollisionGeometry> Shapes;
	for (const FPhysicsSceneShape& Shape : SceneShapes)
	{
		// The scene returns shapes by place alone, so those that agents can pass through are
		// dropped here.
		if (DoesComponentAffectNavigation(*Shape.Component))
		{
			Shapes.Add(Shape.Geometry);
		}
	}
	// The new data replaces the old tile even when it is empty, so polygons do not outlive the
	// ground they stood on.
	NavMesh->SetTile(TileX, TileY, NavMeshTileBuilder::BuildTile(Settings, TileX, TileY, Bounds, Shapes));
}

bool UNavigationSystemV1::DoesComponentAffectNavigation(const UPrimitiveComponent& Component)
{
	// The pawn channel must be blocked: a trigger that only overlaps pawns leaves the mesh as it
	// is.
	return Component.CanEverAffectNavigation() && Component.IsQueryCollisionEnabled() &&
	       Component.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block;
}

const FNavAgentProperties& UNavigationSystemV1::GetSupportedAgent() const
{
	return NavMesh->GetSettings().Agent;
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation,
                                                   const FVector& Extent) const
{
	return NavMesh->ProjectPoint(Point, Extent, OutLocation);
}

FPathFindingResult UNavigationSystemV1::FindPathSync(const FPathFindingQuery& Query) const
{
	return NavMesh->FindPath(Query);
}

FNavPathSharedPtr UNavigationSystemV1::FindPathToLocationSynchronously(const UObject* WorldContextObject,
                                                                       const FVector& PathStart, const FVector& PathEnd,
                                                                       bool bAllowPartialPaths)
{
	const UNavigationSystemV1* NavSys = GetNavigationSystem(WorldContextObject);
	if (!NavSys)
	{
		return nullptr;
	}
	const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery{PathStart, PathEnd, bAllowPartialPaths});
	// A partial path also counts as success, so callers that need the goal itself must check
	// IsPartial.
	return Result.IsSuccessful() ? Result.Path : nullptr;
}

bool UNavigationSystemV1::NavigationRaycast(const UObject* WorldContextObject, const FVector& RayStart,
                                            const FVector& RayEnd, FVector& HitLocation)
{
	const UNavigationSystemV1* NavSys = GetNavigationSystem(WorldContextObject);
	// Set before the test below, so a world without navigation reports a ray blocked at its start,
	// just as for a start off the mesh.
	HitLocation = RayStart;
	return !NavSys || NavSys->NavMesh->Raycast(RayStart, RayEnd, HitLocation);
}

int32 UNavigationSystemV1::GetNumNavMeshTiles() const
{
	return NavMesh->GetNumTiles();
}

FCrowdManager& UNavigationSystemV1::GetCrowdManager() const
{
	return *Crowd;
}

/*
 * Creates a streaming object for a fresh level instance and hands it to the world, which carries
 * the loading on in later steps. Refusals come before the object is created, so a failed call
 * leaves nothing behind.
 */
#include "Engine/LevelStreamingDynamic.h"

#include "Engine/LevelRegistry.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(ULevelStreamingDynamic, "/Script/Engine")

namespace
{
// Instances are told apart by a number that no other instance of this run has had.
int32 GNextLevelInstanceId = 0;
} // namespace

ULevelStreamingDynamic* ULevelStreamingDynamic::LoadLevelInstance(UObject* WorldContextObject, const FString& LevelName,
                                                                  const FVector& Location, const FRotator& Rotation,
                                                                  bool& bOutSuccess)
{
	bOutSuccess = false;
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	const FString PackageName = FLevelRegistry::Get().ResolvePackagePath(LevelName);
	if (!World || World->IsTearingDown() || PackageName.IsEmpty())
	{
		return nullptr;
	}
	ULevelStreamingDynamic* Streaming = NewObject<ULevelStreamingDynamic>(World);
	Streaming->LevelTransform = FTransform(Rotation, Location);
	// The counter is raised before it is read, so the run's first instance, made from
	// "/Game/Levels/Rooms/Corridor", is named "/Game/Levels/Rooms/Corridor_LevelInstance_1".
	Streaming->StartLoading(PackageName,
	                        FString::Printf(TEXT("%s_LevelInstance_%d"), *PackageName, ++GNextLevelInstanceId));
	World->AddStreamingLevel(Streaming);
	bOutSuccess = true;
	return Streaming;
}

/*
 * Supplies the level and the observers for the streaming tests. A static registration makes a
 * two-probe level loadable by name, and its builder runs to place the actors. Probes write their
 * begin and end of play to the shared log, and the watcher adds a line when its level is shown, so
 * one list gives the order of events across all of them.
 */
#include "LevelStreamingTestTypes.h"

#include "Engine/Level.h"
#include "Engine/LevelRegistry.h"

IMPLEMENT_CLASS(AStreamedProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(ULevelShownWatcher, "/Script/EngineTests")

namespace
{
// A parent probe with a child attached to it, as a room holds its doors.
const FLevelRegistration StreamedPair(TEXT("/Game/Tests/StreamedPair"),
                                      [](FLevelBuilder& Builder)
                                      {
	                                      // Placed first so that it comes first in the actor list;
	                                      // the tests rely on that order and on these exact
	                                      // positions.
	                                      AStreamedProbe* Parent =
	                                          Builder.Place<AStreamedProbe>(FTransform(FVector(100.0f, 0.0f, 0.0f)));
	                                      AStreamedProbe* Child = Builder.Place<AStreamedProbe>(
	                                          FTransform(FRotator(0.0f, 30.0f, 0.0f), FVector(200.0f, 0.0f, 50.0f)));
	                                      // Keeps the child at (200, 0, 50). Read as relative to
	                                      // the parent, the same numbers would put it at (300, 0,
	                                      // 50).
	                                      Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);
                                      });
} // namespace

AStreamedProbe::AStreamedProbe()
{
	// An actor takes its transform from its root component, so the probe needs one to be placed
	// and attached.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AStreamedProbe::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	OnDestroyed.AddDynamic(this, &AStreamedProbe::HandleDestroyed);
}

void AStreamedProbe::BeginPlay()
{
	Super::BeginPlay();
	LocationAtBeginPlay = GetActorLocation();
	GStreamingTestLog.Add(GetLevel()->PackageName + TEXT(" BeginPlay"));
}

void AStreamedProbe::EndPlay(EEndPlayReason::Type Reason)
{
	GStreamingTestLog.Add(FString::Printf("%s EndPlay(%d)", *GetLevel()->PackageName, static_cast<int32>(Reason)));
	Super::EndPlay(Reason);
}

void AStreamedProbe::HandleDestroyed(AActor*)
{
	++DestroyedCount;
}

void ULevelShownWatcher::Watch(ULevelStreaming* InStreaming, const FString& InLabel)
{
	Streaming = InStreaming;
	Label = InLabel;
	InStreaming->OnLevelShown.AddDynamic(this, &ULevelShownWatcher::HandleLevelShown);
}

void ULevelShownWatcher::HandleLevelShown()
{
	const ULevelStreaming* Shown = Streaming.Get();
	// Must be read here, during the event, because the state changes again once the level is
	// visible.
	StateWhenShown = Shown->GetCurrentState();
	// Starts true and drops to false at the first actor that has not begun play, so a level
	// without actors would leave it true.
	bActorsHadBegunPlay = true;
	for (const AActor* Actor : Shown->GetLoadedLevel()->GetActors())
	{
		bActorsHadBegunPlay = bActorsHadBegunPlay && Actor->HasActorBegunPlay();
	}
	GStreamingTestLog.Add(Label + TEXT(" shown"));
}

/*
 * Actors, components and a game mode whose lifecycle overrides append a line to the shared
 * GWorldTestLog, so that a test can compare the order of calls with the order it expects.
 * ALoggingActor and the components put object names in their lines, while the pawn, the controller
 * and the game mode write fixed text. Two helpers act instead of logging: one destroys a sibling
 * during unregistration, the other hands an actor to a callback. The log is global and none of
 * these classes empties it, so lines of successive worlds add up until a caller clears it.
 */
#include "WorldTestTypes.h"

#include "Engine/LevelRegistry.h"
#include "GameFramework/PlayerStart.h"

IMPLEMENT_CLASS(ULoggingComponent, "/Script/EngineTests")
IMPLEMENT_CLASS(ULoggingMovementComponent, "/Script/EngineTests")
IMPLEMENT_CLASS(USiblingDestroyingComponent, "/Script/EngineTests")
IMPLEMENT_CLASS(UEndPlayWatcher, "/Script/EngineTests")
IMPLEMENT_CLASS(ALoggingActor, "/Script/EngineTests")
IMPLEMENT_CLASS(ALoggingPawn, "/Script/EngineTests")
IMPLEMENT_CLASS(ALoggingController, "/Script/EngineTests")
IMPLEMENT_CLASS(ALoggingGameMode, "/Script/EngineTests")

namespace
{
FString OwnerName(const UActorComponent* Component)
{
	// A component without an owner still gets a log line, with "?" in place of the actor's name.
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->GetName() : FString(TEXT("?"));
}

const FLevelRegistration OrderLevel(TEXT("/Game/Tests/OrderLevel"),
                                    [](FLevelBuilder& Builder)
                                    {
	                                    Builder.Place<ALoggingActor>(FTransform(FVector(100.0f, 0.0f, 0.0f)));
	                                    Builder.Place<ALoggingActor>(FTransform(FVector(200.0f, 0.0f, 0.0f)));
	                                    // FRotator takes pitch, yaw and roll, so the start is
	                                    // turned 45 degrees about the vertical axis.
	                                    Builder.Place<APlayerStart>(
	                                        FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector(0.0f, 0.0f, 50.0f)));
                                    });
} // namespace

ULoggingComponent::ULoggingComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void ULoggingComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Class default objects run this hook too; skipping templates keeps the log to real instances.
	if (!IsTemplate())
	{
		GWorldTestLog.Add(FString::Printf("%s.PostInitProperties", *GetName()));
	}
}

void ULoggingComponent::BeginPlay()
{
	Super::BeginPlay();
	GWorldTestLog.Add(FString::Printf("%s.%s.BeginPlay", *OwnerName(this), *GetName()));
}

void ULoggingComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
	// Kept beside the log, whose lines carry no times.
	TickDeltas.Add(DeltaTime);
	GWorldTestLog.Add(FString::Printf("%s.%s.Tick", *OwnerName(this), *GetName()));
}

ULoggingMovementComponent::ULoggingMovementComponent()
{
	PrimaryComponentTick.bTickBeforeOwner = true;
}

USiblingDestroyingComponent::USiblingDestroyingComponent() = default;

void USiblingDestroyingComponent::OnUnregister()
{
	// The sibling goes only after this component's own unregistration is done; the weak pointer is
	// null if it has already gone.
	Super::OnUnregister();
	if (UActorComponent* Target = Sibling.Get())
	{
		Target->DestroyComponent();
	}
}

void UEndPlayWatcher::HandleEndPlay(AActor* Actor, EEndPlayReason::Type)
{
	// An unset Probe tests false, so a watcher without one ignores the event.
	if (Probe && Actor)
	{
		Probe(*Actor);
	}
}

ALoggingActor::ALoggingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Logger = CreateDefaultSubobject<ULoggingComponent>(TEXT("Logger"));
}

void ALoggingActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GWorldTestLog.Add(GetName() + TEXT(".PostInitializeComponents"));
	// Bound on the initialized instance; AddDynamic needs HandleDestroyed to be a UFUNCTION.
	OnDestroyed.AddDynamic(this, &ALoggingActor::HandleDestroyed);
}

void ALoggingActor::BeginPlay()
{
	// Logged before Super, which begins play for the components, so the actor's line precedes
	// theirs.
	GWorldTestLog.Add(GetName() + TEXT(".BeginPlay"));
	Super::BeginPlay();
}

void ALoggingActor::EndPlay(EEndPlayReason::Type Reason)
{
	// The reason is logged as its number, so expected lines depend on the enum's values.
	GWorldTestLog.Add(FString::Printf("%s.EndPlay(%d)", *GetName(), static_cast<int32>(Reason)));
	Super::EndPlay(Reason);
}

void ALoggingActor::Tick(float DeltaSeconds)
{
	TickDeltas.Add(DeltaSeconds);
	GWorldTestLog.Add(GetName() + TEXT(".Tick"));
}

void ALoggingActor::HandleDestroyed(AActor* DestroyedActor)
{
	GWorldTestLog.Add(GetName() + TEXT(".OnDestroyed"));
	// Both pointers are made inside the handler, and the flag stays false if it never runs.
	bWeakPointersValidWhenDestroyed =
	    TWeakObjectPtr<AActor>(DestroyedActor).IsValid() && TWeakObjectPtr<ULoggingComponent>(Logger).IsValid();
}

ALoggingPawn::ALoggingPawn()
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	CreateDefaultSubobject<ULoggingMovementComponent>(TEXT("Movement"));
	CreateDefaultSubobject<ULoggingComponent>(TEXT("Camera"));
}

void ALoggingPawn::BeginPlay()
{
	GWorldTestLog.Add(TEXT("Pawn.BeginPlay"));
	Super::BeginPlay();
}

void ALoggingPawn::Tick(float)
{
	GWorldTestLog.Add(TEXT("Pawn.Tick"));
}

ALoggingController::ALoggingController()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ALoggingController::Tick(float)
{
	GWorldTestLog.Add(TEXT("Controller.Tick"));
}

ALoggingGameMode::ALoggingGameMode()
{
	DefaultPawnClass = ALoggingPawn::StaticClass();
}

void ALoggingGameMode::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GWorldTestLog.Add(TEXT("GameMode.PostInitializeComponents"));
}

void ALoggingGameMode::PostLogin(APlayerController* NewPlayer)
{
	GWorldTestLog.Add(TEXT("GameMode.PostLogin"));
	Super::PostLogin(NewPlayer);
}

void ALoggingGameMode::StartPlay()
{
	// Super starts play first, so this line marks its end.
	Super::StartPlay();
	GWorldTestLog.Add(TEXT("GameMode.AfterStartPlay"));
}

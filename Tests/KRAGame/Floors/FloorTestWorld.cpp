/*
 * Builds the small worlds the floor tests run in and records what happens in them. SpawnRoom
 * creates a room, spawns and attaches its doors and then lets the room begin play; along the way
 * LogDoorEvents and LogRoomEvents subscribe to the events, which append to one shared log in the
 * order they fire. Tests move the player and read that log back through LogText as a single
 * string. The remaining helpers supply a controller, a game mode with difficulty data, and counts
 * of played sounds and shown screens.
 */
#include "FloorTestWorld.h"

#include "AudioDevice.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Curves/CurveFloat.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGPlayerController.h"
#include "Player/KRAGCharacterBase.h"
#include "Sound/SoundWave.h"

IMPLEMENT_CLASS(AFloorTestDoor, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UFloorTestResultScreen, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AFloorTestGameMode, "/Script/KRAGameTests")

AFloorTestDoor::AFloorTestDoor()
{
	// Each door gets sound objects of its own, so CountPlays, which compares pointers, can tell
	// doors apart and opening from closing.
	OpenSound = NewObject<USoundWave>(this, USoundWave::StaticClass(), TEXT("OpenSound"));
	CloseSound = NewObject<USoundWave>(this, USoundWave::StaticClass(), TEXT("CloseSound"));
}

void AFloorTestDoor::BP_OnOpened()
{
	// Log stays null until LogDoorEvents has seen the door, so events raised while it spawns are
	// dropped.
	if (Log)
	{
		Log->Add(GetName() + TEXT(".BP_OnOpened"));
	}
}

void AFloorTestDoor::BP_OnClosed()
{
	if (Log)
	{
		Log->Add(GetName() + TEXT(".BP_OnClosed"));
	}
}

FFloorTestWorld::FFloorTestWorld() = default;

FFloorTestWorld::~FFloorTestWorld() = default;

AProcGenRoom* FFloorTestWorld::SpawnRoom(UClass* Class, const TCHAR* Name, const TArray<FFloorTestDoorSpec>& DoorSpecs,
                                         const TArray<EProcGenRoomObjective>& Objectives)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(Name);
	Parameters.bDeferConstruction = true;
	const FTransform Origin = FTransform::Identity;
	AProcGenRoom* Room = Cast<AProcGenRoom>(World->SpawnActor(Class, &Origin, Parameters));
	// Objectives and doors both have to be in place before FinishSpawning, where the room begins
	// play.
	Room->PossibleObjectives = Objectives;
	for (int32 Index = 0; Index < DoorSpecs.Num(); ++Index)
	{
		// Room "Old" gets "Old.Door0", "Old.Door1" and so on; the expected log texts rely on these
		// names.
		const FString DoorName = FString::Printf(TEXT("%s.Door%d"), Name, Index);
		AFloorTestDoor* Door = SpawnDoor(*DoorName, DoorSpecs[Index]);
		Door->AttachToActor(Room, FAttachmentTransformRules::KeepWorldTransform);
	}
	Room->FinishSpawning(Origin);
	// Subscribed after the room has begun play, so room events from its start are not logged,
	// whereas its doors have been logging since SpawnDoor.
	LogRoomEvents(Room);
	return Room;
}

AFloorTestDoor* FFloorTestWorld::SpawnDoor(const TCHAR* Name, const FFloorTestDoorSpec& Spec)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(Name);
	AFloorTestDoor* Door = World->SpawnActor<AFloorTestDoor>(AFloorTestDoor::StaticClass(), Spec.Location,
	                                                         FRotator(0.0f, Spec.Yaw, 0.0f), Parameters);
	Door->SetUseCase(Spec.UseCase);
	LogDoorEvents(Door);
	return Door;
}

AFloorTestDoor* FFloorTestWorld::DoorOf(const AProcGenRoom* Room, int32 Index)
{
	// Yields null for a missing room, an index out of range or a door that is not an
	// AFloorTestDoor.
	return Room && Room->Doors.IsValidIndex(Index) ? Cast<AFloorTestDoor>(Room->Doors[Index].Get()) : nullptr;
}

void FFloorTestWorld::LogDoorEvents(AProcGenDoor* Door)
{
	// Other doors have no Log field; for them just the delegates below are recorded.
	if (AFloorTestDoor* TestDoor = Cast<AFloorTestDoor>(Door))
	{
		TestDoor->Log = &Log;
	}
	const FString Name = Door->GetName();
	// Builds one listener per event. The listener copies the name but keeps Event as a bare
	// pointer, which is fine for the string literals passed here. An event "Opened" from "Door" is
	// logged as "Door.Opened(Door)", the part in brackets being the door handed over by the event.
	const auto Note = [this, Name](const TCHAR* Event)
	{
		return [this, Name, Event](TWeakObjectPtr<AProcGenDoor> Source)
		{
			Log.Add(Name + TEXT(".") + Event +
			        (Source.IsValid() ? TEXT("(") + Source->GetName() + TEXT(")") : TEXT("(none)")));
		};
	};
	Door->OnDoorOpened.AddLambda(Note(TEXT("Opened")));
	Door->OnDoorOpenedComplete.AddLambda(Note(TEXT("OpenedComplete")));
	Door->OnDoorClosed.AddLambda(Note(TEXT("Closed")));
	Door->OnDoorClosedComplete.AddLambda(Note(TEXT("ClosedComplete")));
	Door->OnDoorPassed.AddLambda(Note(TEXT("Passed")));
	Door->OnDoorwayExited.AddLambda(Note(TEXT("DoorwayExited")));
}

void FFloorTestWorld::LogRoomEvents(AProcGenRoom* Room)
{
	const FString Name = Room->GetName();
	const auto Note = [this, Name](const TCHAR* Event)
	{
		// The brackets hold the door that caused the change, or "none"; the room argument is
		// ignored because the name is already captured.
		return [this, Name, Event](TWeakObjectPtr<AProcGenRoom>, TWeakObjectPtr<AProcGenDoor> Door) {
			Log.Add(Name + TEXT(".") + Event + TEXT("(") + (Door.IsValid() ? Door->GetName() : TEXT("none")) +
			        TEXT(")"));
		};
	};
	Room->OnRoomActivated.AddLambda(Note(TEXT("Activated")));
	Room->OnRoomDeactivated.AddLambda(Note(TEXT("Deactivated")));
}

AKRAGCharacterBase* FFloorTestWorld::SpawnPlayer(const FVector& Location)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("Player"));
	Player = World->SpawnActor<AKRAGCharacterBase>(AKRAGCharacterBase::StaticClass(), Location, FRotator::ZeroRotator,
	                                               Parameters);
	return Player;
}

void FFloorTestWorld::WalkPlayer(const TArray<float>& Xs)
{
	for (const float X : Xs)
	{
		const FVector Location = Player->GetActorLocation();
		// Moves without a sweep, so nothing blocks the player and positions between two steps are
		// skipped. Y and Z are kept, which lets a test choose the doorway by placing the player
		// first.
		Player->SetActorLocation(FVector(X, Location.Y, Location.Z));
	}
}

AKRAGPlayerController* FFloorTestWorld::SpawnController()
{
	return World->SpawnActor<AKRAGPlayerController>(AKRAGPlayerController::StaticClass());
}

AFloorTestGameMode* FFloorTestWorld::SpawnGameMode(int32 AllowedIndex)
{
	AFloorTestGameMode* GameMode = World->SpawnActor<AFloorTestGameMode>(AFloorTestGameMode::StaticClass());
	World->SetGameMode(GameMode);
	UDifficultyDataAsset* Difficulty = NewObject<UDifficultyDataAsset>(GameMode);
	// A curve with a single key has the same value everywhere, so the limit holds for any floor.
	Difficulty->RoomObjectiveAllowedIndices.Curve.EditorCurveData.AddKey(0.0f, static_cast<float>(AllowedIndex));
	GameMode->GetDifficultyManager()->SetDifficultyDataAsset(Difficulty);
	GameMode->GetDifficultyManager()->CurrentFloor = 0;
	return GameMode;
}

int32 FFloorTestWorld::CountPlays(const USoundBase* Sound) const
{
	const FAudioDevice* Audio = FAudioDevice::Get(World);
	// Without an audio device or a sound the count is 0, so a test expecting no plays would pass
	// then as well.
	if (!Audio || !Sound)
	{
		return 0;
	}
	return Audio->GetPlayedSounds()
	    .FilterByPredicate([Sound](const FPlayedSound& Played) { return Played.Sound.Get() == Sound; })
	    .Num();
}

int32 FFloorTestWorld::CountScreens() const
{
	TArray<UUserWidget*> Found;
	// The last argument limits the search to top-level widgets, so a screen nested in another
	// widget is not counted.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(World, Found, UFloorTestResultScreen::StaticClass(), true);
	return Found.Num();
}

std::string FFloorTestWorld::LogText() const
{
	// Entries are separated by single spaces, and an empty log gives an empty string.
	return FString::Join(Log, TEXT(" ")).ToStdString();
}

#pragma once

#include "CoreMinimal.h"

// What a room asks of the player before its doors open again. Objective actors register with their room as
// instances of its objective; the room is done when the last one completes.
UENUM(BlueprintType)
enum class EProcGenRoomObjective : uint8
{
	None,
	KillAll,
	DoorOpenerEntered,
	TimerBeaten,
	NeedleInTheHaystack,
	ShootTheTargets,
	ShootTheTargetsEnemies
};

// The texts one of which is swept across the screen for an objective.
USTRUCT()
struct FProcGenRoomObjectiveTexts
{
	UPROPERTY(EditAnywhere)
	TArray<FString> PossibleTexts;
};

// How the HUD's objective panel presents an objective.
USTRUCT(BlueprintType)
struct FObjectiveHudDisplayData
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Title;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TitleScale = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString DetailsFormat = TEXT("{ObjectiveActorCount} remaining");
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DetailsScale = 1.0f;
};

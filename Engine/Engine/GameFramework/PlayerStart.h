#pragma once

#include "GameFramework/Actor.h"

// Where the player's pawn enters the map, and which way it looks.
class APlayerStart : public AActor
{
	DECLARE_CLASS_BODY(APlayerStart, AActor)

public:
	APlayerStart();
	explicit APlayerStart(const FObjectInitializer& Initializer);

	FName PlayerStartTag;
};

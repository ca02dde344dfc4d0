#pragma once

#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

class AGameModeBase;

// The first actor of every level: the world's time dilation and the level's game-mode override.
class AWorldSettings : public AInfo
{
	DECLARE_CLASS_BODY(AWorldSettings, AInfo)

public:
	AWorldSettings();
	explicit AWorldSettings(const FObjectInitializer& Initializer);

	float GetEffectiveTimeDilation() const { return TimeDilation; }
	float SetTimeDilation(float NewTimeDilation);

	UPROPERTY(EditAnywhere)
	TSubclassOf<AGameModeBase> DefaultGameMode;

	float TimeDilation = 1.0f;
	float MinGlobalTimeDilation = 0.0001f;
	float MaxGlobalTimeDilation = 20.0f;
};

/*
 * Registers the world settings actor and keeps its time dilation within limits.
 */
#include "GameFramework/WorldSettings.h"

IMPLEMENT_CLASS(AWorldSettings, "/Script/Engine")

AWorldSettings::AWorldSettings() : AWorldSettings(*FObjectInitializer::GetCurrent()) {}

AWorldSettings::AWorldSettings(const FObjectInitializer& Initializer) : Super(Initializer) {}

float AWorldSettings::SetTimeDilation(float NewTimeDilation)
{
	// With the default limits, 0 becomes 0.0001 and 50 becomes 20.
	TimeDilation = FMath::Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
	return TimeDilation;
}

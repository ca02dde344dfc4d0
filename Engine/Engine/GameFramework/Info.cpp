/*
 * Registers an actor class that adds no behaviour of its own to AActor.
 */
#include "GameFramework/Info.h"

IMPLEMENT_CLASS(AInfo, "/Script/Engine")

AInfo::AInfo() : AInfo(*FObjectInitializer::GetCurrent()) {}

AInfo::AInfo(const FObjectInitializer& Initializer) : Super(Initializer) {}

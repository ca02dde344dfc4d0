/*
 * Gives modifiers a default name and empty hooks, so a subclass overrides only what it needs.
 */
#include "Guns/GunModifier.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(UGunModifier, KRAGAME_PACKAGE)

UGunModifier::UGunModifier() : ModifierName(TEXT("Modified")) {}

void UGunModifier::Apply(UGunComponent*) {}

void UGunModifier::Reset(UGunComponent*) {}

void UGunModifier::Tick(float) {}

/*
 * Registers the effect asset class and forwards its default constructor to the initializer one.
 */
#include "Niagara/NiagaraSystem.h"

IMPLEMENT_CLASS(UNiagaraSystem, "/Script/Niagara")

UNiagaraSystem::UNiagaraSystem() : UNiagaraSystem(*FObjectInitializer::GetCurrent()) {}

UNiagaraSystem::UNiagaraSystem(const FObjectInitializer& Initializer) : Super(Initializer) {}

/*
 * Runs an effect as a timed activation: Activate starts a world timer for the asset's duration,
 * and both the timer and Deactivate end in HandleSystemComplete. That method stops the component,
 * tells the listeners and may then destroy it. Setting parameters only records them in maps and
 * does not affect the timing.
 */
#include "Niagara/NiagaraComponent.h"

#include "Engine/World.h"
#include "Niagara/NiagaraSystem.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(UNiagaraComponent, "/Script/Niagara")

UNiagaraComponent::UNiagaraComponent() : UNiagaraComponent(*FObjectInitializer::GetCurrent()) {}

UNiagaraComponent::UNiagaraComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UNiagaraComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (Asset && Asset->Duration > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_SystemComplete, this, &UNiagaraComponent::HandleSystemComplete,
		                                  Asset->Duration);
	}
	else
	{
		// A timer left from an earlier asset would otherwise end this endless run.
		World->GetTimerManager().ClearTimer(TimerHandle_SystemComplete);
	}
}

void UNiagaraComponent::Deactivate()
{
	// An inactive component is skipped, so its listeners are not told of a second completion.
	if (IsActive())
	{
		HandleSystemComplete();
	}
}

void UNiagaraComponent::BeginPlay()
{
	Super::BeginPlay();
	if (bAutoActivate && Asset)
	{
		Activate(true);
	}
}

void UNiagaraComponent::OnUnregister()
{
	// A timer left running could complete the system after it was unregistered.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(TimerHandle_SystemComplete);
	}
	Super::OnUnregister();
}

void UNiagaraComponent::SetAsset(UNiagaraSystem* InAsset, bool bResetExistingOverrideParameters)
{
	Asset = InAsset;
	if (bResetExistingOverrideParameters)
	{
		FloatVariables.Empty();
		VectorVariables.Empty();
		ColorVariables.Empty();
	}
	// A running system restarts, so its timer follows the new asset's duration.
	if (IsActive())
	{
		Activate(true);
	}
}

void UNiagaraComponent::SetNiagaraVariableFloat(const FString& InVariableName, float InValue)
{
	SetVariableFloat(FName(InVariableName), InValue);
}

void UNiagaraComponent::SetNiagaraVariableVec3(const FString& InVariableName, FVector InValue)
{
	SetVariableVec3(FName(InVariableName), InValue);
}

void UNiagaraComponent::SetNiagaraVariableLinearColor(const FString& InVariableName, const FLinearColor& InValue)
{
	SetVariableLinearColor(FName(InVariableName), InValue);
}

void UNiagaraComponent::HandleSystemComplete()
{
	if (UWorld* World = GetWorld())
	{
		// Deactivate can come before the timer is due, which would then complete the system twice.
		World->GetTimerManager().ClearTimer(TimerHandle_SystemComplete);
	}
	// Stopping comes before the broadcast, so that a restart by a handler is still visible in
	// IsActive afterwards.
	Super::Deactivate();
	OnSystemFinished.Broadcast(this);
	// A handler may have started the system again.
	if (bAutoDestroy && !IsActive())
	{
		DestroyComponent();
	}
}

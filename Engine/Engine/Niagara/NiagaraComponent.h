#pragma once

#include "Components/SceneComponent.h"
#include "Engine/TimerHandle.h"

class UNiagaraComponent;
class UNiagaraSystem;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNiagaraSystemFinished, UNiagaraComponent*, PSystem);

// How a spawned effect component would be pooled; recorded only, every component is made anew.
enum class ENCPoolMethod : uint8
{
	None,
	AutoRelease,
	ManualRelease,
	ManualRelease_OnComplete,
	FreeInPool
};

// Runs a particle system at its place in the world. Nothing is drawn: an activation lasts the system's duration on
// world time, and the user parameters set on it are recorded.
class UNiagaraComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UNiagaraComponent, USceneComponent)

public:
	UNiagaraComponent();
	explicit UNiagaraComponent(const FObjectInitializer& Initializer);

	// Starts the system anew; it completes after its duration.
	void Activate(bool bReset = false) override;
	// Completes the system at once.
	void Deactivate() override;
	void BeginPlay() override;
	void OnUnregister() override;

	void SetAsset(UNiagaraSystem* InAsset, bool bResetExistingOverrideParameters = true);
	UNiagaraSystem* GetAsset() const { return Asset.Get(); }

	void SetNiagaraVariableFloat(const FString& InVariableName, float InValue);
	void SetNiagaraVariableVec3(const FString& InVariableName, FVector InValue);
	void SetNiagaraVariableLinearColor(const FString& InVariableName, const FLinearColor& InValue);
	void SetVariableFloat(FName InVariableName, float InValue) { FloatVariables.Add(InVariableName, InValue); }
	void SetVariableVec3(FName InVariableName, FVector InValue) { VectorVariables.Add(InVariableName, InValue); }
	void SetVariableLinearColor(FName InVariableName, const FLinearColor& InValue)
	{
		ColorVariables.Add(InVariableName, InValue);
	}
	const TMap<FName, float>& GetFloatVariables() const { return FloatVariables; }
	const TMap<FName, FVector>& GetVectorVariables() const { return VectorVariables; }
	const TMap<FName, FLinearColor>& GetColorVariables() const { return ColorVariables; }

	// Destroys the component when its system completes.
	UPROPERTY(EditAnywhere)
	bool bAutoDestroy = false;
	ENCPoolMethod PoolingMethod = ENCPoolMethod::None;
	FOnNiagaraSystemFinished OnSystemFinished;

private:
	void HandleSystemComplete();

	TObjectPtr<UNiagaraSystem> Asset;
	TMap<FName, float> FloatVariables;
	TMap<FName, FVector> VectorVariables;
	TMap<FName, FLinearColor> ColorVariables;
	FTimerHandle TimerHandle_SystemComplete;
};

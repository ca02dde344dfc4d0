#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class AActor;

// A part of an actor: registered with the world while its owner lives there, optionally ticking.
class UActorComponent : public UObject
{
	DECLARE_CLASS_BODY(UActorComponent, UObject)

public:
	UActorComponent();
	explicit UActorComponent(const FObjectInitializer& Initializer);

	UWorld* GetWorld() const override;
	void PostInitProperties() override;
	// The actor the component was made in, which stays its outer for its whole life.
	AActor* GetOwner() const { return Owner; }
	template <typename T> T* GetOwner() const { return Cast<T>(GetOwner()); }

	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	void DestroyComponent();

	virtual void OnRegister() {}
	virtual void OnUnregister() {}
	virtual void InitializeComponent() {}
	virtual void UninitializeComponent() {}
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	// Asks for memory beyond the component that its next tick reads, without waiting for it. The tick pass calls
	// it with the first step a few actors before the tick, once the component itself has come in, and with the
	// second an actor before: what the second step reads, the first asked for.
	enum class ETickFetchStep : uint8
	{
		First,
		Second
	};
	virtual void PrefetchTickData(ETickFetchStep Step) const;
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();

	bool HasBegunPlay() const { return bHasBegunPlay; }
	bool IsActive() const { return bIsActive; }
	void SetActive(bool bNewActive, bool bReset = false);
	void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	void SetComponentTickInterval(float TickInterval) { PrimaryComponentTick.TickInterval = TickInterval; }
	bool ComponentHasTag(FName Tag) const { return ComponentTags.Contains(Tag); }
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	// Runs the component's part of the owner's frame, honouring its tick interval.
	void RunTick(float DeltaSeconds, ELevelTick TickType);

	// What a frame's tick reads comes first, to share as few cache lines as can be.
	FActorComponentTickFunction PrimaryComponentTick;

private:
	bool bRegistered = false;
	bool bHasBegunPlay = false;
	bool bIsActive = false;
	bool bIsBeingDestroyed = false;
	AActor* Owner = nullptr;

public:
	TArray<FName> ComponentTags;
	bool bAutoActivate = true;
	bool bWantsInitializeComponent = false;
};

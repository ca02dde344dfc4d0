#pragma once

#include "CoreUObject.h"

class APlayerController;
class FTimerManager;

// Lives as long as the process: outlives every world, and owns the timer manager.
class UGameInstance : public UObject
{
	DECLARE_CLASS_BODY(UGameInstance, UObject)

public:
	UGameInstance();
	~UGameInstance() override;

	virtual void Init() {}
	virtual void Shutdown() {}

	UWorld* GetWorld() const override { return CurrentWorld.Get(); }
	void SetWorld(UWorld* World);
	FTimerManager& GetTimerManager() const { return *TimerManager; }
	APlayerController* GetFirstLocalPlayerController() const;

private:
	TUniquePtr<FTimerManager> TimerManager;
	TWeakObjectPtr<UWorld> CurrentWorld;
};

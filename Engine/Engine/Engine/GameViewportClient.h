#pragma once

#include "CoreUObject.h"
#include "Input/InputCoreTypes.h"

class APlayerController;
class FViewport;
class UGameInstance;

// The engine's link between the game's window and its world: it owns the viewport, hands the window's keys to the
// player and hears when the window gains or loses focus. The project configuration may name a subclass.
class UGameViewportClient : public UObject
{
	DECLARE_CLASS_BODY(UGameViewportClient, UObject)

public:
	UGameViewportClient();
	explicit UGameViewportClient(const FObjectInitializer& Initializer);
	~UGameViewportClient() override;

	// Ties the client to the game instance and opens its viewport at the default window size.
	virtual void Init(UGameInstance* OwningGameInstance);
	UWorld* GetWorld() const override;
	UGameInstance* GetGameInstance() const { return GameInstance.Get(); }

	void GetViewportSize(FVector2D& OutViewportSize) const;
	// Pixels per layout unit; never 0, so dividing by it is always safe.
	float GetDPIScale() const { return DPIScale; }
	// A scale that is not a positive number is refused. A change raises the viewport's resize event, since the
	// layout changes with it.
	bool SetDPIScale(float NewDPIScale);

	virtual bool IgnoreInput() { return bIgnoreInput; }
	void SetIgnoreInput(bool bNewIgnoreInput) { bIgnoreInput = bNewIgnoreInput; }

	// The window lost focus: the player's held keys are let go, since their releases would never arrive.
	virtual void LostFocus(FViewport* InViewport);
	virtual void ReceivedFocus(FViewport* InViewport);

	// The window's keys and axes go to the world's first player unless input is ignored.
	virtual bool InputKey(FViewport* InViewport, int32 ControllerId, FKey Key, EInputEvent EventType,
	                      float AmountDepressed = 1.0f, bool bGamepad = false);
	virtual bool InputAxis(FViewport* InViewport, int32 ControllerId, FKey Key, float Delta, float DeltaTime,
	                       int32 NumSamples = 1, bool bGamepad = false);

	FViewport* Viewport = nullptr;

private:
	APlayerController* GetFirstPlayer() const;

	TUniquePtr<FViewport> OwnedViewport;
	TWeakObjectPtr<UGameInstance> GameInstance;
	float DPIScale = 1.0f;
	bool bIgnoreInput = false;
};

/*
 * Connects the game's window to the running world. Keys and axes go to the first player of
 * whichever world the game instance holds at that moment, so the client needs no rebinding when
 * the map changes. Until Init has supplied a game instance there is no world, and input is
 * reported as unhandled.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/GameInstance.h"
#include "Engine/Viewport.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine")

UGameViewportClient::UGameViewportClient() : UGameViewportClient(*FObjectInitializer::GetCurrent()) {}

UGameViewportClient::UGameViewportClient(const FObjectInitializer& Initializer) : Super(Initializer) {}

UGameViewportClient::~UGameViewportClient() = default;

void UGameViewportClient::Init(UGameInstance* OwningGameInstance)
{
	GameInstance = OwningGameInstance;
	OwnedViewport = MakeUnique<FViewport>(this);
	// A plain alias for the owned viewport, which the unique pointer frees.
	Viewport = OwnedViewport.get();
}

UWorld* UGameViewportClient::GetWorld() const
{
	const UGameInstance* Instance = GameInstance.Get();
	return Instance ? Instance->GetWorld() : nullptr;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
	// Before Init the size is zero, so callers that divide by it must check.
	const FIntPoint Size = Viewport ? Viewport->GetSizeXY() : FIntPoint::ZeroValue;
	OutViewportSize = FVector2D(static_cast<float>(Size.X), static_cast<float>(Size.Y));
}

bool UGameViewportClient::SetDPIScale(float NewDPIScale)
{
	// NaN fails every ordered comparison and would slip past the second test, as would positive
	// infinity; the finite check stops both.
	if (!std::isfinite(NewDPIScale) || NewDPIScale <= 0.0f)
	{
		return false;
	}
	// Setting the current scale again succeeds without an event, sparing listeners a needless
	// layout.
	if (NewDPIScale != DPIScale)
	{
		DPIScale = NewDPIScale;
		FViewport::ViewportResizedEvent.Broadcast(Viewport, 0);
	}
	return true;
}

void UGameViewportClient::LostFocus(FViewport*)
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Covers each player controller in the world, not just the first one that input is sent to.
	for (AActor* Actor : World->GetAllActors())
	{
		if (APlayerController* Controller = Cast<APlayerController>(Actor))
		{
			Controller->FlushPressedKeys();
		}
	}
}

void UGameViewportClient::ReceivedFocus(FViewport*) {}

bool UGameViewportClient::InputKey(FViewport*, int32, FKey Key, EInputEvent EventType, float AmountDepressed,
                                   bool bGamepad)
{
	APlayerController* Controller = GetFirstPlayer();
	return !IgnoreInput() && Controller && Controller->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool UGameViewportClient::InputAxis(FViewport*, int32, FKey Key, float Delta, float DeltaTime, int32 NumSamples,
                                    bool bGamepad)
{
	APlayerController* Controller = GetFirstPlayer();
	return !IgnoreInput() && Controller && Controller->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

APlayerController* UGameViewportClient::GetFirstPlayer() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetFirstPlayerController() : nullptr;
}

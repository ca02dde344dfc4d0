/*
 * Keeps a window's size and focus and reports changes: size through one event shared by all
 * viewports, focus straight to the client.
 */
#include "Engine/Viewport.h"

#include "Engine/GameViewportClient.h"

FOnViewportResized FViewport::ViewportResizedEvent;

FViewport::FViewport(UGameViewportClient* InViewportClient, FIntPoint InSize) : ViewportClient(InViewportClient)
{
	Size = FIntPoint(FMath::Max(InSize.X, 0), FMath::Max(InSize.Y, 0));
}

float FViewport::GetDesiredAspectRatio() const
{
	return Size.X > 0 && Size.Y > 0 ? static_cast<float>(Size.X) / static_cast<float>(Size.Y) : 1.0f;
}

void FViewport::SetSize(int32 SizeX, int32 SizeY)
{
	const FIntPoint NewSize(FMath::Max(SizeX, 0), FMath::Max(SizeY, 0));
	// Compared after clamping, so going from (0, 0) to (-5, 0) raises no event.
	if (NewSize == Size)
	{
		return;
	}
	// Stored before the broadcast, so listeners read the new size.
	Size = NewSize;
	ViewportResizedEvent.Broadcast(this, 0);
}

void FViewport::SetFocus(bool bNewFocus)
{
	if (bNewFocus == bHasFocus)
	{
		return;
	}
	bHasFocus = bNewFocus;
	if (!ViewportClient)
	{
		return;
	}
	if (bHasFocus)
	{
		ViewportClient->ReceivedFocus(this);
	}
	else
	{
		ViewportClient->LostFocus(this);
	}
}

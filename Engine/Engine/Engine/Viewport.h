#pragma once

#include "CoreUObject.h"
#include "Math/IntPoint.h"

class FViewport;
class UGameViewportClient;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnViewportResized, FViewport*, uint32);

// The game's window in a headless run: it has a size and focus, which tests and the launcher set as the platform
// would report them.
class FViewport
{
public:
	explicit FViewport(UGameViewportClient* InViewportClient, FIntPoint InSize = FIntPoint(1920, 1080));

	FIntPoint GetSizeXY() const { return Size; }
	// Width over height; 1 while either side is 0, so nothing divides by a degenerate size.
	float GetDesiredAspectRatio() const;
	// Negative sides count as 0. A change raises ViewportResizedEvent.
	void SetSize(int32 SizeX, int32 SizeY);
	bool HasFocus() const { return bHasFocus; }
	// Tells the client when the window gains or loses focus.
	void SetFocus(bool bNewFocus);
	UGameViewportClient* GetClient() const { return ViewportClient; }

	// Raised with the viewport and a value that carries nothing here, after each change of size or scale.
	static FOnViewportResized ViewportResizedEvent;

private:
	UGameViewportClient* ViewportClient = nullptr;
	FIntPoint Size;
	bool bHasFocus = true;
};

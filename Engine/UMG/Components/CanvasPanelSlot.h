#pragma once

#include "Components/PanelSlot.h"
#include "Math/Vector2D.h"

// A child of a canvas: where it sits on the canvas, its size and its z-order there.
class UCanvasPanelSlot : public UPanelSlot
{
	DECLARE_CLASS_BODY(UCanvasPanelSlot, UPanelSlot)

public:
	FVector2D GetPosition() const { return Position; }
	void SetPosition(FVector2D InPosition) { Position = InPosition; }
	FVector2D GetSize() const { return Size; }
	void SetSize(FVector2D InSize) { Size = InSize; }
	int32 GetZOrder() const { return ZOrder; }
	void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }

private:
	FVector2D Position = FVector2D::ZeroVector;
	FVector2D Size = FVector2D(100.0f, 30.0f);
	int32 ZOrder = 0;
};

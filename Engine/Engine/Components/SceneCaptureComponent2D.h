#pragma once

#include "Components/SceneCaptureComponent.h"
#include "Math/IntPoint.h"

class UTextureRenderTarget2D;

// One capture as it was asked for: when, through what angle, into which target of what size, and what it could
// draw.
struct FSceneCaptureRecord
{
	uint64 Frame = 0;
	float FOVAngle = 0.0f;
	TWeakObjectPtr<UTextureRenderTarget2D> TextureTarget;
	// 0 by 0 without a target.
	FIntPoint TargetSize = FIntPoint::ZeroValue;
	TArray<UPrimitiveComponent*> ShowOnlyComponents;
};

// A perspective scene capture into a 2D render target. Nothing is drawn; every capture is recorded.
class USceneCaptureComponent2D : public USceneCaptureComponent
{
	DECLARE_CLASS_BODY(USceneCaptureComponent2D, USceneCaptureComponent)

public:
	USceneCaptureComponent2D();
	explicit USceneCaptureComponent2D(const FObjectInitializer& Initializer);

	// Captures now.
	void CaptureScene();
	const TArray<FSceneCaptureRecord>& GetCaptures() const { return Captures; }
	int32 GetNumCaptures() const { return Captures.Num(); }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Horizontal, in degrees.
	UPROPERTY(EditAnywhere)
	float FOVAngle = 90.0f;
	UPROPERTY(EditAnywhere)
	TObjectPtr<UTextureRenderTarget2D> TextureTarget;

protected:
	void OnUpdateTransform(ETeleportType Teleport) override;

private:
	TArray<FSceneCaptureRecord> Captures;
	bool bMovedSinceCapture = false;
};

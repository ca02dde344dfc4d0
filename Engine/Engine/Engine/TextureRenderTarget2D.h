#pragma once

#include "Engine/Texture.h"
#include "Math/LinearColor.h"

// A texture that scene captures draw into. Nothing is drawn; its size and settings are kept to be read back.
class UTextureRenderTarget2D : public UTexture
{
	DECLARE_CLASS_BODY(UTextureRenderTarget2D, UTexture)

public:
	UTextureRenderTarget2D();
	explicit UTextureRenderTarget2D(const FObjectInitializer& Initializer);

	// A side of 0 becomes 1, so sizes derived from a target never divide by zero; a side beyond the largest
	// texture the renderer takes becomes that largest.
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY) { ResizeTarget(InSizeX, InSizeY); }
	void ResizeTarget(uint32 InSizeX, uint32 InSizeY);
	float GetSurfaceWidth() const { return static_cast<float>(SizeX); }
	float GetSurfaceHeight() const { return static_cast<float>(SizeY); }

	UPROPERTY(EditAnywhere)
	int32 SizeX = 1;
	UPROPERTY(EditAnywhere)
	int32 SizeY = 1;
	UPROPERTY(EditAnywhere)
	FLinearColor ClearColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
};

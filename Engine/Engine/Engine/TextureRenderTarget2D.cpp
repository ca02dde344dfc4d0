/*
 * Registers the render target class and limits the size it is given.
 */
#include "Engine/TextureRenderTarget2D.h"

IMPLEMENT_CLASS(UTextureRenderTarget2D, "/Script/Engine")

UTextureRenderTarget2D::UTextureRenderTarget2D() : UTextureRenderTarget2D(*FObjectInitializer::GetCurrent()) {}

UTextureRenderTarget2D::UTextureRenderTarget2D(const FObjectInitializer& Initializer) : Super(Initializer) {}

void UTextureRenderTarget2D::ResizeTarget(uint32 InSizeX, uint32 InSizeY)
{
	constexpr uint32 MaxSide = 16384;
	// Clamped while still unsigned, so a huge value can't turn negative in the cast: 4294967295
	// becomes 16384.
	SizeX = static_cast<int32>(FMath::Clamp<uint32>(InSizeX, 1, MaxSide));
	SizeY = static_cast<int32>(FMath::Clamp<uint32>(InSizeY, 1, MaxSide));
}

#pragma once

#include "CoreUObject.h"

enum TextureFilter : uint8
{
	TF_Nearest,
	TF_Bilinear,
	TF_Trilinear,
	TF_Default
};

// An image the renderer samples. Nothing is drawn; the sampling settings are kept to be read back.
class UTexture : public UObject
{
	DECLARE_CLASS_BODY(UTexture, UObject)

public:
	UTexture();
	explicit UTexture(const FObjectInitializer& Initializer);

	UPROPERTY(EditAnywhere)
	TextureFilter Filter = TF_Default;
};

#pragma once

#include "Components/Image.h"

// The image type the game's layouts use, so that content styles an image class of the game's own.
UCLASS(Abstract)
class UKRAGImageBase : public UImage
{
	DECLARE_CLASS_BODY(UKRAGImageBase, UImage)
};

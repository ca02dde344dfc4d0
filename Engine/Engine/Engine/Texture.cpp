/*
 * Registers the texture class, whose default constructor forwards the current object initializer.
 */
#include "Engine/Texture.h"

IMPLEMENT_CLASS(UTexture, "/Script/Engine")

UTexture::UTexture() : UTexture(*FObjectInitializer::GetCurrent()) {}

UTexture::UTexture(const FObjectInitializer& Initializer) : Super(Initializer) {}

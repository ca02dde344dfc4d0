#pragma once

#include "CoreUObject.h"

// How an image is drawn: its resource (a texture or material), size and tint.
USTRUCT(BlueprintType)
struct FSlateBrush
{
	UObject* GetResourceObject() const { return ResourceObject.Get(); }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
	// The resource travels by path beside the brush, so only the drawing values are named here.
	void Serialize(FFieldArchive& Archive);
	bool operator==(const FSlateBrush& Other) const
	{
		return ImageSize == Other.ImageSize && TintColor.Equals(Other.TintColor) &&
		       ResourceObject == Other.ResourceObject;
	}

	UPROPERTY(EditAnywhere)
	FVector2D ImageSize = FVector2D(32.0f, 32.0f);

	UPROPERTY(EditAnywhere)
	FLinearColor TintColor = FLinearColor::White;

private:
	TObjectPtr<UObject> ResourceObject;
};

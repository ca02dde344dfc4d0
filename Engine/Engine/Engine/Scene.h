#pragma once

#include "CoreUObject.h"

// An object blended into the view with a weight (a post-process material or a game object that supplies settings).
struct FWeightedBlendable
{
	FWeightedBlendable() = default;
	FWeightedBlendable(float InWeight, UObject* InObject) : Weight(InWeight), Object(InObject) {}

	// 0 is off, 1 fully on; below 0 the blendable is not used.
	float Weight = -1.0f;
	TObjectPtr<UObject> Object;
};

struct FWeightedBlendables
{
	TArray<FWeightedBlendable> Array;
};

// The post-process settings of a camera or volume; nothing renders them, they are kept to be read back.
struct FPostProcessSettings
{
	// Sets the weight of the entry for the object, or appends one.
	void AddBlendable(UObject* InBlendableObject, float InWeight);
	void RemoveBlendable(UObject* InBlendableObject);

	bool bOverride_MotionBlurAmount = false;
	float MotionBlurAmount = 0.5f;
	FWeightedBlendables WeightedBlendables;
};

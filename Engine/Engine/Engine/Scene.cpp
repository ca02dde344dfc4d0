/*
 * Edits the list of weighted blendables, matching entries by object identity so that repeated adds
 * keep one entry per object.
 */
#include "Engine/Scene.h"

void FPostProcessSettings::AddBlendable(UObject* InBlendableObject, float InWeight)
{
	if (!InBlendableObject)
	{
		return;
	}
	FWeightedBlendable* Existing =
	    WeightedBlendables.Array.FindByPredicate([InBlendableObject](const FWeightedBlendable& Blendable)
	                                             { return Blendable.Object.Get() == InBlendableObject; });
	if (Existing)
	{
		// Weights are replaced, not summed: adding an object at 0.5 and again at 0.2 leaves 0.2.
		Existing->Weight = InWeight;
		return;
	}
	WeightedBlendables.Array.Add(FWeightedBlendable(InWeight, InBlendableObject));
}

void FPostProcessSettings::RemoveBlendable(UObject* InBlendableObject)
{
	// A null argument removes the entries whose object reads as null.
	WeightedBlendables.Array.RemoveAll([InBlendableObject](const FWeightedBlendable& Blendable)
	                                   { return Blendable.Object.Get() == InBlendableObject; });
}

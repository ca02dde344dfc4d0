/*
 * Keeps a box and a sphere about one shared origin, filled from an FBox or from separate parts,
 * and gives the box back as corners when asked.
 */
#pragma once

#include "Math/Box.h"
#include "Math/Vector.h"

// A box and a sphere about the same origin that both enclose something.
struct FBoxSphereBounds
{
	FVector Origin = FVector::ZeroVector;
	FVector BoxExtent = FVector::ZeroVector;
	float SphereRadius = 0.0f;

	FBoxSphereBounds() = default;
	FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, float InSphereRadius)
	    : Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
	{
	}
	explicit FBoxSphereBounds(const FBox& Box)
	{
		if (Box.IsValid)
		{
			Box.GetCenterAndExtents(Origin, BoxExtent);
			// The half diagonal reaches the corners: an extent of (1, 2, 2) gives a radius of 3.
			SphereRadius = BoxExtent.Size();
		}
	}

	FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
	FVector GetBoxExtrema(bool bMax) const { return bMax ? Origin + BoxExtent : Origin - BoxExtent; }
};

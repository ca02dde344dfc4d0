#pragma once

#include "CoreMinimal.h"
#include "Math/Box.h"

#include <cfloat>

// A polygon of the navigation mesh, as Detour numbers it; 0 is none.
using NavNodeRef = uint64;
constexpr NavNodeRef INVALID_NAVNODEREF = 0;

// An extent that asks for the navigation data's own default.
#define INVALID_NAVEXTENT (FVector(FLT_MAX))

// A point on the navigation mesh and the polygon it lies on.
struct FNavLocation
{
	FNavLocation() = default;
	explicit FNavLocation(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF)
	    : Location(InLocation), NodeRef(InNodeRef)
	{
	}

	bool HasNodeRef() const { return NodeRef != INVALID_NAVNODEREF; }

	FVector Location = FVector::ZeroVector;
	NavNodeRef NodeRef = INVALID_NAVNODEREF;
};

// The size of the agent a navigation mesh is built for: the walkable area keeps this radius from walls, and needs
// this much head room.
struct FNavAgentProperties
{
	float AgentRadius = 34.0f;
	float AgentHeight = 176.0f;
	float AgentStepHeight = 45.0f;
};

namespace ENavigationQueryResult
{
enum Type : uint8
{
	Invalid,
	Error,
	Fail,
	Success
};
}

/*
 * Ties each Recast or Detour object to a unique_ptr whose stateless deleter picks the library's
 * free call by overload on the pointer type, so a type without an overload here does not compile
 * once its pointer has to be destroyed.
 */
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <memory>

// Owning pointers for what Recast and Detour allocate, each freed by its library's own call.
struct FRecastDeleter
{
	void operator()(rcHeightfield* Value) const { rcFreeHeightField(Value); }
	void operator()(rcCompactHeightfield* Value) const { rcFreeCompactHeightfield(Value); }
	void operator()(rcContourSet* Value) const { rcFreeContourSet(Value); }
	void operator()(rcPolyMesh* Value) const { rcFreePolyMesh(Value); }
	void operator()(rcPolyMeshDetail* Value) const { rcFreePolyMeshDetail(Value); }
	void operator()(dtNavMesh* Value) const { dtFreeNavMesh(Value); }
	void operator()(dtNavMeshQuery* Value) const { dtFreeNavMeshQuery(Value); }
	void operator()(dtCrowd* Value) const { dtFreeCrowd(Value); }
};

template <typename T> using TRecastPtr = std::unique_ptr<T, FRecastDeleter>;

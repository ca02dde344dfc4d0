#pragma once

#include "Engine/LevelStreaming.h"

// A level instance streamed in at run time: every call makes a new instance of the package, even of one that is
// already loaded.
class ULevelStreamingDynamic : public ULevelStreaming
{
	DECLARE_CLASS_BODY(ULevelStreamingDynamic, ULevelStreaming)

public:
	// Starts loading the package at the transform in the context's world. Null, with bOutSuccess false, when there
	// is no world or no such package.
	static ULevelStreamingDynamic* LoadLevelInstance(UObject* WorldContextObject, const FString& LevelName,
	                                                 const FVector& Location, const FRotator& Rotation,
	                                                 bool& bOutSuccess);
};

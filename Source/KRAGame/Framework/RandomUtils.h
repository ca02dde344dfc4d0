#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"

// Named random streams: one stream per name for the whole process, seeded from a new GUID on first request.
UCLASS()
class URandomUtils : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(URandomUtils, UBlueprintFunctionLibrary)

public:
	static FRandomStream& GetNamedStream(FName StreamName);
	// Whether a stream of this name was ever asked for in this process.
	static bool HasNamedStream(FName StreamName);
	// A sound's pitch multiplier drawn from the platform's rand, uniformly within Delta either way of 1.
	static float PlatformRandPitchMultiplier(float Delta);

	// A uniformly chosen element; null for an empty array, which leaves the stream untouched.
	template <typename T> static const T* RandomArrayElement(const TArray<T>& Array, FName StreamName)
	{
		if (Array.IsEmpty())
		{
			return nullptr;
		}
		return &Array[FMath::TruncToInt(GetNamedStream(StreamName).GetFraction() * static_cast<float>(Array.Num()))];
	}
	template <typename T> static T* RandomArrayElement(TArray<T>& Array, FName StreamName)
	{
		return const_cast<T*>(RandomArrayElement(static_cast<const TArray<T>&>(Array), StreamName));
	}

private:
	friend class FRandomUtilsTestAccess;

	UFUNCTION(BlueprintPure)
	static int32 RandomIntegerInRangeFromNamedStream(int32 Min, int32 Max, FName StreamName);
};

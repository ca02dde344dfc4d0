/*
 * Holds the outcome of one query as plain values that start as a miss, with no blocking hit and
 * Time at 1. Init and Reset rebuild the struct from its defaults, so nothing from an earlier hit
 * survives reuse. Actor and component are held weakly and do not keep their objects alive.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// What a trace, sweep or move met: where, with which normal, and at what fraction of the way.
struct FHitResult
{
	FHitResult() = default;
	explicit FHitResult(float InTime) : Time(InTime) {}
	FHitResult(const FVector& Start, const FVector& End) { Init(Start, End); }

	void Init(const FVector& Start, const FVector& End)
	{
		*this = FHitResult(1.0f);
		TraceStart = Start;
		TraceEnd = End;
	}
	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true)
	{
		// Copied first, because the assignment below wipes both ends.
		const FVector SavedStart = TraceStart;
		const FVector SavedEnd = TraceEnd;
		*this = FHitResult(InTime);
		if (bPreserveTraceData)
		{
			TraceStart = SavedStart;
			TraceEnd = SavedEnd;
		}
	}

	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }

	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	int32 FaceIndex = INDEX_NONE;
	int32 Item = INDEX_NONE;
	// Fraction of the way from TraceStart to TraceEnd: 0.25 on a 200 unit trace is 50 units along.
	float Time = 1.0f;
	float Distance = 0.0f;
	float PenetrationDepth = 0.0f;
	FVector Location;
	FVector ImpactPoint;
	FVector Normal;
	FVector ImpactNormal;
	FVector TraceStart;
	FVector TraceEnd;
	FName BoneName;
	FName MyBoneName;
	TWeakObjectPtr<AActor> Actor;
	TWeakObjectPtr<UPrimitiveComponent> Component;
};

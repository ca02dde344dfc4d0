/*
 * Declares static collision queries that game content calls: overlap tests gather what touches a
 * shape at one place, and traces run a line or a shape from a start to an end. Each query takes a
 * context object first, reports success through its bool result and writes what it found through a
 * reference. The class declares no fields of its own, so no query needs another to be called
 * before it. Overlaps and the ForObjects traces select by a list of object types, the other traces
 * by one trace channel.
 */
#pragma once

#include "Collision/CollisionTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/LinearColor.h"

// The signatures use these types through pointers and references only, so declarations are enough
// here. Code that creates a hit result or reads its members needs the full definition.
class AActor;
class UPrimitiveComponent;
struct FHitResult;

namespace EDrawDebugTrace
{
// Nothing is drawn here; the choice is accepted so that content reads as written.
enum Type : uint8
{
	// Values count up from 0, so Persistent is 3. The enum is unscoped and converts to an integer
	// without a cast; the surrounding namespace keeps short names such as None out of the global
	// scope.
	None,
	ForOneFrame,
	ForDuration,
	Persistent
};
} // namespace EDrawDebugTrace

// The engine's collision helpers for content: overlap tests by object type and traces by trace type.
//
// Overlap tests find components whose object type is listed (every object type when the list is empty), each once,
// in the order the components were made. Traces use the trace type's channel with the query blocking every object
// type; bIgnoreSelf leaves out the actor that is, or owns, the world context object.
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UKismetSystemLibrary, UBlueprintFunctionLibrary)

public:
	// There is no bIgnoreSelf here as there is on the traces, so a caller that wants its own actor
	// left out has to list it in ActorsToIgnore.
	static bool SphereOverlapComponents(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius,
	                                    const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ComponentClassFilter,
	                                    const TArray<AActor*>& ActorsToIgnore,
	                                    TArray<UPrimitiveComponent*>& OutComponents);
	// The class filter applies to actors here and to components in the variant above. Both are
	// plain UClass pointers, so the compiler does not notice when a filter of the wrong kind is
	// passed.
	static bool SphereOverlapActors(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius,
	                                const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ActorClassFilter,
	                                const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// No rotation can be passed, so a caller cannot ask for a turned box; among the box queries
	// only the trace takes an orientation.
	static bool BoxOverlapComponents(const UObject* WorldContextObject, const FVector BoxPos, FVector Extent,
	                                 const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ComponentClassFilter,
	                                 const TArray<AActor*>& ActorsToIgnore,
	                                 TArray<UPrimitiveComponent*>& OutComponents);
	static bool BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent,
	                             const TArray<EObjectTypeQuery>& ObjectTypes, UClass* ActorClassFilter,
	                             const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// Radius and HalfHeight are neighbouring floats, and swapping them still compiles: 34 followed
	// by 88 means radius 34 and half height 88.
	static bool CapsuleOverlapComponents(const UObject* WorldContextObject, const FVector CapsulePos, float Radius,
	                                     float HalfHeight, const TArray<EObjectTypeQuery>& ObjectTypes,
	                                     UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore,
	                                     TArray<UPrimitiveComponent*>& OutComponents);
	static bool CapsuleOverlapActors(const UObject* WorldContextObject, const FVector CapsulePos, float Radius,
	                                 float HalfHeight, const TArray<EObjectTypeQuery>& ObjectTypes,
	                                 UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore,
	                                 TArray<AActor*>& OutActors);

	// The colours and the draw time are optional but positional, so a call that changes DrawTime
	// must also spell out both colours. DrawDebugType and bIgnoreSelf have no defaults and must be
	// given.
	static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                            ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	                            EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
	                            FLinearColor TraceColor = FLinearColor::Red,
	                            FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Results go to an array instead of one hit result, which is the only difference from the
	// single form's parameters.
	static bool LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                           ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	                           EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf,
	                           FLinearColor TraceColor = FLinearColor::Red,
	                           FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Radius sits between End and the channel; the remaining parameters keep the order of the line
	// trace.
	static bool SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                              float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex,
	                              const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType,
	                              FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red,
	                              FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	static bool SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                             float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex,
	                             const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType,
	                             TArray<FHitResult>& OutHits, bool bIgnoreSelf,
	                             FLinearColor TraceColor = FLinearColor::Red,
	                             FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// HalfSize measures from the centre, so 50 on an axis means a box 100 long on it. One
	// Orientation is given for the whole way from Start to End.
	static bool BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                           const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel,
	                           bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	                           EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
	                           FLinearColor TraceColor = FLinearColor::Red,
	                           FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Unlike the box trace this takes no orientation, so a caller cannot tilt the capsule.
	static bool CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                               float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex,
	                               const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType,
	                               FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red,
	                               FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// The list of object types takes the place of the trace channel, so one call selects by either
	// of them but not by both.
	static bool LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                                      const TArray<EObjectTypeQuery>& ObjectTypes, bool bTraceComplex,
	                                      const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType,
	                                      FHitResult& OutHit, bool bIgnoreSelf,
	                                      FLinearColor TraceColor = FLinearColor::Red,
	                                      FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	static bool SphereTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End,
	                                        float Radius, const TArray<EObjectTypeQuery>& ObjectTypes,
	                                        bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
	                                        EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
	                                        FLinearColor TraceColor = FLinearColor::Red,
	                                        FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
};

/*
 * Gives Blueprints helpers for material parameters, actor lists, levels, the focus effect, buttons
 * and destructibles. The material functions share a few templates, which take the engine's getter
 * or setter as a member pointer; the layer getters and setters first turn a layer function into a
 * parameter info with its index. Nothing is kept between calls except by the destructible fix-up,
 * which goes on after its call returns as a chain of next-tick timers in the destructible's world.
 */
#include "Framework/KRAGMiscBPFuncs.h"

#include "Components/DestructibleComponent.h"
#include "Engine/EngineUtils.h"
#include "Engine/Level.h"
#include "Engine/Texture.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "KRAGame.h"
#include "Materials/MaterialFunctionInterface.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TimerManager.h"
#include "UI/KRAGButtonBase.h"
#include "UI/KRAGTextButtonBase.h"

IMPLEMENT_CLASS(UKRAGMiscBPFuncs, KRAGAME_PACKAGE)

namespace
{
constexpr int32 FocusStencilValue = 128;
// Ends the chain of timers for a destructible whose bounds never change.
constexpr int32 MaxDestructibleFixupTicks = 100;
// Ahead of the ray means within about 78 degrees of its direction.
constexpr float AheadOfRayDot = 0.2f;
// The largest finite float, from which the search for a minimum and maximum starts.
constexpr float LargestFloat = 3.4028235e38f;

// Finds where a layer function sits in a material and builds the info that addresses a parameter
// there. Layers and blends are indexed separately, so the function's usage decides which list is
// searched, and a function of another usage fails. OutInfo is written only on success.
bool FindLayerParameterInfo(const UMaterialInterface* Material, const UMaterialFunctionInterface* LayerFunction,
                            FName VariableName, FMaterialParameterInfo& OutInfo)
{
	if (!Material || !LayerFunction)
	{
		return false;
	}
	EMaterialParameterAssociation Association = GlobalParameter;
	switch (LayerFunction->GetMaterialFunctionUsage())
	{
	case EMaterialFunctionUsage::MaterialLayer:
		Association = LayerParameter;
		break;
	case EMaterialFunctionUsage::MaterialLayerBlend:
		Association = BlendParameter;
		break;
	default:
		return false;
	}
	const int32 Index = Material->GetLayerParameterIndex(Association, LayerFunction);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	OutInfo = FMaterialParameterInfo(VariableName, Association, Index);
	return true;
}

// These member-pointer types let one template serve scalar, texture and vector parameters.
template <typename ValueType>
using TParameterGetter = bool (UMaterialInterface::*)(const FMaterialParameterInfo&, ValueType&, bool) const;
template <typename ValueType>
using TParameterSetter = void (UMaterialInstanceDynamic::*)(const FMaterialParameterInfo&, ValueType);

// Reads a parameter of one layer. When the layer is not found the getter is not called, so
// OutValue keeps what the caller put in it.
template <typename ValueType>
bool GetLayerParameter(const UMaterialInstanceDynamic* Material, const UMaterialFunctionInterface* LayerFunction,
                       FName VariableName, ValueType& OutValue, TParameterGetter<ValueType> Getter)
{
	FMaterialParameterInfo Info;
	return FindLayerParameterInfo(Material, LayerFunction, VariableName, Info) &&
	       (Material->*Getter)(Info, OutValue, false);
}

// True means that the layer was found, not that it has a parameter of this name, because the
// setter returns nothing. The setter's argument type is deduced apart from the value's, so a
// setter that takes a const reference also fits.
template <typename ValueType, typename SetterValueType>
bool SetLayerParameter(UMaterialInstanceDynamic* Material, const UMaterialFunctionInterface* LayerFunction,
                       FName VariableName, ValueType Value, TParameterSetter<SetterValueType> Setter)
{
	FMaterialParameterInfo Info;
	if (!FindLayerParameterInfo(Material, LayerFunction, VariableName, Info))
	{
		return false;
	}
	(Material->*Setter)(Info, Value);
	return true;
}

// Reads from the source before it touches the target, so a source without the parameter leaves the
// target as it was. An info built from a name alone addresses a global parameter, not one inside a
// layer.
template <typename ValueType, typename SetterValueType>
bool CopyGlobalParameter(UMaterialInstanceDynamic* Target, const UMaterialInterface* Source, FName ParameterName,
                         TParameterGetter<ValueType> Getter, TParameterSetter<SetterValueType> Setter)
{
	ValueType Value{};
	if (!Target || !Source || !(Source->*Getter)(FMaterialParameterInfo(ParameterName), Value, false))
	{
		return false;
	}
	(Target->*Setter)(FMaterialParameterInfo(ParameterName), Value);
	return true;
}

// An actor without a root component counts as standing at the world origin, both for the bounding
// box and for the ray search.
FVector GetLocationOrOrigin(const AActor& Actor)
{
	return Actor.GetRootComponent() ? Actor.GetActorLocation() : FVector::ZeroVector;
}

// Compares exactly, without a tolerance, so even a tiny change of these values ends the fix-up.
bool HaveSameBounds(const FBoxSphereBounds& A, const FBoxSphereBounds& B)
{
	return A.Origin == B.Origin && A.BoxExtent == B.BoxExtent && A.SphereRadius == B.SphereRadius;
}

// One nudge per tick until the bounds move off the ones the destructible had when the fix-up was asked for.
void RunDestructibleFixupStep(TWeakObjectPtr<UDestructibleComponent> WeakDestructible,
                              const FBoxSphereBounds& StaleBounds, int32 Tick)
{
	// The component may be destroyed between two ticks; the weak pointer then gives null and the
	// chain ends.
	UDestructibleComponent* Destructible = WeakDestructible.Get();
	UWorld* World = Destructible ? Destructible->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	// The offset is zero, so the component stays in place; what counts is whether its bounds
	// differ afterwards.
	Destructible->ApplyWorldOffset(FVector::ZeroVector, false);
	// The first step runs with Tick 1, and step 100 stops because 101 exceeds the limit, so at
	// most 100 nudges are made.
	if (!HaveSameBounds(Destructible->Bounds, StaleBounds) || Tick + 1 > MaxDestructibleFixupTicks)
	{
		return;
	}
	// Captured by value, as this call's arguments are gone when the timer fires. The first
	// snapshot is passed on, not the latest bounds, so each step compares with the same starting
	// point.
	World->GetTimerManager().SetTimerForNextTick(
	    [WeakDestructible, StaleBounds, Tick]() { RunDestructibleFixupStep(WeakDestructible, StaleBounds, Tick + 1); });
}
} // namespace

bool UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(UMaterialInterface* Material,
                                                      UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                      FMaterialParameterInfo& ParameterInfoOut)
{
	return FindLayerParameterInfo(Material, LayerFunction, VariableName, ParameterInfoOut);
}

// The three layer getters differ only in the engine function they pass on, which also fixes the
// type of Value.
bool UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(UMaterialInstanceDynamic* Material,
                                                       UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                       float& Value, bool)
{
	return GetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInterface::GetScalarParameterValue);
}

bool UKRAGMiscBPFuncs::GetMaterialLayerTextureParameter(UMaterialInstanceDynamic* Material,
                                                        UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                        UTexture*& Value, bool)
{
	return GetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInterface::GetTextureParameterValue);
}

bool UKRAGMiscBPFuncs::GetMaterialLayerVectorParameter(UMaterialInstanceDynamic* Material,
                                                       UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                       FLinearColor& Value, bool)
{
	return GetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInterface::GetVectorParameterValue);
}

bool UKRAGMiscBPFuncs::SetMaterialLayerScalarParameter(UMaterialInstanceDynamic* Material,
                                                       UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                       float Value, bool)
{
	return SetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInstanceDynamic::SetScalarParameterValueByInfo);
}

bool UKRAGMiscBPFuncs::SetMaterialLayerTextureParameter(UMaterialInstanceDynamic* Material,
                                                        UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                        UTexture* Value, bool)
{
	return SetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInstanceDynamic::SetTextureParameterValueByInfo);
}

bool UKRAGMiscBPFuncs::SetMaterialLayerVectorParameter(UMaterialInstanceDynamic* Material,
                                                       UMaterialFunctionInterface* LayerFunction, FName VariableName,
                                                       FLinearColor Value, bool)
{
	return SetLayerParameter(Material, LayerFunction, VariableName, Value,
	                         &UMaterialInstanceDynamic::SetVectorParameterValueByInfo);
}

// A source scalar of 0.4 becomes 0.4 under the same name on the target; the texture and vector
// versions work alike.
bool UKRAGMiscBPFuncs::CopyMaterialScalarParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                   UMaterialInterface* SourceMaterial, FName ParameterName, bool)
{
	return CopyGlobalParameter(TargetMaterial, SourceMaterial, ParameterName,
	                           &UMaterialInterface::GetScalarParameterValue,
	                           &UMaterialInstanceDynamic::SetScalarParameterValueByInfo);
}

bool UKRAGMiscBPFuncs::CopyMaterialTextureParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                    UMaterialInterface* SourceMaterial, FName ParameterName, bool)
{
	return CopyGlobalParameter(TargetMaterial, SourceMaterial, ParameterName,
	                           &UMaterialInterface::GetTextureParameterValue,
	                           &UMaterialInstanceDynamic::SetTextureParameterValueByInfo);
}

bool UKRAGMiscBPFuncs::CopyMaterialVectorParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                   UMaterialInterface* SourceMaterial, FName ParameterName, bool)
{
	return CopyGlobalParameter(TargetMaterial, SourceMaterial, ParameterName,
	                           &UMaterialInterface::GetVectorParameterValue,
	                           &UMaterialInstanceDynamic::SetVectorParameterValueByInfo);
}

bool UKRAGMiscBPFuncs::CopyMaterialLayerScalarParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                        UMaterialInterface* SourceMaterial, UMaterialFunctionInterface*,
                                                        FName ParameterName, bool WarnIfMissing)
{
	return CopyMaterialScalarParameter(TargetMaterial, SourceMaterial, ParameterName, WarnIfMissing);
}

bool UKRAGMiscBPFuncs::CopyMaterialLayerTextureParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                         UMaterialInterface* SourceMaterial,
                                                         UMaterialFunctionInterface*, FName ParameterName,
                                                         bool WarnIfMissing)
{
	return CopyMaterialTextureParameter(TargetMaterial, SourceMaterial, ParameterName, WarnIfMissing);
}

bool UKRAGMiscBPFuncs::CopyMaterialLayerVectorParameter(UMaterialInstanceDynamic* TargetMaterial,
                                                        UMaterialInterface* SourceMaterial, UMaterialFunctionInterface*,
                                                        FName ParameterName, bool WarnIfMissing)
{
	return CopyMaterialVectorParameter(TargetMaterial, SourceMaterial, ParameterName, WarnIfMissing);
}

// Spaces the actors evenly, in array order, from the minimum to the maximum corner of the box
// around their origins. With X at 0, 10 and 100 the step is 50 and they end at 0, 50 and 100. The
// order in the array decides the places, not where the actors stood, and a null entry leaves its
// place empty.
void UKRAGMiscBPFuncs::DistributeActors(const TArray<AActor*>& Actors)
{
	// A single actor would make the divisor below zero.
	if (Actors.Num() < 2)
	{
		return;
	}
	FVector Min;
	FVector Max;
	// Measured once before the loop, since moving actors would change the box.
	GetActorOriginsBBox(Actors, Min, Max);
	const FVector Step = (Max - Min) / static_cast<float>(Actors.Num() - 1);
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index])
		{
			Actor->SetActorLocation(Min + Step * static_cast<float>(Index));
		}
	}
}

// Boxes the actors' locations, not their meshes, and skips null entries. Actors at (0, 5, 0) and
// (10, -5, 2) give the corners (0, -5, 0) and (10, 5, 2).
void UKRAGMiscBPFuncs::GetActorOriginsBBox(const TArray<AActor*>& Actors, FVector& MinLocation, FVector& MaxLocation)
{
	if (Actors.IsEmpty())
	{
		MinLocation = FVector::ZeroVector;
		MaxLocation = FVector::ZeroVector;
		return;
	}
	// Starts with the corners inverted, so the first actor sets both of them. Starting at zero
	// would wrongly pull the world origin into the box.
	MinLocation = FVector(LargestFloat, LargestFloat, LargestFloat);
	MaxLocation = FVector(-LargestFloat, -LargestFloat, -LargestFloat);
	for (const AActor* Actor : Actors)
	{
		if (!Actor)
		{
			continue;
		}
		const FVector Location = GetLocationOrOrigin(*Actor);
		MinLocation = FVector(FMath::Min(MinLocation.X, Location.X), FMath::Min(MinLocation.Y, Location.Y),
		                      FMath::Min(MinLocation.Z, Location.Z));
		MaxLocation = FVector(FMath::Max(MaxLocation.X, Location.X), FMath::Max(MaxLocation.Y, Location.Y),
		                      FMath::Max(MaxLocation.Z, Location.Z));
	}
}

// Collects the level's actors of the class or of its subclasses. The iterator covers the whole
// world, so actors of other levels are filtered out one by one.
TArray<AActor*> UKRAGMiscBPFuncs::GetActorsOfLevel(ULevel* Level, TSubclassOf<AActor> Class)
{
	TArray<AActor*> Found;
	if (!Level || !Class)
	{
		return Found;
	}
	for (TActorIterator<AActor> It(Level->GetWorld(), Class); It; ++It)
	{
		if (It->GetLevel() == Level)
		{
			Found.Add(*It);
		}
	}
	return Found;
}

// Picks, among the actors ahead of the origin, the one nearest to the ray's line. Distance along
// the ray does not count: an actor 1000 units ahead and 5 off the line beats one 100 ahead and 20
// off. Direction must have unit length, because its dot product is compared with a fixed cosine.
AActor* UKRAGMiscBPFuncs::GetClosestActorToRay(const TArray<AActor*>& Actors, const FVector& Origin,
                                               const FVector& Direction)
{
	AActor* Closest = nullptr;
	float ClosestDistance = 0.0f;
	for (AActor* Actor : Actors)
	{
		if (!Actor)
		{
			continue;
		}
		const FVector Location = GetLocationOrOrigin(*Actor);
		// An actor exactly at the origin gets a zero vector from GetSafeNormal, so its dot product
		// is 0 and it is skipped too.
		if (((Location - Origin).GetSafeNormal() | Direction) <= AheadOfRayDot)
		{
			continue;
		}
		const float Distance = FMath::PointDistToLine(Location, Direction, Origin);
		// The first candidate is taken whatever its distance, so the initial 0 is never compared.
		// On a tie the earlier actor stays.
		if (!Closest || Distance < ClosestDistance)
		{
			Closest = Actor;
			ClosestDistance = Distance;
		}
	}
	if (Closest)
	{
		return Closest;
	}
	// With no actor ahead of the ray the first entry is the answer, and that entry may be null.
	return Actors.IsEmpty() ? nullptr : Actors[0];
}

// Removes actors of the class or its subclasses from the caller's array; null entries stay. The
// order is not kept, because each removal moves the last element into the gap.
void UKRAGMiscBPFuncs::RemoveActorsOfClass(TArray<AActor*>& Actors, TSubclassOf<AActor> ActorClass)
{
	if (!ActorClass)
	{
		return;
	}
	// Runs backwards so that the element swapped into the gap has already been checked; a forward
	// loop would skip it.
	for (int32 Index = Actors.Num() - 1; Index >= 0; --Index)
	{
		if (Actors[Index] && Actors[Index]->IsA(ActorClass))
		{
			Actors.RemoveAtSwap(Index);
		}
	}
}

// Takes the world from the context object and returns null without one or without a class. A null
// Level overrides nothing and leaves the choice of level to the world.
AActor* UKRAGMiscBPFuncs::SpawnActorInLevel(UObject* WorldContextObject, UClass* Class, const FTransform& Transform,
                                            ULevel* Level, AActor* Owner)
{
	UWorld* World = WorldContextObject && Class ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.OverrideLevel = Level;
	SpawnParameters.Owner = Owner;
	return World->SpawnActor(Class, &Transform, SpawnParameters);
}

// Climbs the chain of outers to the nearest level. The search starts at the object's outer, so a
// level passed in is not its own answer.
ULevel* UKRAGMiscBPFuncs::GetOuterLevel(UObject* Object)
{
	return Object ? Object->GetTypedOuter<ULevel>() : nullptr;
}

// Also false for an object that is in no level at all.
bool UKRAGMiscBPFuncs::IsInPersistentLevel(UObject* Object)
{
	const ULevel* Level = GetOuterLevel(Object);
	const UWorld* World = Level ? Level->GetWorld() : nullptr;
	return World && World->GetPersistentLevel() == Level;
}

void UKRAGMiscBPFuncs::PrintOuters(UObject*) {}

// Sets up the stencil before custom depth is switched on; nothing here turns the mark off again.
void UKRAGMiscBPFuncs::MarkComponentForFocusedEffect(UPrimitiveComponent* PrimitiveComponent)
{
	if (!PrimitiveComponent)
	{
		return;
	}
	// The value 128 has only the highest of the eight stencil bits set, the one bit that the write
	// mask below lets through. Change both together, or the mask blocks the value.
	PrimitiveComponent->SetCustomDepthStencilValue(FocusStencilValue);
	PrimitiveComponent->SetCustomDepthStencilWriteMask(ERSM_128);
	// The stencil value is drawn in the custom depth pass, so without this flag the component
	// leaves no mark.
	PrimitiveComponent->SetRenderCustomDepth(true);
}

// Changes just the flag on each button; passing false clears it again.
void UKRAGMiscBPFuncs::SetButtonsSilentDisabled(const TArray<UKRAGButtonBase*>& Buttons, bool bSilentDisable)
{
	for (UKRAGButtonBase* Button : Buttons)
	{
		if (Button)
		{
			Button->bSilentDisable = bSilentDisable;
		}
	}
}

void UKRAGMiscBPFuncs::SetTextButtonsSilentDisabled(const TArray<UKRAGTextButtonBase*>& Buttons, bool bSilentDisable)
{
	for (const UKRAGTextButtonBase* TextButton : Buttons)
	{
		// The flag sits on the inner button, so a text button that has none is skipped.
		if (UKRAGButtonBase* Button = TextButton ? TextButton->GetButton() : nullptr)
		{
			Button->bSilentDisable = bSilentDisable;
		}
	}
}

// Notes the current bounds and starts the fix-up on the next tick. The nudges then repeat, one per
// tick, until the bounds differ, the limit is reached or the component is gone.
void UKRAGMiscBPFuncs::ScheduleDestructibleFixup(UDestructibleComponent* Destructible)
{
	UWorld* World = Destructible ? Destructible->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	const TWeakObjectPtr<UDestructibleComponent> WeakDestructible(Destructible);
	// A copy is needed, because a reference would follow the component's own bounds and never show
	// a difference.
	const FBoxSphereBounds StaleBounds = Destructible->Bounds;
	// Counting starts at 1, which the limit check in the step relies on.
	World->GetTimerManager().SetTimerForNextTick([WeakDestructible, StaleBounds]()
	                                             { RunDestructibleFixupStep(WeakDestructible, StaleBounds, 1); });
}

/*
 * Holds the small types that actors, components and the world pass to one another: why play ended,
 * how a spawn treats collision, how transforms carry over on attaching and detaching, and the
 * options of a spawn. The attachment and detachment structs hold separate rules for location,
 * rotation and scale, and offer ready-made sets as static constants.
 */
#pragma once

#include "Collision/CollisionTypes.h"
#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/ObjectPtr.h"

class AActor;
class APawn;
class ULevel;

namespace EEndPlayReason
{
// The engine passes LevelTransition when a new map replaces the world and Quit at shutdown.
enum Type : uint8
{
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	Quit
};
}

enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding
};

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics
};

// For a component at X 10 and an unrotated, unscaled parent at X 100, KeepRelative gives world X
// 110, KeepWorld stays at world X 10 with relative X -90, and SnapToTarget gives world X 100.
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget
};

enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld
};

enum class EComponentMobility : uint8
{
	Static,
	Stationary,
	Movable
};

// The lowest detail setting at which a component is shown; nothing here draws, so it is only kept.
enum EDetailMode : uint8
{
	DM_Low,
	DM_Medium,
	DM_High,
	DM_Epic
};

enum ERelativeTransformSpace : uint8
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace
};

struct FAttachmentTransformRules
{
	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;

	FAttachmentTransformRules(EAttachmentRule Rule, bool bInWeldSimulatedBodies)
	    : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}
	// Separate rules allow mixed sets, such as snapping location and rotation while keeping the
	// world scale.
	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
	                          EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
	    : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
	      bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

struct FDetachmentTransformRules
{
	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;

	FDetachmentTransformRules(EDetachmentRule Rule, bool bInCallModify)
	    : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bCallModify(bInCallModify)
	{
	}

	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;
};

struct FActorSpawnParameters
{
	FName Name;
	// These are plain pointers that own nothing, so the objects must outlive the use of the
	// parameters.
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// The level the actor is put into, so that unloading that level removes it.
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	// Stops before the components are initialised; FinishSpawning runs the rest.
	bool bDeferConstruction = false;
	bool bNoFail = false;
};

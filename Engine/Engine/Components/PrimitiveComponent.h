#pragma once

#include "Collision/CollisionQueryParams.h"
#include "Collision/PhysicsScene.h"
#include "Components/SceneComponent.h"
#include "Delegates/DelegateMacros.h"
#include "Math/BoxSphereBounds.h"
#include "Templates/SubclassOf.h"

class AActor;
class APawn;
class UPrimitiveComponent;
struct FCollisionGeometry;
struct FHitResult;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                             AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                             OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                              AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                              OtherBodyIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*,
                                              OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse,
                                              const FHitResult&, Hit);

// Which bits of the custom stencil buffer a component writes.
enum ERendererStencilMask : uint8
{
	ERSM_Default,
	ERSM_255,
	ERSM_1,
	ERSM_2,
	ERSM_4,
	ERSM_8,
	ERSM_16,
	ERSM_32,
	ERSM_64,
	ERSM_128
};

// Rigid-body settings, kept for content to read back: bodies here are kinematic and nothing simulates them.
struct FBodyInstance
{
	bool bLockXTranslation = false;
	bool bLockYTranslation = false;
	bool bLockZTranslation = false;
	bool bLockXRotation = false;
	bool bLockYRotation = false;
	bool bLockZRotation = false;
	bool bOverrideMass = false;
	float MassInKgOverride = 100.0f;
	float LinearDamping = 0.01f;
	float AngularDamping = 0.0f;
	bool bEnableGravity = true;
};

// A scene component with a collision shape: it answers queries, blocks sweeps, raises overlap and hit events.
//
// Overlap events need bGenerateOverlapEvents and query collision on both sides, an effective response of Overlap
// (the weaker of each side's response to the other's object type) and both components begun play; an actor's own
// components do not overlap each other. Overlaps are recomputed after every transform change, collision change,
// registration and unregistration; while the world is torn down they end without events.
class UPrimitiveComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UPrimitiveComponent, USceneComponent)

public:
	UPrimitiveComponent();
	explicit UPrimitiveComponent(const FObjectInitializer& Initializer);
	~UPrimitiveComponent() override;

	// Collision set-up.
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return ResponseToChannels; }
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	// The weaker of this component's response to the other's object type and the other's response to this one's;
	// Ignore when either has no query collision.
	ECollisionResponse GetCollisionResponseToComponent(const UPrimitiveComponent* OtherComponent) const;
	// No collision while the owning actor has its collision switched off.
	ECollisionEnabled::Type GetCollisionEnabled() const;
	ECollisionEnabled::Type GetBodyCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const;
	bool IsPhysicsCollisionEnabled() const;
	// Takes the profile's collision mode, object type and responses; an unknown name changes nothing.
	void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
	// "Custom" once responses were changed one by one.
	FName GetCollisionProfileName() const { return CollisionProfileName; }
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);
	// Follows the owning actor's collision switch.
	void OnActorEnableCollisionChanged();

	// The shape, scaled by the component's transform; a line for a component without one.
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const;
	// The shape placed in the world at a pose of the component; false when it has no shape.
	bool GetCollisionGeometry(FCollisionGeometry& OutGeometry) const;
	bool GetCollisionGeometryAt(const FVector& Location, const FQuat& Rotation, FCollisionGeometry& OutGeometry) const;
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
	void UpdateBounds();
	// Components of equal time in a query's results come in this order.
	uint64 GetCollisionCreationOrder() const { return CollisionCreationOrder; }
	// How much of the component's start a move reads: its first fields, up to where its shape sits in the scene.
	SIZE_T GetMoveFetchSize() const;
	// Asks for the rest of what a move reads, once the component has come in: its subclass's own fields and the
	// collision scene's record of its shape.
	void PrefetchMoveData() const;

	// Overlaps.
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;
	// Recomputes what this component overlaps where it stands and raises begin and end events for what changed.
	void UpdateOverlaps();
	// Ends every overlap of this component.
	void ClearOverlaps();

	// Queries with this component's shape at another pose; with valid object types they decide, otherwise the
	// component's responses and TestChannel as its object type do.
	bool ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UWorld* InWorld, const FVector& Pos,
	                           const FQuat& Rot, ECollisionChannel TestChannel,
	                           const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams,
	                           const FCollisionObjectQueryParams& ObjectQueryParams =
	                               FCollisionObjectQueryParams::DefaultObjectQueryParam) const;
	// Queries against this component alone, whatever its responses.
	bool SweepComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FQuat& ShapeWorldRotation,
	                    const FCollisionShape& CollisionShape, bool bTraceComplex = false) const;
	bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End,
	                        const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapComponent(const FVector& Pos, const FQuat& Rot, const FCollisionShape& CollisionShape) const;

	// Movement.
	void IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore);
	void IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore);
	TArray<AActor*> CopyArrayOfMoveIgnoreActors() const;
	// Whether moves of this component pass through Other, or through everything of Other's actor.
	bool IsIgnoredWhenMoving(const UPrimitiveComponent& Other) const;
	const TArray<TWeakObjectPtr<AActor>>& GetMoveIgnoreActors() const { return MoveIgnoreActors; }
	void ClearMoveIgnoreActors() { MoveIgnoreActors.Empty(); }
	void ClearMoveIgnoreComponents() { MoveIgnoreComponents.Empty(); }
	virtual bool CanCharacterStepUp(APawn* Pawn) const;
	FVector GetComponentVelocity() const override;

	// Physics, recorded: the body is kinematic.
	void SetSimulatePhysics(bool bSimulate) { bSimulatePhysics = bSimulate; }
	bool IsSimulatingPhysics(FName BoneName = NAME_None) const;
	void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);
	void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
	const FVector& GetLastImpulse() const { return LastImpulse; }
	bool WasLastImpulseVelocityChange() const { return bLastImpulseVelChange; }
	int32 GetNumImpulses() const { return NumImpulses; }
	const FVector& GetLastForce() const { return LastForce; }
	void SetCanEverAffectNavigation(bool bRelevant) { bCanEverAffectNavigation = bRelevant; }
	bool CanEverAffectNavigation() const { return bCanEverAffectNavigation; }

	// Rendering into custom depth, recorded.
	void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }
	void SetCustomDepthStencilValue(int32 Value) { CustomDepthStencilValue = Value; }
	void SetCustomDepthStencilWriteMask(ERendererStencilMask WriteMaskBit)
	{
		CustomDepthStencilWriteMask = WriteMaskBit;
	}

	// What every move reads comes first, after the scene component's fields, so that a move fetches a few whole
	// lines of the component: its bounds, how it collides, what it overlaps and where its shape sits in its world's
	// scene. What a move reads only once its shape meets another's, such as the lists of what it ignores, lies
	// further on.
	FBoxSphereBounds Bounds;

private:
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
	bool bGenerateOverlapEvents = true;
	bool bSimulatePhysics = false;
	bool bCanEverAffectNavigation = true;
	// Set while a sweeping move settles its overlaps itself, and while unregistering.
	bool bDeferOverlapUpdates = false;
	bool bCollisionTornDown = false;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> OverlappingComponents;
	// The world whose collision scene holds this component's shape, and where it sits there.
	TWeakObjectPtr<UWorld> SceneWorld;
	FPhysicsSceneHandle SceneHandle;

public:
	FComponentBeginOverlapSignature OnComponentBeginOverlap;
	FComponentEndOverlapSignature OnComponentEndOverlap;
	FComponentHitSignature OnComponentHit;

	FBodyInstance BodyInstance;
	ECanBeCharacterBase CanCharacterStepUpOn = ECB_Yes;
	bool bReturnMaterialOnMove = false;
	bool bNotifyRigidBodyCollision = false;
	bool bMultiBodyOverlap = false;
	bool bRenderCustomDepth = false;
	int32 CustomDepthStencilValue = 0;
	ERendererStencilMask CustomDepthStencilWriteMask = ERSM_Default;

	void OnRegister() override;
	void OnUnregister() override;
	void BeginPlay() override;

protected:
	void OnUpdateTransform(ETeleportType Teleport) override;
	// Without a sweep, or without query collision, a teleport. With one, the shape sweeps from the old to the new
	// location at the old rotation and stops short of the first blocking hit; the new rotation applies at the end.
	bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                       EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;

	// Where the shape's centre sits in the component's own frame.
	virtual FVector GetCollisionShapeLocalOffset() const { return FVector::ZeroVector; }
	// For subclasses whose shape changed.
	void OnCollisionShapeChanged(bool bUpdateOverlaps);

private:
	void OnCollisionSettingsChanged();
	void RefreshCollisionState();
	// With the shape as it stands now, or none.
	void RefreshCollisionState(const FCollisionGeometry* CurrentGeometry);
	static FBoxSphereBounds GetGeometryBounds(const FCollisionGeometry& Geometry);
	void RemoveFromScene();
	void UpdateOverlapsAfterMove(const TArray<FHitResult>* SweptTouches);
	bool CanGenerateOverlaps() const;
	bool CanOverlapWith(const UPrimitiveComponent& Other) const;
	bool ShouldNotifyOverlaps() const;
	void BeginComponentOverlap(UPrimitiveComponent* Other, bool bFromSweep, const FHitResult& SweepResult,
	                           bool bDoNotifies);
	void EndComponentOverlap(const TWeakObjectPtr<UPrimitiveComponent>& Other, bool bDoNotifies);
	void DispatchBlockingHit(const FHitResult& Hit);

	FName CollisionProfileName;
	// Actors whose overlap with this component's owner began but is not yet announced.
	TArray<TWeakObjectPtr<AActor>> PendingActorBegins;
	TArray<TWeakObjectPtr<AActor>> MoveIgnoreActors;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> MoveIgnoreComponents;
	uint64 CollisionCreationOrder = 0;
	FVector PhysicsLinearVelocity = FVector::ZeroVector;
	FVector LastImpulse = FVector::ZeroVector;
	FVector LastForce = FVector::ZeroVector;
	bool bLastImpulseVelChange = false;
	int32 NumImpulses = 0;
};

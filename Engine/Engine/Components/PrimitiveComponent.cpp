/*
 * Keeps a component's collision shape in its world's physics scene and turns moves into sweeps,
 * blocking hits and overlap events. Changed settings pass through RefreshCollisionState, which
 * adds, updates or removes the scene entry, and UpdateOverlaps, which compares the scene's answer
 * with OverlappingComponents and raises begin and end events. A swept move places the component
 * first, then updates overlaps once and reports the blocking hit last. Both components of a pair
 * list each other. Event handlers can destroy or change either side, so validity is checked again
 * between broadcasts.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/CollisionGeometry.h"
#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"
#include "Collision/PhysicsScene.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HAL/PlatformMisc.h"

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")

namespace
{
// How far a blocked move stops short of the contact, so that the next move does not start inside.
constexpr float MovePullBackDistance = 0.1f;
// A blocked move that would get less far than this leaves the component exactly where it was.
constexpr float MinMoveDistance = 1.e-4f;

// Incremented before use, so the first component constructed gets 1.
uint64 NextCollisionCreationOrder = 0;

// The hit as the other component sees it: from its side, with the normals turned round.
FHitResult ReverseHit(const FHitResult& Hit, UPrimitiveComponent* Mover)
{
	// Time, location and distance stay those of the mover's sweep.
	FHitResult Reversed = Hit;
	Reversed.Normal = -Hit.Normal;
	Reversed.ImpactNormal = -Hit.ImpactNormal;
	Reversed.Component = Mover;
	Reversed.Actor = Mover->GetOwner();
	return Reversed;
}

// For overlaps found without a sweep: it tells who is touched, but holds no contact point or
// normal.
FHitResult MakeOverlapHit(UPrimitiveComponent* Other)
{
	FHitResult Hit;
	Hit.Component = Other;
	Hit.Actor = Other->GetOwner();
	return Hit;
}
} // namespace

UPrimitiveComponent::UPrimitiveComponent() : UPrimitiveComponent(*FObjectInitializer::GetCurrent()) {}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& Initializer)
    : Super(Initializer), CollisionCreationOrder(++NextCollisionCreationOrder)
{
	// SetCollisionProfileName changes nothing when the profile is unknown, so the responses need a
	// default first.
	ResponseToChannels = FCollisionResponseContainer::GetDefaultResponseContainer();
	SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

SIZE_T UPrimitiveComponent::GetMoveFetchSize() const
{
	// Counts the bytes from the object's start to the end of SceneHandle. A field declared after
	// SceneHandle is not covered, so the order of the fields matters here.
	return static_cast<SIZE_T>(reinterpret_cast<const uint8*>(&SceneHandle + 1) - reinterpret_cast<const uint8*>(this));
}

void UPrimitiveComponent::PrefetchMoveData() const
{
	// Fields of a subclass lie behind the base part: an object of 1200 bytes over a base of 1000
	// has 200 more to fetch. This only warms the cache and changes no state.
	const SIZE_T SubclassSize = GetClass()->GetStructureSize() - sizeof(UPrimitiveComponent);
	if (SubclassSize > 0)
	{
		FPlatformMisc::PrefetchBlock(reinterpret_cast<const uint8*>(this) + sizeof(UPrimitiveComponent), SubclassSize);
	}
	SceneHandle.Prefetch();
}

UPrimitiveComponent::~UPrimitiveComponent()
{
	// The scene was given a raw pointer to this component, which must not outlive it.
	RemoveFromScene();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel >= ECC_OverlapAll_Deprecated || Channel == ObjectType)
	{
		return;
	}
	ObjectType = Channel;
	// The settings no longer match the named profile, so the name must stop claiming it. The other
	// setters of single responses do the same.
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
	OnCollisionSettingsChanged();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return ResponseToChannels.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// SetResponse tells whether anything changed; an equal response keeps the profile name and
	// skips the refresh.
	if (ResponseToChannels.SetResponse(Channel, NewResponse))
	{
		CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (ResponseToChannels.SetAllChannels(NewResponse))
	{
		CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (ResponseToChannels != NewResponses)
	{
		ResponseToChannels = NewResponses;
		CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToComponent(const UPrimitiveComponent* OtherComponent) const
{
	if (!OtherComponent || !IsQueryCollisionEnabled() || !OtherComponent->IsQueryCollisionEnabled())
	{
		return ECR_Ignore;
	}
	// The responses are ordered ignore, overlap, block, so the weaker of the two wins: if this one
	// blocks the other's type but the other only overlaps this one's, the pair overlaps.
	return FMath::Min(GetCollisionResponseToChannel(OtherComponent->GetCollisionObjectType()),
	                  OtherComponent->GetCollisionResponseToChannel(ObjectType));
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	// The owner's switch hides the component's own setting without overwriting it, so the setting
	// is back when the actor's collision is enabled again.
	return Owner && !Owner->GetActorEnableCollision() ? ECollisionEnabled::NoCollision : CollisionEnabled;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	// Compares with the stored setting, not with what GetCollisionEnabled returns, so a change
	// made while the actor's collision is off is kept too.
	if (NewType != CollisionEnabled)
	{
		CollisionEnabled = NewType;
		OnCollisionSettingsChanged();
	}
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// An unknown profile name leaves every setting as it was. The fields are written directly, since
// the single setters would rename the profile to custom and refresh after each change.
void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
	FCollisionResponseTemplate Template;
	if (!UCollisionProfile::Get()->GetProfileTemplate(InCollisionProfileName, Template))
	{
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	CollisionEnabled = Template.CollisionEnabled;
	ObjectType = Template.ObjectType;
	ResponseToChannels = Template.ResponseToChannels;
	RefreshCollisionState();
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bInGenerateOverlapEvents != bGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		// The flag does not affect the scene entry, so only the overlaps need another look.
		// Turning it off ends the current ones.
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision)
{
	bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision;
}

void UPrimitiveComponent::OnActorEnableCollisionChanged()
{
	// The stored setting is unchanged, but GetCollisionEnabled now answers differently, so the
	// scene entry and overlaps must follow.
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::OnCollisionSettingsChanged()
{
	RefreshCollisionState();
	UpdateOverlaps();
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float) const
{
	// A line has no extent, so GetCollisionGeometryAt reports no shape for it and the component
	// stays out of the scene.
	return FCollisionShape::LineShape;
}

bool UPrimitiveComponent::GetCollisionGeometry(FCollisionGeometry& OutGeometry) const
{
	return GetCollisionGeometryAt(GetComponentLocation(), GetComponentQuat(), OutGeometry);
}

// Places the shape as if the component stood at the given location and rotation, with its current
// scale. Returns false without touching OutGeometry when there is no shape.
bool UPrimitiveComponent::GetCollisionGeometryAt(const FVector& Location, const FQuat& Rotation,
                                                 FCollisionGeometry& OutGeometry) const
{
	const FCollisionShape Shape = GetCollisionShape();
	if (Shape.IsNearlyZero())
	{
		return false;
	}
	// Most shapes sit on their component's origin, where the pose needs no transforming.
	const FVector LocalOffset = GetCollisionShapeLocalOffset();
	// The offset is in component space, so scale and rotation apply to it: with scale 2, no
	// rotation and location (100, 0, 0), an offset of (0, 0, 50) puts the centre at (100, 0, 100).
	const FVector Center = LocalOffset.IsZero()
	                           ? Location
	                           : FTransform(Rotation, Location, GetComponentScale()).TransformPosition(LocalOffset);
	OutGeometry = FCollisionGeometry::Make(Shape, Center, Rotation);
	return true;
}

FBoxSphereBounds UPrimitiveComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	const FCollisionShape Shape = GetCollisionShape();
	if (Shape.IsNearlyZero())
	{
		// Without a shape the bounds shrink to a point at the component's location.
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0f);
	}
	return GetGeometryBounds(FCollisionGeometry::Make(
	    Shape, LocalToWorld.TransformPosition(GetCollisionShapeLocalOffset()), LocalToWorld.GetRotation()));
}

FBoxSphereBounds UPrimitiveComponent::GetGeometryBounds(const FCollisionGeometry& Geometry)
{
	const FBox Box = Geometry.GetBounds();
	// A box needs a sphere out to its corners: half extents (3, 4, 12) give 13. The other shapes
	// reach half their length plus their radius: 50 and 30 give 80.
	const float SphereRadius = Geometry.Core == FCollisionGeometry::ECore::Box ? Geometry.HalfExtent.Size()
	                                                                           : Geometry.HalfLength + Geometry.Radius;
	return FBoxSphereBounds(Box.GetCenter(), Box.GetExtent(), SphereRadius);
}

void UPrimitiveComponent::UpdateBounds()
{
	Bounds = CalcBounds(GetComponentTransform());
}

// For subclasses to call after changing their shape. The scene must hold the new shape before the
// overlaps are queried.
void UPrimitiveComponent::OnCollisionShapeChanged(bool bUpdateOverlaps)
{
	UpdateBounds();
	RefreshCollisionState();
	if (bUpdateOverlaps)
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::RefreshCollisionState()
{
	FCollisionGeometry Geometry;
	RefreshCollisionState(GetCollisionGeometry(Geometry) ? &Geometry : nullptr);
}

// Decides alone whether the component belongs in a scene: it must be registered, not torn down,
// not pending kill, open to queries and have a shape. CurrentGeometry is null for a component
// without shape. Safe to repeat, because an existing entry is updated through SceneHandle.
void UPrimitiveComponent::RefreshCollisionState(const FCollisionGeometry* CurrentGeometry)
{
	UWorld* World = IsRegistered() && !bCollisionTornDown && !IsPendingKill() ? GetWorld() : nullptr;
	const bool bWantsScene = World && IsQueryCollisionEnabled() && CurrentGeometry;
	// A changed world also removes the entry, so the component is never listed in two scenes.
	if (SceneWorld.Get(true) != World || !bWantsScene)
	{
		RemoveFromScene();
	}
	if (bWantsScene)
	{
		World->GetPhysicsScene()->UpdateComponent(this, *CurrentGeometry, SceneHandle);
		SceneWorld = World;
	}
}

void UPrimitiveComponent::RemoveFromScene()
{
	// Get(true) also returns a world that is pending kill, whose scene still holds the entry.
	if (const UWorld* World = SceneWorld.Get(true))
	{
		World->GetPhysicsScene()->RemoveComponent(this);
	}
	SceneWorld.Reset();
	// The old handle belongs to the removed entry; the next UpdateComponent call must start with a
	// fresh one.
	SceneHandle = FPhysicsSceneHandle();
}

void UPrimitiveComponent::OnRegister()
{
	// Cleared before the refresh below, which would otherwise keep a component that is registered
	// again out of the scene.
	bCollisionTornDown = false;
	Super::OnRegister();
	UpdateBounds();
	RefreshCollisionState();
}

void UPrimitiveComponent::OnUnregister()
{
	// Handlers of the end events must not bring the shape back.
	bCollisionTornDown = true;
	// The shape leaves the scene before the end events run, so queries made by their handlers no
	// longer find it.
	RemoveFromScene();
	ClearOverlaps();
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// CanGenerateOverlaps is false until play has begun, so whatever the component already stands
	// in is found here, after the base class call.
	UpdateOverlaps();
}

void UPrimitiveComponent::OnUpdateTransform(ETeleportType Teleport)
{
	Super::OnUpdateTransform(Teleport);
	// One placing of the shape serves both the bounds and the scene.
	FCollisionGeometry Geometry;
	const bool bHasShape = GetCollisionGeometry(Geometry);
	Bounds = bHasShape ? GetGeometryBounds(Geometry) : CalcBounds(GetComponentTransform());
	RefreshCollisionState(bHasShape ? &Geometry : nullptr);
	// Set while a swept move places the component; that move updates the overlaps itself, with the
	// touches of its sweep.
	if (!bDeferOverlapUpdates)
	{
		UpdateOverlaps();
	}
}

// Sweeps the shape in its starting rotation. NewRotation is applied in full even when the move is
// blocked. The result tells whether location or rotation changed, but a move without a sweep
// returns true even if it changed nothing.
bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                            FHitResult* OutHit, EMoveComponentFlags, ETeleportType Teleport)
{
	const FVector Start = GetComponentLocation();
	const FVector End = Start + Delta;
	const FQuat StartRotation = GetComponentQuat();
	if (OutHit)
	{
		// Callers get a hit without a blocker on every path that returns before the sweep.
		OutHit->Init(Start, End);
	}
	if (IsPendingKill())
	{
		return false;
	}
	const UWorld* World = SceneWorld.Get();
	FCollisionGeometry Geometry;
	// A pure rotation is not swept, since its Delta is nearly zero; neither is a component outside
	// any scene.
	if (!bSweep || !World || Delta.IsNearlyZero(SMALL_NUMBER) || !IsQueryCollisionEnabled() ||
	    !GetCollisionGeometry(Geometry))
	{
		SetWorldTransformDirect(End, NewRotation, Teleport);
		return true;
	}

	// The owner's own components and what this component was told to ignore are left out; touches are too,
	// unless this component raises overlap events.
	const AActor* Owner = GetOwner();
	const auto MoveFilter = [this, Owner](const UPrimitiveComponent& Other)
	{
		if (&Other == this || !Other.IsQueryCollisionEnabled() || (Owner && Other.GetOwner() == Owner) ||
		    IsIgnoredWhenMoving(Other))
		{
			return ECR_Ignore;
		}
		const ECollisionResponse Response = FPhysicsScene::GetComponentQueryResponse(*this, ObjectType, Other);
		return Response == ECR_Overlap && !bGenerateOverlapEvents ? ECR_Ignore : Response;
	};
	TArray<FPhysicsSceneHit> SceneHits;
	World->GetPhysicsScene()->Sweep({.Shape = Geometry, .Delta = Delta, .Self = this, .Filter = MoveFilter}, SceneHits);

	// Starting inside a blocker does not stop a move that leads out of it; of the ones it leads into, the one
	// faced most squarely stops it.
	const FVector MoveDirection = Delta.GetSafeNormal();
	const FPhysicsSceneHit* Blocking = nullptr;
	float BlockingFacing = MAX_flt;
	// Relies on the hits being in order of time: the first blocker not already penetrated at the
	// start ends the search. It is taken only if no penetrating blocker was chosen before it.
	for (const FPhysicsSceneHit& SceneHit : SceneHits)
	{
		if (SceneHit.Response != ECR_Block)
		{
			continue;
		}
		// The dot product is -1 for a head-on move, 0 along the surface and positive on the way
		// out. Moving along +X against a normal of (-1, 0, 0) gives -1.
		const float Facing = SceneHit.Contact.Normal | MoveDirection;
		if (SceneHit.Contact.bStartPenetrating)
		{
			// The lowest value wins. A move exactly along the surface, at 0, is still stopped.
			if (Facing <= 0.0f && Facing < BlockingFacing)
			{
				Blocking = &SceneHit;
				BlockingFacing = Facing;
			}
			continue;
		}
		if (!Blocking)
		{
			Blocking = &SceneHit;
		}
		break;
	}

	// Without a blocker the whole move counts, so touches up to time 1 are kept; with one, those
	// behind it are dropped.
	const float BlockingTime = Blocking ? Blocking->Contact.Time : 1.0f;
	TArray<FHitResult> Touches;
	for (const FPhysicsSceneHit& SceneHit : SceneHits)
	{
		if (SceneHit.Response == ECR_Overlap && SceneHit.Contact.Time <= BlockingTime)
		{
			Touches.Add(FPhysicsScene::MakeHitResult(SceneHit, Start, End));
		}
	}

	FVector NewLocation = End;
	FHitResult BlockingHit(Start, End);
	if (Blocking)
	{
		BlockingHit = FPhysicsScene::MakeHitResult(*Blocking, Start, End);
		// The pull-back distance is turned into a share of the move: with a Delta 10 long and
		// contact at 0.5, it is 0.5 - 0.1 / 10 = 0.49, so the component moves 4.9. Contact at
		// 0.005 would give -0.005 and is held at 0.
		const float PulledBackTime =
		    Blocking->Contact.bStartPenetrating
		        ? 0.0f
		        : FMath::Max(Blocking->Contact.Time - MovePullBackDistance / Delta.Size(), 0.0f);
		NewLocation = Start + Delta * PulledBackTime;
		BlockingHit.Time = PulledBackTime;
		if (FVector::DistSquared(NewLocation, Start) < FMath::Square(MinMoveDistance))
		{
			NewLocation = Start;
			BlockingHit.Time = 0.0f;
		}
		// Time, location and distance all describe where the component stopped, not the raw
		// contact.
		BlockingHit.Location = NewLocation;
		BlockingHit.Distance = FVector::Dist(Start, NewLocation);
	}

	// OnUpdateTransform would otherwise update the overlaps without knowing the touches, and
	// things passed through on the way would get no events.
	bDeferOverlapUpdates = true;
	SetWorldTransformDirect(NewLocation, NewRotation, Teleport);
	bDeferOverlapUpdates = false;
	UpdateOverlapsAfterMove(&Touches);

	if (OutHit)
	{
		*OutHit = BlockingHit;
	}
	// Overlap handlers have run by now and may have destroyed this component.
	if (Blocking && IsValid(this))
	{
		DispatchBlockingHit(BlockingHit);
	}
	// A quaternion and its negative stand for the same rotation, so both signs are compared.
	const bool bRotated = !StartRotation.Equals(NewRotation) && !StartRotation.Equals(NewRotation * -1.0f);
	return NewLocation != Start || bRotated;
}

// Tells the mover first, then the component it hit, each from its own side. An owner receives the
// hit for its component; a component without one broadcasts it itself.
void UPrimitiveComponent::DispatchBlockingHit(const FHitResult& Hit)
{
	UPrimitiveComponent* Other = Hit.GetComponent();
	if (!Other)
	{
		return;
	}
	const auto Dispatch =
	    [](UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved, const FHitResult& ItsHit)
	{
		if (AActor* Owner = MyComp->GetOwner())
		{
			Owner->DispatchBlockingHit(MyComp, OtherComp, bSelfMoved, ItsHit);
		}
		else
		{
			MyComp->OnComponentHit.Broadcast(MyComp, OtherComp->GetOwner(), OtherComp, FVector::ZeroVector, ItsHit);
		}
	};
	Dispatch(this, Other, true, Hit);
	// The first handler may have destroyed either component.
	if (IsValid(Other) && IsValid(this))
	{
		Dispatch(Other, this, false, ReverseHit(Hit, this));
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : OverlappingComponents)
	{
		if (UPrimitiveComponent* Component = Other.Get())
		{
			OutOverlappingComponents.Add(Component);
		}
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors,
                                               TSubclassOf<AActor> ClassFilter) const
{
	OutOverlappingActors.Reset();
	UClass* const FilterClass = ClassFilter.Get();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : OverlappingComponents)
	{
		const UPrimitiveComponent* Component = Other.Get();
		AActor* Actor = Component ? Component->GetOwner() : nullptr;
		if (IsValid(Actor) && (!FilterClass || Actor->IsA(FilterClass)))
		{
			// An actor touched through several of its components is listed once.
			OutOverlappingActors.AddUnique(Actor);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp &&
	       OverlappingComponents.ContainsByPredicate([OtherComp](const TWeakObjectPtr<UPrimitiveComponent>& Other)
	                                                 { return Other.Get(true) == OtherComp; });
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	return Other && OverlappingComponents.ContainsByPredicate(
	                    [Other](const TWeakObjectPtr<UPrimitiveComponent>& Component)
	                    { return Component.Get() && Component.Get()->GetOwner() == Other; });
}

void UPrimitiveComponent::UpdateOverlaps()
{
	UpdateOverlapsAfterMove(nullptr);
}

void UPrimitiveComponent::ClearOverlaps()
{
	const bool bDoNotifies = ShouldNotifyOverlaps();
	// A copy, because each ended overlap is removed from the member array and handlers may change
	// it further.
	const TArray<TWeakObjectPtr<UPrimitiveComponent>> Previous = OverlappingComponents;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : Previous)
	{
		EndComponentOverlap(Other, bDoNotifies);
	}
}

// Brings OverlappingComponents in line with the scene. Swept touches begin first, then pairs no
// longer found end, then new ones begin. With A and B listed and B and C found, A ends, B stays
// without an event and C begins. SweptTouches is null when there was no sweep.
void UPrimitiveComponent::UpdateOverlapsAfterMove(const TArray<FHitResult>* SweptTouches)
{
	const bool bCanGenerate = CanGenerateOverlaps();
	// A component that can no longer generate overlaps but still lists some goes on, with nothing
	// found, so that all of them end.
	if (!bCanGenerate && OverlappingComponents.IsEmpty())
	{
		return;
	}
	const bool bDoNotifies = ShouldNotifyOverlaps();

	// What the sweep passed through begins first; what it left behind ends below with the rest.
	if (SweptTouches && bCanGenerate)
	{
		for (const FHitResult& Touch : *SweptTouches)
		{
			UPrimitiveComponent* Other = Touch.GetComponent();
			if (Other && CanOverlapWith(*Other))
			{
				BeginComponentOverlap(Other, true, Touch, bDoNotifies);
			}
		}
	}

	TArray<UPrimitiveComponent*> Current;
	FCollisionGeometry Geometry;
	const UWorld* World = SceneWorld.Get();
	// Asked again because handlers of the swept touches may have switched overlaps off or
	// unregistered the component. Current then stays empty and the listed overlaps end.
	if (CanGenerateOverlaps() && World && GetCollisionGeometry(Geometry))
	{
		const auto OverlapFilter = [this](const UPrimitiveComponent& Other)
		{ return CanOverlapWith(Other) ? ECR_Overlap : ECR_Ignore; };
		TArray<FPhysicsSceneOverlap> Overlaps;
		World->GetPhysicsScene()->Overlap({.Shape = Geometry, .Self = this, .Filter = OverlapFilter}, Overlaps);
		for (const FPhysicsSceneOverlap& Overlap : Overlaps)
		{
			Current.Add(Overlap.Component);
		}
	}

	const TArray<TWeakObjectPtr<UPrimitiveComponent>> Previous = OverlappingComponents;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Other : Previous)
	{
		// A destroyed component gives null here, which Current does not contain, so its stale
		// entry is removed too.
		if (!Current.Contains(Other.Get()))
		{
			EndComponentOverlap(Other, bDoNotifies);
		}
	}
	for (UPrimitiveComponent* Other : Current)
	{
		// Handlers above may have changed either side.
		if (IsValid(Other) && !IsOverlappingComponent(Other) && CanOverlapWith(*Other))
		{
			BeginComponentOverlap(Other, false, MakeOverlapHit(Other), bDoNotifies);
		}
	}
}

// Both sides of a pair must pass this. SceneWorld is part of it, so a component without an entry
// in the scene has no overlaps.
bool UPrimitiveComponent::CanGenerateOverlaps() const
{
	return bGenerateOverlapEvents && !bCollisionTornDown && IsValid(this) && IsRegistered() && HasBegunPlay() &&
	       SceneWorld.IsValid() && IsQueryCollisionEnabled();
}

bool UPrimitiveComponent::CanOverlapWith(const UPrimitiveComponent& Other) const
{
	if (&Other == this || !CanGenerateOverlaps() || !Other.CanGenerateOverlaps() ||
	    Other.SceneWorld.Get() != SceneWorld.Get())
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	if (Owner && Owner == Other.GetOwner())
	{
		return false;
	}
	// Exactly overlap is required: a pair in which both block, or one ignores the other, raises no
	// overlap events.
	return GetCollisionResponseToComponent(&Other) == ECR_Overlap;
}

// While the world is torn down the lists are still kept up, but no handler is called.
bool UPrimitiveComponent::ShouldNotifyOverlaps() const
{
	const UWorld* World = GetWorld();
	return World && !World->IsTearingDown();
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* Other, bool bFromSweep,
                                                const FHitResult& SweepResult, bool bDoNotifies)
{
	if (!Other || IsOverlappingComponent(Other))
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = Other->GetOwner();
	// Worked out before the pair is listed, because afterwards the actors would already count as
	// overlapping. Only the first pair of components between two actors begins the actors'
	// overlap.
	const bool bActorsBegin =
	    MyActor && OtherActor && MyActor != OtherActor && !MyActor->IsOverlappingActor(OtherActor);
	// Both lists are complete before a handler runs, so a nested update finds the pair and does
	// not begin it twice.
	OverlappingComponents.Add(Other);
	Other->OverlappingComponents.AddUnique(this);
	if (!bDoNotifies)
	{
		return;
	}
	// Should a component handler end the pair again, neither actor hears of it: see EndComponentOverlap.
	if (bActorsBegin)
	{
		PendingActorBegins.Add(OtherActor);
	}
	OnComponentBeginOverlap.Broadcast(this, OtherActor, Other, INDEX_NONE, bFromSweep, SweepResult);
	if (IsValid(Other))
	{
		const FHitResult OtherResult = bFromSweep ? ReverseHit(SweepResult, this) : MakeOverlapHit(this);
		Other->OnComponentBeginOverlap.Broadcast(Other, MyActor, this, INDEX_NONE, bFromSweep, OtherResult);
	}
	// The entry is missing when a component handler ended the pair meanwhile; EndComponentOverlap
	// took it, and the actors' begin is dropped.
	if (!bActorsBegin || PendingActorBegins.RemoveSingle(OtherActor) == 0)
	{
		return;
	}
	// Each actor is checked before each call, as the handler before it may have destroyed either
	// one.
	if (IsValid(MyActor))
	{
		MyActor->NotifyActorBeginOverlap(OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->NotifyActorBeginOverlap(MyActor);
	}
	if (IsValid(MyActor))
	{
		MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
	}
}

// Takes a weak pointer so that the entry of a component already gone can still be matched. The
// reference must not point into OverlappingComponents itself, because the entry is removed before
// the pointer is read again; callers pass one from a copy.
void UPrimitiveComponent::EndComponentOverlap(const TWeakObjectPtr<UPrimitiveComponent>& OtherPointer, bool bDoNotifies)
{
	const int32 Index = OverlappingComponents.IndexOfByPredicate(
	    [&OtherPointer](const TWeakObjectPtr<UPrimitiveComponent>& Entry) { return Entry == OtherPointer; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(Index);
	// Gone already, it has nothing left to hear.
	UPrimitiveComponent* Other = OtherPointer.Get(true);
	if (!Other)
	{
		return;
	}
	// The other side forgets the pair before any event, so handlers on both sides see it as ended.
	Other->OverlappingComponents.RemoveAll([this](const TWeakObjectPtr<UPrimitiveComponent>& Entry)
	                                       { return Entry.Get(true) == this; });
	if (!bDoNotifies)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = Other->GetOwner();
	OnComponentEndOverlap.Broadcast(this, OtherActor, Other, INDEX_NONE);
	if (IsValid(Other))
	{
		Other->OnComponentEndOverlap.Broadcast(Other, MyActor, this, INDEX_NONE);
	}
	// Asked after the component events, so actors still joined by another pair, or by one a
	// handler just began, do not end.
	const bool bActorsEnd = MyActor && OtherActor && MyActor != OtherActor && !MyActor->IsOverlappingActor(OtherActor);
	// Either component may have begun the pair, so both are searched. An entry means the actors
	// have not heard of the begin yet, so they hear of no end either, and taking it keeps the
	// waiting BeginComponentOverlap quiet.
	const bool bBeginUnannounced =
	    PendingActorBegins.RemoveSingle(OtherActor) > 0 || Other->PendingActorBegins.RemoveSingle(MyActor) > 0;
	if (!bActorsEnd || bBeginUnannounced)
	{
		return;
	}
	if (IsValid(MyActor))
	{
		MyActor->NotifyActorEndOverlap(OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->NotifyActorEndOverlap(MyActor);
	}
	if (IsValid(MyActor))
	{
		MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
	}
	if (IsValid(OtherActor))
	{
		OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
	}
}

// Tests this component's shape at Pos and Rot, without moving it there. The component itself is
// left out of the results.
bool UPrimitiveComponent::ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UWorld* InWorld,
                                                const FVector& Pos, const FQuat& Rot, ECollisionChannel TestChannel,
                                                const FComponentQueryParams& Params,
                                                const FCollisionObjectQueryParams& ObjectQueryParams) const
{
	OutOverlaps.Reset();
	FCollisionGeometry Geometry;
	if (!InWorld || !GetCollisionGeometryAt(Pos, Rot, Geometry))
	{
		return false;
	}
	FComponentQueryParams OwnParams = Params;
	OwnParams.AddIgnoredComponent(this);
	const FPhysicsScene& Scene = *InWorld->GetPhysicsScene();
	// Valid object parameters select by object type, and TestChannel is then not used; otherwise
	// the channel decides.
	if (ObjectQueryParams.IsValid())
	{
		return Scene.AppendOverlapResults(
		    {.Shape = Geometry,
		     .Self = this,
		     .Filter = FPhysicsScene::MakeObjectFilter(ObjectQueryParams, OwnParams, ECR_Overlap)},
		    OutOverlaps);
	}
	return Scene.AppendOverlapResults(
	    {.Shape = Geometry, .Self = this, .Filter = FPhysicsScene::MakeComponentFilter(*this, TestChannel, OwnParams)},
	    OutOverlaps);
}

// Sweeps the given shape against this component alone, without asking the scene or any channel
// response. On a miss OutHit stays as initialised from Start to End.
bool UPrimitiveComponent::SweepComponent(FHitResult& OutHit, const FVector Start, const FVector End,
                                         const FQuat& ShapeWorldRotation, const FCollisionShape& CollisionShape,
                                         bool) const
{
	OutHit.Init(Start, End);
	FCollisionGeometry Target;
	if (!IsQueryCollisionEnabled() || !GetCollisionGeometry(Target))
	{
		return false;
	}
	FPhysicsSceneHit SceneHit;
	// The hit stores a pointer that is not const; nothing is changed through it here.
	SceneHit.Component = const_cast<UPrimitiveComponent*>(this);
	SceneHit.Response = ECR_Block;
	const FCollisionGeometry Shape = FCollisionGeometry::Make(CollisionShape, Start, ShapeWorldRotation);
	if (!CollisionGeometry::Sweep(Shape, End - Start, Target, SceneHit.Contact))
	{
		return false;
	}
	OutHit = FPhysicsScene::MakeHitResult(SceneHit, Start, End);
	return true;
}

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End,
                                             const FCollisionQueryParams&) const
{
	// A line trace is a sweep of a shape without extent, for which the rotation does not matter.
	return SweepComponent(OutHit, Start, End, FQuat::Identity, FCollisionShape::LineShape);
}

bool UPrimitiveComponent::OverlapComponent(const FVector& Pos, const FQuat& Rot,
                                           const FCollisionShape& CollisionShape) const
{
	FCollisionGeometry Target;
	// False when queries are disabled or the component has no shape.
	return IsQueryCollisionEnabled() && GetCollisionGeometry(Target) &&
	       CollisionGeometry::Overlaps(FCollisionGeometry::Make(CollisionShape, Pos, Rot), Target);
}

void UPrimitiveComponent::IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore)
{
	if (!Actor)
	{
		return;
	}
	// Dead entries are cleared on each call, so the list does not keep growing with destroyed
	// actors.
	MoveIgnoreActors.RemoveAll([](const TWeakObjectPtr<AActor>& Entry) { return !Entry.IsValid(); });
	if (bShouldIgnore)
	{
		// Listed once however often it is added, so a single call with false undoes it.
		MoveIgnoreActors.AddUnique(Actor);
	}
	else
	{
		MoveIgnoreActors.Remove(Actor);
	}
}

void UPrimitiveComponent::IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore)
{
	if (!Component)
	{
		return;
	}
	MoveIgnoreComponents.RemoveAll([](const TWeakObjectPtr<UPrimitiveComponent>& Entry) { return !Entry.IsValid(); });
	if (bShouldIgnore)
	{
		MoveIgnoreComponents.AddUnique(Component);
	}
	else
	{
		MoveIgnoreComponents.Remove(Component);
	}
}

// A component is ignored if it is listed itself or if its owner is.
bool UPrimitiveComponent::IsIgnoredWhenMoving(const UPrimitiveComponent& Other) const
{
	const AActor* OtherOwner = Other.GetOwner();
	return MoveIgnoreComponents.ContainsByPredicate([&Other](const TWeakObjectPtr<UPrimitiveComponent>& Entry)
	                                                { return Entry.Get() == &Other; }) ||
	       (OtherOwner && MoveIgnoreActors.ContainsByPredicate([OtherOwner](const TWeakObjectPtr<AActor>& Entry)
	                                                           { return Entry.Get() == OtherOwner; }));
}

TArray<AActor*> UPrimitiveComponent::CopyArrayOfMoveIgnoreActors() const
{
	TArray<AActor*> Actors;
	for (const TWeakObjectPtr<AActor>& Actor : MoveIgnoreActors)
	{
		if (AActor* Live = Actor.Get())
		{
			Actors.Add(Live);
		}
	}
	return Actors;
}

bool UPrimitiveComponent::CanCharacterStepUp(APawn* Pawn) const
{
	// Yes and no are settled here; only ECB_Owner asks the actor, and without one the answer is
	// no.
	if (CanCharacterStepUpOn != ECB_Owner)
	{
		return CanCharacterStepUpOn == ECB_Yes;
	}
	const AActor* Owner = GetOwner();
	return Owner && Owner->CanBeBaseForCharacter(Pawn);
}

FVector UPrimitiveComponent::GetComponentVelocity() const
{
	// The recorded physics velocity counts only while simulating; otherwise the base class
	// answers.
	return bSimulatePhysics ? PhysicsLinearVelocity : Super::GetComponentVelocity();
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName) const
{
	return bSimulatePhysics;
}

// Records the latest impulse and counts the calls; PhysicsLinearVelocity does not change.
void UPrimitiveComponent::AddImpulse(FVector Impulse, FName, bool bVelChange)
{
	LastImpulse = Impulse;
	bLastImpulseVelChange = bVelChange;
	++NumImpulses;
}

void UPrimitiveComponent::AddForce(FVector Force, FName, bool)
{
	// Only the last force is kept; forces do not add up.
	LastForce = Force;
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName)
{
	// Stored whether or not physics is simulated. Adding (0, 5, 0) to (10, 0, 0) gives (10, 5, 0);
	// without bAddToCurrent the old velocity is replaced.
	PhysicsLinearVelocity = bAddToCurrent ? PhysicsLinearVelocity + NewVel : NewVel;
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName) const
{
	return PhysicsLinearVelocity;
}

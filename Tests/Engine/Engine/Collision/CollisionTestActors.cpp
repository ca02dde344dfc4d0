/*
 * Implements actors that write the collision events they receive into a text log, and helpers that
 * spawn boxes and spheres of a given size. The shared base class listens on two levels, the actor
 * and its shape; each derived constructor creates one shape and hands it to BindShapeEvents, which
 * makes it the root and connects its events. The handlers pass through Record, so tests can count
 * entries by their exact text with CountOf.
 */
#include "CollisionTestActors.h"

#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"

IMPLEMENT_CLASS(ACollisionTestActor, "/Script/EngineTests")
IMPLEMENT_CLASS(ABoxTestActor, "/Script/EngineTests")
IMPLEMENT_CLASS(ABlockingBoxTestActor, "/Script/EngineTests")
IMPLEMENT_CLASS(ASphereTestActor, "/Script/EngineTests")
IMPLEMENT_CLASS(ACapsuleTestActor, "/Script/EngineTests")
IMPLEMENT_CLASS(AStaticMeshTestActor, "/Script/EngineTests")

ACollisionTestActor::ACollisionTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// An overlap is logged by the virtual notification and by this delegate under different names,
	// "NotifyBegin" and "ActorBegin", so a test can tell which of the two arrived.
	OnActorBeginOverlap.AddDynamic(this, &ACollisionTestActor::HandleActorBeginOverlap);
	OnActorEndOverlap.AddDynamic(this, &ACollisionTestActor::HandleActorEndOverlap);
}

// Matches whole entries, case included, so the caller gives the event and the other actor's name,
// as in "ActorBegin Wall". The event name alone matches nothing and gives 0.
int32 ACollisionTestActor::CountOf(const FString& Entry) const
{
	return Log.FilterByPredicate([&Entry](const FString& Logged) { return Logged.Equals(Entry); }).Num();
}

void ACollisionTestActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
	Record(TEXT("NotifyBegin"), OtherActor);
}

void ACollisionTestActor::NotifyActorEndOverlap(AActor* OtherActor)
{
	Record(TEXT("NotifyEnd"), OtherActor);
}

void ACollisionTestActor::NotifyHit(UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, bool bSelfMoved, FVector,
                                    FVector, FVector, const FHitResult&)
{
	// The two sides of a hit get different text: "moved" when this actor's own motion caused it,
	// "struck" when the other one ran into it.
	Record(bSelfMoved ? TEXT("NotifyHit(moved)") : TEXT("NotifyHit(struck)"), Other);
}

void ACollisionTestActor::HandleComponentBeginOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*,
                                                      int32, bool bFromSweep, const FHitResult&)
{
	// Logged before the actor may destroy itself, so this entry precedes any that Destroy brings
	// about.
	Record(bFromSweep ? TEXT("ComponentBegin(sweep)") : TEXT("ComponentBegin"), OtherActor);
	// Lets a test destroy an actor from within its own overlap callback, while the event is still
	// being delivered.
	if (bDestroyOnBeginOverlap)
	{
		Destroy();
	}
}

void ACollisionTestActor::HandleComponentEndOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*,
                                                    int32)
{
	Record(TEXT("ComponentEnd"), OtherActor);
}

void ACollisionTestActor::HandleComponentHit(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, FVector,
                                             const FHitResult&)
{
	Record(TEXT("ComponentHit"), OtherActor);
}

void ACollisionTestActor::HandleActorBeginOverlap(AActor*, AActor* OtherActor)
{
	Record(TEXT("ActorBegin"), OtherActor);
}

void ACollisionTestActor::HandleActorEndOverlap(AActor*, AActor* OtherActor)
{
	Record(TEXT("ActorEnd"), OtherActor);
}

// Call it once from a derived constructor, after creating the shape, which must not be null.
// Without it the actor has no root from here and logs no component events, though the actor events
// bound in the base constructor still apply.
void ACollisionTestActor::BindShapeEvents(UPrimitiveComponent* Shape)
{
	SetRootComponent(Shape);
	Shape->OnComponentBeginOverlap.AddDynamic(this, &ACollisionTestActor::HandleComponentBeginOverlap);
	Shape->OnComponentEndOverlap.AddDynamic(this, &ACollisionTestActor::HandleComponentEndOverlap);
	Shape->OnComponentHit.AddDynamic(this, &ACollisionTestActor::HandleComponentHit);
}

void ACollisionTestActor::Record(const TCHAR* Event, const AActor* Other)
{
	// Gives the event, a space and the other actor's name; a null actor is written as "None", so
	// the format stays the same.
	Log.Add(FString(Event) + TEXT(" ") + (Other ? Other->GetName() : FString(TEXT("None"))));
}

ABoxTestActor::ABoxTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	BindShapeEvents(Box);
}

ABlockingBoxTestActor::ABlockingBoxTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Box already exists here, because the base constructor has run and created it.
	Box->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
	// Spawning is refused when the place is blocked, so a caller must be ready to get no actor.
	SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
}

ASphereTestActor::ASphereTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	BindShapeEvents(Sphere);
}

ACapsuleTestActor::ACapsuleTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	BindShapeEvents(Capsule);
}

AStaticMeshTestActor::AStaticMeshTestActor(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	BindShapeEvents(Mesh);
}

// The size and profile are set after the actor is in the world, so whatever happens during the
// spawn itself sees the component's default size and profile. Extent is half the side length. The
// returned actor is the one that Spawn made.
ABoxTestActor* FCollisionTestWorld::SpawnBox(const TCHAR* Name, const FVector& Location, const FVector& Extent,
                                             FName Profile, const FRotator& Rotation)
{
	ABoxTestActor* Actor = Spawn<ABoxTestActor>(Name, Location, Rotation);
	Actor->Box->SetBoxExtent(Extent);
	// The name None leaves the component's own collision settings as they are; tests use this for
	// boxes that should be touched and not block.
	if (!Profile.IsNone())
	{
		Actor->Box->SetCollisionProfileName(Profile);
	}
	return Actor;
}

// Follows the same order as SpawnBox, spawning first and sizing afterwards, but takes no rotation,
// since turning a sphere about its centre changes nothing.
ASphereTestActor* FCollisionTestWorld::SpawnSphere(const TCHAR* Name, const FVector& Location, float Radius,
                                                   FName Profile)
{
	ASphereTestActor* Actor = Spawn<ASphereTestActor>(Name, Location);
	Actor->Sphere->SetSphereRadius(Radius);
	if (!Profile.IsNone())
	{
		Actor->Sphere->SetCollisionProfileName(Profile);
	}
	return Actor;
}

/*
 * Provides actors whose root component is a collision shape, and a small world to spawn them in. A
 * test spawns its actors through FCollisionTestWorld, moves or reshapes them, then checks the
 * entries the base class has gathered in Log or queries the world directly. The derived actors
 * differ in the kind of shape they expose through a typed pointer, while the base reaches that
 * shape through the root component and so works for each of them.
 */
#pragma once

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

// An actor whose root is a collision shape and which writes down every collision event that reaches it, as
// "<event> <other actor>", in the order they came.
class ACollisionTestActor : public AActor
{
	DECLARE_CLASS_BODY(ACollisionTestActor, AActor)

public:
	explicit ACollisionTestActor(const FObjectInitializer& Initializer);

	// Reads the root on each call instead of keeping a pointer. The result is null if the root is
	// missing or is not a primitive component, so a new test actor has to make its shape the root.
	UPrimitiveComponent* GetShape() const { return Cast<UPrimitiveComponent>(GetRootComponent()); }
	int32 CountOf(const FString& Entry) const;

	void NotifyActorBeginOverlap(AActor* OtherActor) override;
	void NotifyActorEndOverlap(AActor* OtherActor) override;
	void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	               FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

	// This parameter list and those of the handlers below have to match the engine events they are
	// bound to; changing one alone breaks its binding.
	void HandleComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                                 UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
	                                 const FHitResult& SweepResult);
	void HandleComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                               UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
	void HandleComponentHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	                        FVector NormalImpulse, const FHitResult& Hit);
	void HandleActorBeginOverlap(AActor* OverlappedActor, AActor* OtherActor);
	void HandleActorEndOverlap(AActor* OverlappedActor, AActor* OtherActor);

	TArray<FString> Log;
	// Destroys itself from its begin-overlap handler, as a pickup does when collected.
	bool bDestroyOnBeginOverlap = false;

protected:
	void BindShapeEvents(UPrimitiveComponent* Shape);
	void Record(const TCHAR* Event, const AActor* Other);
};

class ABoxTestActor : public ACollisionTestActor
{
	DECLARE_CLASS_BODY(ABoxTestActor, ACollisionTestActor)

public:
	explicit ABoxTestActor(const FObjectInitializer& Initializer);

	// Gives tests the calls that only a box has, such as SetBoxExtent, which GetShape's plain
	// primitive type does not offer.
	UBoxComponent* Box = nullptr;
};

// Blocks everything as a dynamic object and refuses to spawn inside what blocks it.
class ABlockingBoxTestActor : public ABoxTestActor
{
	DECLARE_CLASS_BODY(ABlockingBoxTestActor, ABoxTestActor)

public:
	explicit ABlockingBoxTestActor(const FObjectInitializer& Initializer);
};

class ASphereTestActor : public ACollisionTestActor
{
	DECLARE_CLASS_BODY(ASphereTestActor, ACollisionTestActor)

public:
	explicit ASphereTestActor(const FObjectInitializer& Initializer);

	USphereComponent* Sphere = nullptr;
};

class ACapsuleTestActor : public ACollisionTestActor
{
	DECLARE_CLASS_BODY(ACapsuleTestActor, ACollisionTestActor)

public:
	explicit ACapsuleTestActor(const FObjectInitializer& Initializer);

	UCapsuleComponent* Capsule = nullptr;
};

class AStaticMeshTestActor : public ACollisionTestActor
{
	DECLARE_CLASS_BODY(AStaticMeshTestActor, ACollisionTestActor)

public:
	explicit AStaticMeshTestActor(const FObjectInitializer& Initializer);

	UStaticMeshComponent* Mesh = nullptr;
};

// The least world a collision case needs: a game instance and a world that has begun play, torn down and
// collected at the end.
class FCollisionTestWorld : public FTestWorld
{
public:
	FCollisionTestWorld() : FTestWorld(TEXT("/Game/Tests/CollisionTest")) {}

	UWorld* Get() const { return World; }
	template <typename T>
	T* Spawn(const TCHAR* Name, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator,
	         ESpawnActorCollisionHandlingMethod Handling = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		// Undefined leaves the decision to the spawned class's own setting, which is how a class
		// that refuses to spawn inside a blocker keeps that behaviour here. Any other value
		// overrides the class.
		Parameters.SpawnCollisionHandlingOverride = Handling;
		// The result is null when the spawn is refused, for example because something blocks the
		// place and the handling in force forbids it, so a test that expects a refusal checks for
		// null.
		return World->SpawnActor<T>(T::StaticClass(), Location, Rotation, Parameters);
	}
	// Extent is the half size along each axis: an extent of 20 at the origin reaches from -20 to
	// 20.
	ABoxTestActor* SpawnBox(const TCHAR* Name, const FVector& Location, const FVector& Extent,
	                        FName Profile = NAME_None, const FRotator& Rotation = FRotator::ZeroRotator);
	ASphereTestActor* SpawnSphere(const TCHAR* Name, const FVector& Location, float Radius, FName Profile = NAME_None);
};

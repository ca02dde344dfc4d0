/*
 * Flies a small sphere and acts on the hits its movement component reports. The constructor
 * connects the two, and from then on each reported hit runs through
 * ReceiveUpdatedComponentOverlap, which filters it, damages tagged components and then decides
 * whether the bullet ends. Subclasses change what a hit does by overriding OnHitActor.
 */
#include "Guns/ProjectileBulletBase.h"

#include "Collision/HitResult.h"
#include "Components/SphereComponent.h"
#include "Engine/DecalActor.h"
#include "Engine/World.h"
#include "Framework/RandomUtils.h"
#include "Guns/KRAGProjectileMovementComponent.h"
#include "KRAGame.h"
#include "Math/RotationMatrix.h"

IMPLEMENT_ABSTRACT_CLASS(AProjectileBulletBase, KRAGAME_PACKAGE)

namespace
{
constexpr float DamageColliderRadius = 2.0f;
constexpr float DefaultInitialSpeed = 2000.0f;
constexpr float DefaultMaxSpeed = 20000.0f;
constexpr float AutoDestroyLifeSpan = 2.5f;

bool HasPhysicsCollision(const UPrimitiveComponent& Component)
{
	// Query-only components, such as trigger volumes, do not count as physical, so they never end
	// a bullet.
	const ECollisionEnabled::Type Enabled = Component.GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryAndPhysics || Enabled == ECollisionEnabled::PhysicsOnly;
}
} // namespace

AProjectileBulletBase::AProjectileBulletBase()
{
	DamageCollider = CreateDefaultSubobject<USphereComponent>(TEXT("DamageCollider"));
	SetRootComponent(DamageCollider);
	DamageCollider->SetSphereRadius(DamageColliderRadius);
	// The sphere only takes part in sweeps and overlaps; it never pushes physics bodies.
	DamageCollider->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	DamageCollider->SetCollisionResponseToChannel(ECC_Destructible, ECR_Ignore);
	DamageCollider->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Ignore);

	ProjectileMovementComponent =
	    CreateDefaultSubobject<UKRAGProjectileMovementComponent>(TEXT("ProjectileMovementComponent"));
	ProjectileMovementComponent->InitialSpeed = DefaultInitialSpeed;
	ProjectileMovementComponent->MaxSpeed = DefaultMaxSpeed;
	ProjectileMovementComponent->ProjectileGravityScale = 0.0f;
	// Without this binding the bullet would still fly but neither deal damage nor end on impact.
	ProjectileMovementComponent->OnUpdatedComponentOverlap.AddUObject(
	    this, &AProjectileBulletBase::ReceiveUpdatedComponentOverlap);

	if (bAutoDestroy)
	{
		InitialLifeSpan = AutoDestroyLifeSpan;
	}
}

void AProjectileBulletBase::BP_OnHitDamagableActor(AActor*, UPrimitiveComponent*) {}

void AProjectileBulletBase::OnHitActor(AActor* HitActor, UPrimitiveComponent*)
{
	DealDamage(HitActor, BaseDamage * DamageMultiplier);
}

void AProjectileBulletBase::ReceiveUpdatedComponentOverlap(UPrimitiveComponent*, const FHitResult& SweepResult)
{
	// An ended bullet hits nothing more, and a hit on an actor that is gone or on no component has no one to hurt.
	AActor* HitActor = SweepResult.GetActor();
	UPrimitiveComponent* HitComponent = SweepResult.GetComponent();
	if (IsActorBeingDestroyed() || !HitActor || !HitComponent || ShouldPassThrough(*HitActor))
	{
		return;
	}
	if (HitComponent->ComponentHasTag(KRAGame::DamageableComponentTag))
	{
		OnHitActor(HitActor, HitComponent);
		BP_OnHitDamagableActor(HitActor, HitComponent);
		// Either handler above may have destroyed the bullet, which must then leave no decal and
		// not be destroyed again.
		if (IsActorBeingDestroyed())
		{
			return;
		}
	}
	// Tested for damaged components too: one with physics collision is hurt first and then stops
	// the bullet, while a query-only one lets it fly on to the next hit.
	if (bAutoDestroy && HasPhysicsCollision(*HitComponent))
	{
		SpawnImpactDecal(SweepResult);
		Destroy();
	}
}

bool AProjectileBulletBase::ShouldPassThrough(const AActor& HitActor) const
{
	return bRespectIgnoredTypes && (IsIgnoredType(HitActor.GetClass()) || HitActor.IsA<ABulletBase>());
}

void AProjectileBulletBase::SpawnImpactDecal(const FHitResult& Hit)
{
	UWorld* World = GetWorld();
	if (!ImpactDecalClass || !World)
	{
		return;
	}
	// A quarter turn picked at random, so that repeated impacts do not look stamped.
	FRotator Rotation = FRotationMatrix::MakeFromXZ(-Hit.ImpactNormal, FVector::UpVector).Rotator();
	// The fraction lies below 1, so truncation gives 0 to 3: 0.6 becomes 2.4, then 2, a roll of
	// 180 degrees.
	const int32 QuarterTurns = FMath::TruncToInt(URandomUtils::GetNamedStream(NAME_None).GetFraction() * 4.0f);
	// Roll turns about the X axis, which points into the surface, so the decal keeps facing it.
	Rotation.Roll = 90.0f * static_cast<float>(QuarterTurns);
	World->SpawnActor<ADecalActor>(ImpactDecalClass.Get(), FTransform(Rotation, Hit.ImpactPoint, FVector::OneVector));
}

/*
 * Traces a segment down from the enemy's location and turns the normal it finds into pitch and
 * roll. Both entry points share the segment, the query that ignores the enemy itself and the final
 * rotation; they differ in how they choose the hit. Without a world neither changes anything.
 */
#include "Enemies/EnemyGroundTilt.h"

#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Components/CapsuleComponent.h"
#include "Enemies/BaseEnemy.h"
#include "Engine/World.h"
#include "Floors/PickupBase.h"
#include "GameFramework/DestructibleActor.h"
#include "Math/RotationMatrix.h"

namespace
{
struct FGroundSegment
{
	FVector Start;
	FVector End;
};

FGroundSegment GetGroundSegment(const ABaseEnemy& Enemy)
{
	const UCapsuleComponent* Capsule = Enemy.GetCapsuleComponent();
	// The scale is applied by hand to the unscaled half height: 50 at a Z scale of 1.5 gives a
	// depth of 150.
	const float Depth =
	    Capsule ? 2.0f * Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z : 0.0f;
	const FVector Start = Enemy.GetActorLocation();
	return {Start, Start - FVector(0.0f, 0.0f, Depth)};
}

FCollisionQueryParams IgnoringEnemy(const ABaseEnemy& Enemy)
{
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(&Enemy);
	return Params;
}

bool IsGround(const FHitResult& Hit)
{
	const AActor* Actor = Hit.GetActor();
	// A hit that has no actor counts as ground too.
	return !Actor || !(Actor->IsA<APickupBase>() || Actor->IsA<ADestructibleActor>() || Actor->IsA<ABaseEnemy>());
}

void TiltToNormal(ABaseEnemy& Enemy, const FVector& Normal)
{
	FRotator Rotation = Enemy.GetActorRotation();
	// Pitch comes from the right vector and roll from the forward vector, both read before the
	// rotation is set, so neither sees the other's change.
	Rotation.Pitch = FRotationMatrix::MakeFromYZ(Enemy.GetActorRightVector(), Normal).Rotator().Pitch;
	Rotation.Roll = FRotationMatrix::MakeFromXZ(Enemy.GetActorForwardVector(), Normal).Rotator().Roll;
	Enemy.SetActorRotation(Rotation);
}
} // namespace

void EnemyGroundTilt::TiltToGround(ABaseEnemy& Enemy)
{
	UWorld* World = Enemy.GetWorld();
	if (!World)
	{
		return;
	}
	const FGroundSegment Segment = GetGroundSegment(Enemy);
	TArray<FHitResult> Hits;
	World->LineTraceMultiByChannel(Hits, Segment.Start, Segment.End, ECC_WorldStatic, IgnoringEnemy(Enemy));
	for (const FHitResult& Hit : Hits)
	{
		if (IsGround(Hit))
		{
			TiltToNormal(Enemy, Hit.Normal);
			return;
		}
	}
}

void EnemyGroundTilt::TiltToFirstHit(ABaseEnemy& Enemy)
{
	UWorld* World = Enemy.GetWorld();
	if (!World)
	{
		return;
	}
	const FGroundSegment Segment = GetGroundSegment(Enemy);
	FHitResult Hit;
	World->LineTraceSingleByChannel(Hit, Segment.Start, Segment.End, ECC_WorldStatic, IgnoringEnemy(Enemy));
	// Runs on a miss as well, with the zero normal of a default hit result.
	TiltToNormal(Enemy, Hit.Normal);
}

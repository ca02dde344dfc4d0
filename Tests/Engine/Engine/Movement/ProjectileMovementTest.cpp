/*
 * Flies a test projectile through a small world and checks where it ends up. The actor sets its
 * speed and gravity in its constructor; a test spawns it, steps the world frame by frame, then
 * compares velocity and position. One test uses those settings as they are, the other replaces two
 * of them before spawning finishes.
 */
#include "GameFramework/Actor.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class AProjectileTestActor : public AActor
{
	DECLARE_CLASS_BODY(AProjectileTestActor, AActor)

public:
	AProjectileTestActor()
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
		Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("Movement"));
		Movement->InitialSpeed = 600.0f;
		Movement->ProjectileGravityScale = 0.0f;
	}

	UProjectileMovementComponent* Movement = nullptr;
};
IMPLEMENT_CLASS(AProjectileTestActor, "/Script/EngineTests")
} // namespace

class ProjectileMovementTest : public ::testing::Test
{
protected:
	void RunFrames(int32 Count) { TestWorld.StepFrames(Count); }

	FTestWorld TestWorld{TEXT("/Game/Tests/ProjectileMovementTest")};
	// Initialised from TestWorld, so it has to stay declared after it.
	UWorld* const World = TestWorld.World;
};

TEST_F(ProjectileMovementTest, FliesAlongItsForwardAxisAtTheInitialSpeed)
{
	// A yaw of 90 degrees turns the forward axis from +X to +Y, so a speed of 600 becomes (0, 600,
	// 0). Sixty frames make one second and carry the actor 600 units.
	auto* Projectile = World->SpawnActor<AProjectileTestActor>(AProjectileTestActor::StaticClass(),
	                                                           FVector(0.0f, 0.0f, 10.0f), FRotator(0.0f, 90.0f, 0.0f));
	ASSERT_NE(Projectile, nullptr);
	EXPECT_TRUE(Projectile->Movement->Velocity.Equals(FVector(0.0f, 600.0f, 0.0f), 1e-2f));
	RunFrames(60);
	EXPECT_TRUE(Projectile->GetActorLocation().Equals(FVector(0.0f, 600.0f, 10.0f), 1e-1f));
	EXPECT_TRUE(Projectile->GetVelocity().Equals(FVector(0.0f, 600.0f, 0.0f), 1e-2f));
}

TEST_F(ProjectileMovementTest, GravityAndSpeedLimitShapeTheFlight)
{
	// Deferred spawning leaves a gap before FinishSpawning in which the constructor's gravity
	// scale and speed limit can be replaced.
	auto* Projectile =
	    World->SpawnActorDeferred<AProjectileTestActor>(AProjectileTestActor::StaticClass(), FTransform::Identity);
	Projectile->Movement->ProjectileGravityScale = 1.0f;
	Projectile->Movement->MaxSpeed = 700.0f;
	Projectile->FinishSpawning(FTransform::Identity);
	RunFrames(60);
	EXPECT_LE(Projectile->Movement->Velocity.Size(), 700.0f + 1e-2f);
	EXPECT_LT(Projectile->GetActorLocation().Z, -100.0f);
}

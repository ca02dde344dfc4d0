#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/ProjectileMovementComponent.h"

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
	void SetUp() override
	{
		GameInstance = NewObject<UGameInstance>();
		World = UWorld::CreateWorld(GameInstance, TEXT("/Game/Tests/ProjectileMovementTest"));
		GameInstance->SetWorld(World);
		World->InitializeActorsForPlay();
		World->BeginPlay();
	}
	void TearDown() override
	{
		World->TearDown(EEndPlayReason::Quit);
		GameInstance->MarkPendingKill();
		CollectGarbage();
	}
	void RunFrames(int32 Count)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			++GFrameCounter;
			World->Tick(1.0f / 60.0f);
		}
	}

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};

TEST_F(ProjectileMovementTest, FliesAlongItsForwardAxisAtTheInitialSpeed)
{
	auto* Projectile = World->SpawnActor<AProjectileTestActor>(AProjectileTestActor::StaticClass(), FVector(0.0f, 0.0f, 10.0f),
															   FRotator(0.0f, 90.0f, 0.0f));
	ASSERT_NE(Projectile, nullptr);
	EXPECT_TRUE(Projectile->Movement->Velocity.Equals(FVector(0.0f, 600.0f, 0.0f), 1e-2f));
	RunFrames(60);
	EXPECT_TRUE(Projectile->GetActorLocation().Equals(FVector(0.0f, 600.0f, 10.0f), 1e-1f));
	EXPECT_TRUE(Projectile->GetVelocity().Equals(FVector(0.0f, 600.0f, 0.0f), 1e-2f));
}

TEST_F(ProjectileMovementTest, GravityAndSpeedLimitShapeTheFlight)
{
	auto* Projectile = World->SpawnActorDeferred<AProjectileTestActor>(AProjectileTestActor::StaticClass(), FTransform::Identity);
	Projectile->Movement->ProjectileGravityScale = 1.0f;
	Projectile->Movement->MaxSpeed = 700.0f;
	Projectile->FinishSpawning(FTransform::Identity);
	RunFrames(60);
	EXPECT_LE(Projectile->Movement->Velocity.Size(), 700.0f + 1e-2f);
	EXPECT_LT(Projectile->GetActorLocation().Z, -100.0f);
}

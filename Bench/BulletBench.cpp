#include "Collision/HitResult.h"
#include "Components/SphereComponent.h"
#include "CoreGlobals.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Framework/HealthComponent.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/KRAGProjectileMovementComponent.h"
#include "Props/BP_Target.h"
#include "Props/BP_Wall.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
constexpr float RoomHalfSize = 2000.0f;
constexpr int32 NumRoomTargets = 50;

// A begun-play world furnished as a room: wall slabs and tagged targets scattered by a fixed seed.
class FBulletRoom
{
public:
	FBulletRoom()
	{
		GameInstance = NewObject<UGameInstance>();
		World = UWorld::CreateWorld(GameInstance, TEXT("/Game/Bench/BulletRoom"));
		GameInstance->SetWorld(World);
		World->InitializeActorsForPlay();
		World->BeginPlay();
	}
	~FBulletRoom()
	{
		World->TearDown(EEndPlayReason::Quit);
		GameInstance->SetWorld(nullptr);
		GameInstance->MarkPendingKill();
		CollectGarbage();
	}
	FBulletRoom(const FBulletRoom&) = delete;
	FBulletRoom& operator=(const FBulletRoom&) = delete;

	FVector RandomPoint(float HalfHeight = 300.0f)
	{
		return FVector(Layout.FRandRange(-RoomHalfSize, RoomHalfSize), Layout.FRandRange(-RoomHalfSize, RoomHalfSize),
		               Layout.FRandRange(-HalfHeight, HalfHeight));
	}
	void AddWalls(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			World->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(), RandomPoint(),
			                            FRotator(0.0f, Layout.FRandRange(0.0f, 180.0f), 0.0f));
		}
	}
	ABP_Target* AddTarget(const FVector& Location)
	{
		ABP_Target* Target = World->SpawnActor<ABP_Target>(ABP_Target::StaticClass(), Location);
		// Shot at for the whole run without dying.
		Target->GetHealthComponent()->SetInvincible(true);
		return Target;
	}
	void AddTargets(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			AddTarget(RandomPoint());
		}
	}
	ABP_PlainBullet* AddBullet()
	{
		const FTransform Transform(FRotator(Layout.FRandRange(-10.0f, 10.0f), Layout.FRandRange(-180.0f, 180.0f), 0.0f),
		                           RandomPoint());
		ABP_PlainBullet* Bullet = World->SpawnActorDeferred<ABP_PlainBullet>(ABP_PlainBullet::StaticClass(), Transform);
		// Decals would pile up over the run and make later frames dearer than earlier ones.
		Bullet->ImpactDecalClass = nullptr;
		Bullet->FinishSpawning(Transform);
		return Bullet;
	}
	// Replaces the bullets that ended, so that the same number is always in flight; returns how many ended.
	int32 TopUpBullets(TArray<TWeakObjectPtr<ABP_PlainBullet>>& Bullets)
	{
		int32 NumEnded = 0;
		for (TWeakObjectPtr<ABP_PlainBullet>& Bullet : Bullets)
		{
			if (!Bullet.IsValid())
			{
				Bullet = AddBullet();
				++NumEnded;
			}
		}
		return NumEnded;
	}
	void StepFrame()
	{
		++GFrameCounter;
		World->Tick(FrameStep);
	}

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	FRandomStream Layout{20241227};
};

// One frame of a room of static walls and 50 targets with this many bullets in flight: each moves, sweeps its move
// and handles what it met. Args: bullets, walls.
void BulletFrame(benchmark::State& State)
{
	FBulletRoom Room;
	Room.AddWalls(static_cast<int32>(State.range(1)));
	Room.AddTargets(NumRoomTargets);
	TArray<TWeakObjectPtr<ABP_PlainBullet>> Bullets;
	Bullets.SetNum(static_cast<int32>(State.range(0)));
	Room.TopUpBullets(Bullets);
	int64 Frames = 0;
	int64 NumEnded = 0;
	for (auto _ : State)
	{
		Room.StepFrame();
		State.PauseTiming();
		NumEnded += Room.TopUpBullets(Bullets);
		// The engine frees ended actors at the end of its frame; here that is left out of the measure.
		if (++Frames % 64 == 0)
		{
			CollectGarbage();
		}
		State.ResumeTiming();
	}
	// Bullets that ended on a wall or a solid hit, or whose life ran out, in the average frame.
	State.counters["ended/frame"] = static_cast<double>(NumEnded) / static_cast<double>(Frames);
}
BENCHMARK(BulletFrame)
    ->Args({250, 200})
    ->Args({1000, 200})
    ->Args({4000, 200})
    ->Args({1000, 50})
    ->Args({1000, 800})
    ->Unit(benchmark::kMillisecond);

// One sweep of a bullet's sphere across the room, through this many targets in its way, among this many walls
// elsewhere. Args: walls, targets on the path.
void BulletMultiSweep(benchmark::State& State)
{
	FBulletRoom Room;
	for (int32 Index = 0; Index < State.range(0); ++Index)
	{
		// Kept off the bullet's line, so that only the targets are met.
		const FVector Point = Room.RandomPoint();
		const float Side = Point.Y < 0.0f ? -1.0f : 1.0f;
		ABP_Wall* Wall = Room.World->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(),
		                                                  FVector(Point.X, Point.Y + Side * 500.0f, Point.Z));
		benchmark::DoNotOptimize(Wall);
	}
	const int32 NumOnPath = static_cast<int32>(State.range(1));
	for (int32 Index = 0; Index < NumOnPath; ++Index)
	{
		const float X = -RoomHalfSize + (2.0f * RoomHalfSize) * (static_cast<float>(Index) + 0.5f) / NumOnPath;
		Room.AddTarget(FVector(X, 0.0f, 0.0f));
	}
	ABP_PlainBullet* Bullet = Room.AddBullet();
	Bullet->SetActorLocation(FVector(-RoomHalfSize - 100.0f, 0.0f, 0.0f));
	UPrimitiveComponent* Collider = Bullet->GetDamageCollider();
	const FVector Start = Collider->GetComponentLocation();
	const FVector End = Start + FVector(2.0f * RoomHalfSize + 200.0f, 0.0f, 0.0f);
	TArray<FHitResult> Hits;
	for (auto _ : State)
	{
		Room.World->ComponentSweepMulti(Hits, Collider, Start, End, FQuat::Identity);
		benchmark::DoNotOptimize(Hits.Num());
	}
	State.counters["hits"] = static_cast<double>(Hits.Num());
}
BENCHMARK(BulletMultiSweep)
    ->Args({200, 10})
    ->Args({800, 10})
    ->Args({3200, 10})
    ->Args({200, 1})
    ->Args({200, 50})
    ->Unit(benchmark::kMicrosecond);
} // namespace

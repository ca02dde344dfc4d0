#include "BenchWorld.h"
#include "Collision/CollisionGeometry.h"
#include "Collision/HitResult.h"
#include "Components/SphereComponent.h"
#include "CoreGlobals.h"
#include "Framework/HealthComponent.h"
#include "Guns/BP_PlainBullet.h"
#include "Guns/KRAGProjectileMovementComponent.h"
#include "Props/BP_Target.h"
#include "Props/BP_Wall.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
constexpr float RoomHalfSize = 2000.0f;
constexpr int32 NumRoomTargets = 50;
// Bullets of the first volley end at spread-out times, as under steady fire, and frames are measured once a
// bullet's life has passed: until then more of them end on walls than in steady flight.
constexpr int32 SettleFrames = 150;

// A begun-play world furnished as a room: wall slabs and tagged targets scattered by a fixed seed.
class FBulletRoom : public FBenchWorld
{
public:
	FBulletRoom() : FBenchWorld(TEXT("/Game/Bench/BulletRoom")) {}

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

	FRandomStream Layout{20241227};
};

// The bullets and walls of the frame benchmarks, the project's and the baseline's alike.
void RoomSizes(benchmark::internal::Benchmark* Benchmark)
{
	Benchmark->Args({250, 200})
	    ->Args({1000, 200})
	    ->Args({4000, 200})
	    ->Args({1000, 50})
	    ->Args({1000, 800})
	    ->Unit(benchmark::kMillisecond);
}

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
	for (const TWeakObjectPtr<ABP_PlainBullet>& Bullet : Bullets)
	{
		Bullet->SetLifeSpan(Room.Layout.FRandRange(FrameStep, Bullet->GetLifeSpan()));
	}
	int64 Frames = 0;
	const auto EndFrame = [&Room, &Bullets, &Frames]()
	{
		// The engine frees ended actors at the end of each frame, and the next frame's bullets take their memory;
		// here that is left out of the measure.
		CollectGarbage();
		++Frames;
		return Room.TopUpBullets(Bullets);
	};
	for (int32 Frame = 0; Frame < SettleFrames; ++Frame)
	{
		Room.StepFrame();
		EndFrame();
	}
	Frames = 0;
	int64 NumEnded = 0;
	for (auto _ : State)
	{
		Room.StepFrame();
		State.PauseTiming();
		NumEnded += EndFrame();
		State.ResumeTiming();
	}
	// Bullets that ended on a wall or a solid hit, or whose life ran out, in the average frame.
	State.counters["ended/frame"] = static_cast<double>(NumEnded) / static_cast<double>(Frames);
}
BENCHMARK(BulletFrame)->Apply(RoomSizes);

// The room's collision shapes in a bare collision-library world, and bullets that are only a point and a velocity:
// what the project's frame stands on, measured the same way.
class FBareBulletRoom
{
public:
	explicit FBareBulletRoom(FBulletRoom& Room)
	    : Dispatcher(&Configuration), World(&Dispatcher, &Broadphase, &Configuration), BulletShape(BulletRadius)
	{
		for (const AActor* Actor : Room.World->GetAllActors())
		{
			TArray<UPrimitiveComponent*> Primitives;
			Actor->GetComponents(Primitives);
			for (const UPrimitiveComponent* Primitive : Primitives)
			{
				FCollisionGeometry Geometry;
				if (Primitive->IsQueryCollisionEnabled() && Primitive->GetCollisionGeometry(Geometry))
				{
					AddStatic(Geometry, Primitive->IsPhysicsCollisionEnabled());
				}
			}
		}
	}
	~FBareBulletRoom()
	{
		for (const std::unique_ptr<btCollisionObject>& Object : Objects)
		{
			World.removeCollisionObject(Object.get());
		}
	}
	FBareBulletRoom(const FBareBulletRoom&) = delete;
	FBareBulletRoom& operator=(const FBareBulletRoom&) = delete;

	// A bullet of the first volley, placed and aimed as the room places its bullets, at the bullet's initial
	// speed, and ending at a time of its own.
	void AddBullet(FBulletRoom& Room)
	{
		FBareBullet& Bullet = Bullets.emplace_back();
		Respawn(Room, Bullet);
		Bullet.LifeFrames = Room.Layout.RandRange(1, BulletLifeFrames);
	}
	// Moves every bullet by one frame, sweeping its sphere along the move; one that met a wall, or whose life ran
	// out, starts again elsewhere. Returns how many ended.
	int32 StepFrame(FBulletRoom& Room)
	{
		int32 NumEnded = 0;
		for (FBareBullet& Bullet : Bullets)
		{
			const btVector3 From(Bullet.Location.X, Bullet.Location.Y, Bullet.Location.Z);
			Bullet.Location += Bullet.Velocity * FrameStep;
			const btVector3 To(Bullet.Location.X, Bullet.Location.Y, Bullet.Location.Z);
			FAllHitsCallback Hits;
			World.convexSweepTest(&BulletShape, btTransform(btQuaternion::getIdentity(), From),
			                      btTransform(btQuaternion::getIdentity(), To), Hits);
			Bullet.LifeFrames -= 1;
			if (Hits.bMetWall || Bullet.LifeFrames <= 0)
			{
				Respawn(Room, Bullet);
				++NumEnded;
			}
		}
		return NumEnded;
	}

private:
	static constexpr float BulletRadius = 2.0f;
	static constexpr float BulletSpeed = 2000.0f;
	static constexpr int32 BulletLifeFrames = 150;

	struct FBareBullet
	{
		FVector Location;
		FVector Velocity;
		int32 LifeFrames = 0;
	};

	// Every shape met on the way, as a multi sweep reports them; walls are marked by their user index.
	struct FAllHitsCallback : public btCollisionWorld::ConvexResultCallback
	{
		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool) override
		{
			bMetWall |= Result.m_hitCollisionObject->getUserIndex() != 0;
			++NumHits;
			return m_closestHitFraction;
		}
		bool bMetWall = false;
		int32 NumHits = 0;
	};

	void AddStatic(const FCollisionGeometry& Geometry, bool bSolid)
	{
		if (Geometry.Core == FCollisionGeometry::ECore::Box)
		{
			const FVector& Extent = Geometry.HalfExtent;
			Shapes.push_back(std::make_unique<btBoxShape>(btVector3(Extent.X, Extent.Y, Extent.Z)));
		}
		else
		{
			Shapes.push_back(std::make_unique<btSphereShape>(Geometry.Radius));
		}
		std::unique_ptr<btCollisionObject>& Object = Objects.emplace_back(std::make_unique<btCollisionObject>());
		Object->setCollisionShape(Shapes.back().get());
		const FQuat& Rotation = Geometry.Rotation;
		Object->setWorldTransform(btTransform(btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W),
		                                      btVector3(Geometry.Center.X, Geometry.Center.Y, Geometry.Center.Z)));
		Object->setUserIndex(bSolid ? 1 : 0);
		World.addCollisionObject(Object.get());
	}
	void Respawn(FBulletRoom& Room, FBareBullet& Bullet)
	{
		const FRotator Aim(Room.Layout.FRandRange(-10.0f, 10.0f), Room.Layout.FRandRange(-180.0f, 180.0f), 0.0f);
		Bullet.Location = Room.RandomPoint();
		Bullet.Velocity = Aim.Vector() * BulletSpeed;
		Bullet.LifeFrames = BulletLifeFrames;
	}

	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher;
	btDbvtBroadphase Broadphase;
	btCollisionWorld World;
	btSphereShape BulletShape;
	std::vector<std::unique_ptr<btCollisionShape>> Shapes;
	std::vector<std::unique_ptr<btCollisionObject>> Objects;
	std::vector<FBareBullet> Bullets;
};

// BulletFrame's room and bullets as bare collision-library work: per bullet one sphere sweep through a collision
// world of the same walls and targets, and the position update. Args: bullets, walls.
void BulletBaselineFrame(benchmark::State& State)
{
	FBulletRoom Room;
	Room.AddWalls(static_cast<int32>(State.range(1)));
	Room.AddTargets(NumRoomTargets);
	FBareBulletRoom Bare(Room);
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		Bare.AddBullet(Room);
	}
	for (int32 Frame = 0; Frame < SettleFrames; ++Frame)
	{
		Bare.StepFrame(Room);
	}
	int64 Frames = 0;
	int64 NumEnded = 0;
	for (auto _ : State)
	{
		NumEnded += Bare.StepFrame(Room);
		++Frames;
	}
	State.counters["ended/frame"] = static_cast<double>(NumEnded) / static_cast<double>(Frames);
}
BENCHMARK(BulletBaselineFrame)->Apply(RoomSizes);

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
	// The scene answers a component's repeated sweep from the one before: two ends taken in turn keep each sweep
	// a walk of its own.
	const FVector Ends[] = {End, End + FVector(0.0f, 0.0f, 0.01f)};
	TArray<FHitResult> Hits;
	int64 Sweeps = 0;
	for (auto _ : State)
	{
		Room.World->ComponentSweepMulti(Hits, Collider, Start, Ends[++Sweeps % 2], FQuat::Identity);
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

#include "BenchWorld.h"
#include "Framework/StatManagerComponent.h"
#include "Guns/BulletBase.h"

#include <benchmark/benchmark.h>

// A bullet that only has to exist and end: what is measured is the statistics' bookkeeping, not the flight.
class ABenchStatBullet : public ABulletBase
{
	DECLARE_CLASS_BODY(ABenchStatBullet, ABulletBase)
};

IMPLEMENT_CLASS(ABenchStatBullet, "/Script/KRABench")

namespace
{
// Steady fire: every frame one shot leaves the gun and the oldest shot in flight ends, pellet by pellet, so that
// the same number of bullets is always in flight. One shot in four hits with one of its pellets.
class FShotStream
{
public:
	FShotStream(UWorld& InWorld, UStatManagerComponent& InStats, int32 NumInFlight, int32 InPellets)
	    : Stats(InStats), Pellets(InPellets)
	{
		const int32 NumShots = FMath::Max(1, NumInFlight / Pellets);
		for (int32 Shot = 0; Shot < NumShots; ++Shot)
		{
			TArray<TWeakObjectPtr<ABulletBase>>& Bullets = Shots[Shots.AddDefaulted()];
			for (int32 Pellet = 0; Pellet < Pellets; ++Pellet)
			{
				Bullets.Add(
				    InWorld.SpawnActor<ABenchStatBullet>(ABenchStatBullet::StaticClass(), FTransform::Identity));
			}
			Fire(Bullets);
		}
	}

	// The oldest shot ends as the engine ends a destroyed actor, and its bullets leave the gun again.
	void Frame()
	{
		TArray<TWeakObjectPtr<ABulletBase>>& Oldest = Shots[Next];
		const bool bHits = Next % 4 == 0;
		for (int32 Pellet = 0; Pellet < Pellets; ++Pellet)
		{
			ABulletBase* Bullet = Oldest[Pellet].Get();
			Bullet->bHasDealtDamage = bHits && Pellet == Pellets / 2;
			Bullet->OnDestroyed.Broadcast(Bullet);
		}
		Fire(Oldest);
		Next = (Next + 1) % Shots.Num();
	}

private:
	void Fire(const TArray<TWeakObjectPtr<ABulletBase>>& Bullets)
	{
		for (const TWeakObjectPtr<ABulletBase>& Bullet : Bullets)
		{
			Bullet->OnDestroyed.Clear();
			Bullet->bHasDealtDamage = false;
		}
		Stats.HandleGunFired(Bullets);
	}

	UStatManagerComponent& Stats;
	const int32 Pellets;
	TArray<TArray<TWeakObjectPtr<ABulletBase>>> Shots;
	int32 Next = 0;
};

// One frame of the statistics' shot bookkeeping: one shot fired and the oldest one decided. Args: bullets in flight,
// pellets per shot.
void StatShotFrame(benchmark::State& State)
{
	FBenchWorld Room(TEXT("/Game/Bench/StatShots"));
	AActor* Owner = Room.World->SpawnActor<AActor>(AActor::StaticClass(), FTransform::Identity);
	UStatManagerComponent* Stats = NewObject<UStatManagerComponent>(Owner);
	Stats->RegisterComponent();
	FShotStream Stream(*Room.World, *Stats, static_cast<int32>(State.range(0)), static_cast<int32>(State.range(1)));
	for (auto _ : State)
	{
		Stream.Frame();
	}
	State.counters["accuracy"] = Stats->GetAccuracy();
}
BENCHMARK(StatShotFrame)->ArgsProduct({{75, 150, 300, 600, 1200}, {1, 8}})->Unit(benchmark::kMicrosecond);
} // namespace

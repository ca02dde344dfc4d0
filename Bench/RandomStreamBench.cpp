/*
 * Times a million draws per iteration from one named random stream, which is looked up by name
 * again for each draw, so the lookup is timed too.
 */
#include "Framework/RandomUtils.h"

#include <benchmark/benchmark.h>

namespace
{
void NamedStreamDraws(benchmark::State& State)
{
	const FName StreamName(TEXT("GunGeneration"));
	for (auto _ : State)
	{
		int64 Sum = 0;
		for (int64 Draw = 0; Draw < State.range(0); ++Draw)
		{
			Sum += URandomUtils::GetNamedStream(StreamName).RandRange(0, 100);
		}
		benchmark::DoNotOptimize(Sum);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(NamedStreamDraws)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace

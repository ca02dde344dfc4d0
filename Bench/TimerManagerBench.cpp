#include "CoreUObject.h"
#include "TimerManager.h"

#include <benchmark/benchmark.h>

namespace
{
// One frame of the timer phase with this many looping timers set at spread-out rates.
void TimerManagerFrame(benchmark::State& State)
{
	FTimerManager Timers;
	TArray<FTimerHandle> Handles;
	Handles.SetNum(static_cast<int32>(State.range(0)));
	int64 Calls = 0;
	for (int32 Index = 0; Index < Handles.Num(); ++Index)
	{
		const float Rate = 0.016f * static_cast<float>(1 + Index % 60);
		Timers.SetTimer(
		    Handles[Index], [&Calls] { ++Calls; }, Rate, true);
	}
	for (auto _ : State)
	{
		++GFrameCounter;
		Timers.Tick(1.0f / 60.0f);
	}
	benchmark::DoNotOptimize(Calls);
	State.counters["calls/frame"] =
	    benchmark::Counter(static_cast<double>(Calls) / static_cast<double>(State.iterations()));
}
BENCHMARK(TimerManagerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace

#include "CoreUObject.h"

#include <benchmark/benchmark.h>

namespace
{
class UBenchListener : public UObject
{
	DECLARE_CLASS_BODY(UBenchListener, UObject)

public:
	void HandleValue(int32 Value) { Sum += Value; }

	int64 Sum = 0;
};
IMPLEMENT_CLASS(UBenchListener, "/Script/KRABench")

DECLARE_MULTICAST_DELEGATE_OneParam(FOnBenchValue, int32);

void NativeBroadcastToListeners(benchmark::State& State)
{
	FOnBenchValue OnValue;
	TArray<UBenchListener*> Listeners;
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		Listeners.Add(NewObject<UBenchListener>());
		OnValue.AddUObject(Listeners.Last(), &UBenchListener::HandleValue);
	}
	for (auto _ : State)
	{
		OnValue.Broadcast(1);
	}
	benchmark::DoNotOptimize(Listeners[0]->Sum);
	State.SetItemsProcessed(State.iterations() * State.range(0));
	for (UBenchListener* Listener : Listeners)
	{
		Listener->MarkPendingKill();
	}
	CollectGarbage();
}
BENCHMARK(NativeBroadcastToListeners)->Arg(1000);
} // namespace

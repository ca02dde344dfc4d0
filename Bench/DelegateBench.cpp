#include "CoreUObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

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

template <typename ContainerType> void FreeObjects(const ContainerType& Objects)
{
	for (UObject* Object : Objects)
	{
		Object->MarkPendingKill();
	}
	CollectGarbage();
}

// What a process that has run other work leaves behind: free heap blocks scattered among live ones, and free
// object slots handed out again in no particular order. Whatever is allocated next lands in those holes.
class FWornProcess
{
public:
	explicit FWornProcess(bool bWorn)
	{
		if (!bWorn)
		{
			return;
		}
		std::mt19937 Random(16);
		std::uniform_int_distribution<size_t> BlockSize(16, 320);
		std::vector<UObject*> Objects;
		for (int32 Index = 0; Index < 400000; ++Index)
		{
			Blocks.push_back(std::make_unique<char[]>(BlockSize(Random)));
			if (Index % 4 == 0)
			{
				Objects.push_back(NewObject<UBenchListener>());
			}
		}
		std::shuffle(Blocks.begin(), Blocks.end(), Random);
		Blocks.resize(Blocks.size() / 2);
		std::shuffle(Objects.begin(), Objects.end(), Random);
		const auto Half = Objects.begin() + static_cast<std::ptrdiff_t>(Objects.size() / 2);
		Survivors.assign(Half, Objects.end());
		Objects.erase(Half, Objects.end());
		FreeObjects(Objects);
	}
	~FWornProcess() { FreeObjects(Survivors); }
	FWornProcess(const FWornProcess&) = delete;
	FWornProcess& operator=(const FWornProcess&) = delete;

private:
	std::vector<std::unique_ptr<char[]>> Blocks;
	std::vector<UObject*> Survivors;
};

// The listeners of one benchmark, made after the process state it asks for and freed with it.
class FBenchListeners
{
public:
	explicit FBenchListeners(const benchmark::State& State) : Process(State.range(1) != 0)
	{
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			Listeners.Add(NewObject<UBenchListener>());
		}
	}
	~FBenchListeners() { FreeObjects(Listeners); }
	FBenchListeners(const FBenchListeners&) = delete;
	FBenchListeners& operator=(const FBenchListeners&) = delete;

	const TArray<UBenchListener*>& Get() const { return Listeners; }
	int64 SumOfFirst() const { return Listeners[0]->Sum; }

private:
	FWornProcess Process;
	TArray<UBenchListener*> Listeners;
};

void NativeBroadcastToListeners(benchmark::State& State)
{
	const FBenchListeners Listeners(State);
	FOnBenchValue OnValue;
	for (UBenchListener* Listener : Listeners.Get())
	{
		OnValue.AddUObject(Listener, &UBenchListener::HandleValue);
	}
	for (auto _ : State)
	{
		OnValue.Broadcast(1);
	}
	benchmark::DoNotOptimize(Listeners.SumOfFirst());
	State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The baseline: a plain list of calls, with no weak binding and no re-entrancy rules.
void FunctionListToListeners(benchmark::State& State)
{
	const FBenchListeners Listeners(State);
	std::vector<std::function<void(int32)>> Calls;
	for (UBenchListener* Listener : Listeners.Get())
	{
		Calls.emplace_back([Listener](int32 Value) { Listener->HandleValue(Value); });
	}
	for (auto _ : State)
	{
		for (const std::function<void(int32)>& Call : Calls)
		{
			Call(1);
		}
	}
	benchmark::DoNotOptimize(Listeners.SumOfFirst());
	State.SetItemsProcessed(State.iterations() * State.range(0));
}

void ListenerArguments(benchmark::internal::Benchmark* Benchmark)
{
	Benchmark->ArgNames({"listeners", "worn"})->Args({1000, 0})->Args({1000, 1});
}
BENCHMARK(NativeBroadcastToListeners)->Apply(ListenerArguments);
BENCHMARK(FunctionListToListeners)->Apply(ListenerArguments);
} // namespace

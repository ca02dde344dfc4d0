/*
 * Times parsing ini text into an FConfigFile and writing it back out, over growing sizes of one
 * generated section, to fit how the cost scales.
 */
#include "Misc/ConfigFile.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
// A section of distinct keys and one long array, as a large user settings file holds them.
FString MakeSection(int64 Keys)
{
	std::string Text = "[/Script/KRAGame.Settings]\n";
	for (int64 Index = 0; Index < Keys; ++Index)
	{
		Text += "Key" + std::to_string(Index) + "=Value" + std::to_string(Index) + "\n";
		Text += "+Items=Item" + std::to_string(Index) + "\n";
	}
	return FString(std::move(Text));
}

void ReadIniSection(benchmark::State& State)
{
	const FString Text = MakeSection(State.range(0));
	for (auto _ : State)
	{
		// Made anew each pass, so no parse meets entries left by the last; its destruction is
		// timed too.
		FConfigFile File;
		benchmark::DoNotOptimize(File.ParseText(Text));
	}
	State.SetComplexityN(State.range(0));
}
// Sizes are both ends and the powers of 8 between them: 1000, 4096, 32768, 64000.
BENCHMARK(ReadIniSection)->RangeMultiplier(8)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);

void WriteIniSection(benchmark::State& State)
{
	FConfigFile File;
	// Filled before the loop, so parsing stays untimed.
	File.ParseText(MakeSection(State.range(0)));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(File.ToText());
	}
	State.SetComplexityN(State.range(0));
}
BENCHMARK(WriteIniSection)->RangeMultiplier(8)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);
} // namespace

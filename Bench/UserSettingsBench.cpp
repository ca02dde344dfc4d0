#include "Engine/GameEngine.h"
#include "Framework/KRAGGameUserSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
// The game's settings in a saved-data directory of their own, with an engine to hold the frame-rate limit.
class FUserSettingsBench
{
public:
	FUserSettingsBench() : Directory(std::filesystem::temp_directory_path() / "KRABenchUserSettings")
	{
		FPaths::SetProjectSavedDir(FString(Directory.string()));
		GEngine = NewObject<UGameEngine>();
		Settings = NewObject<UKRAGGameUserSettings>();
		Settings->LoadSettings();
		Settings->ApplySettings(false);
	}
	~FUserSettingsBench()
	{
		GEngine = nullptr;
		GConfig->UnloadFile(GGameUserSettingsIni);
		std::filesystem::remove_all(Directory);
		FPaths::SetProjectSavedDir(FString());
	}

	std::filesystem::path Directory;
	UKRAGGameUserSettings* Settings = nullptr;
};

// Apply on the settings screen: the groups copied, the volumes pushed and the file written, a changed value each
// time so that the write is never skipped.
void UserSettingsApplyAndWrite(benchmark::State& State)
{
	FUserSettingsBench Bench;
	bool bLoud = false;
	for (auto _ : State)
	{
		bLoud = !bLoud;
		Bench.Settings->LiveSettings.Audio.MasterVolume = bLoud ? 1.0f : 0.5f;
		benchmark::DoNotOptimize(Bench.Settings->ApplySettings(false));
	}
}
BENCHMARK(UserSettingsApplyAndWrite)->Unit(benchmark::kMicrosecond);

// The read at start: the file from disk, parsed, and the record taken from it.
void UserSettingsRead(benchmark::State& State)
{
	FUserSettingsBench Bench;
	for (auto _ : State)
	{
		Bench.Settings->LoadSettings(true);
		benchmark::DoNotOptimize(Bench.Settings->LiveSettings);
	}
}
BENCHMARK(UserSettingsRead)->Unit(benchmark::kMicrosecond);
} // namespace

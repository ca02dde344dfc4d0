/*
 * Times a run save going out to a slot file and coming back as a new object. The save is filled
 * once, before the timing, with two guns and twenty discovered gun names. Each iteration then
 * writes it, loads it again and discards the loaded copy.
 */
#include "Framework/KRAGSaveGame.h"
#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
FGunComponentSaveData MakeGun(const TCHAR* Name)
{
	FGunComponentSaveData Gun;
	Gun.GunName = Name;
	Gun.MaxAmmo = 120;
	Gun.LoadedAmmo = 12;
	Gun.BulletTypes = {TEXT("Class /Game/Guns/BP_Bullet.BP_Bullet_C"),
	                   TEXT("Class /Game/Guns/BP_ExplosiveBullet.BP_ExplosiveBullet_C")};
	Gun.ModifierTypes = {TEXT("Class /Game/Guns/Modifiers/BP_GoldenGun.BP_GoldenGun_C")};
	return Gun;
}

// A run save written to a real file and read back, as Save and Quit and then Continue do.
void RunSaveRoundTrip(benchmark::State& State)
{
	const std::filesystem::path Directory = std::filesystem::temp_directory_path() / "KRABenchSaved";
	// Set before the first write, so that the slot file lands in the temporary folder removed at
	// the end.
	FPaths::SetProjectSavedDir(FString(Directory.string()));
	UKRAGSaveGame* Save = NewObject<UKRAGSaveGame>();
	Save->FloorNumber = 7;
	Save->FirstGun = MakeGun(TEXT("Rare Peashooter"));
	Save->SecondGun = MakeGun(TEXT("Epic Blaster"));
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Save->DiscoveredGunNames.Add(FString::Printf("Gun %d", Index));
	}
	for (auto _ : State)
	{
		UGameplayStatics::SaveGameToSlot(Save, TEXT("SaveFile"), 0);
		USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("SaveFile"), 0);
		benchmark::DoNotOptimize(Loaded);
		// Discarded within the timed loop, so loaded saves do not pile up and the collection
		// counts in the measured time.
		Loaded->MarkPendingKill();
		CollectGarbage();
	}
	std::filesystem::remove_all(Directory);
	FPaths::SetProjectSavedDir(FString());
}
BENCHMARK(RunSaveRoundTrip)->Unit(benchmark::kMicrosecond);
} // namespace

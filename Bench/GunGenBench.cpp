#include "Blueprints/BP_KRAGGameMode.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/RandomUtils.h"
#include "Guns/BP_HandSetGun.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunComponent.h"
#include "Guns/GunComponentSaveData.h"
#include "Guns/GunGenManagerComponent.h"

#include <benchmark/benchmark.h>

namespace
{
// A floor of the project's game mode, booted as the program boots it, with guns to generate into.
class FGunFloor
{
public:
	FGunFloor()
	{
		FGameEngineSettings Settings;
		Settings.GameInstanceClass = UKRAGGameInstance::StaticClass();
		Settings.GameModeClass = ABP_KRAGGameMode::StaticClass();
		Settings.DefaultMap = TEXT("/Game/Levels/Floor");
		Engine = NewObject<UGameEngine>();
		GEngine = Engine;
		bStarted = Engine->Start(Settings);
		URandomUtils::GetNamedStream(TEXT("GunGeneration")).Initialize(1);
	}
	~FGunFloor()
	{
		Engine->Shutdown();
		Engine->MarkPendingKill();
		GEngine = nullptr;
		CollectGarbage();
	}
	FGunFloor(const FGunFloor&) = delete;
	FGunFloor& operator=(const FGunFloor&) = delete;

	bool IsReady() const { return bStarted; }
	UGunGenManagerComponent* GetGunGen() const
	{
		return Engine->GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetGunGenManager();
	}
	UGunComponent* SpawnGun() const
	{
		return Engine->GetWorld()->SpawnActor<ABP_HandSetGun>(ABP_HandSetGun::StaticClass())->GetGun();
	}
	// A gun of the always-modified archetype.
	UGunComponent* SpawnModifiedGun() const
	{
		UGunComponent* Gun = SpawnGun();
		Gun->SetGunArchetype(GetGunGen()->GunArchetypesAsset->GunArchetypes.Last(), false);
		return Gun;
	}
	// The modifiers a generation or copy lets go are freed with the frame, out of the measured time.
	void CollectNowAndThen(benchmark::State& State)
	{
		if (++Iterations % 1024 == 0)
		{
			State.PauseTiming();
			CollectGarbage();
			State.ResumeTiming();
		}
	}

private:
	UGameEngine* Engine = nullptr;
	bool bStarted = false;
	int64 Iterations = 0;
};

// One generation of an always-modified archetype on the first floor: points, modifiers, bullet, stats, model,
// materials and name.
void GunGenerate(benchmark::State& State)
{
	FGunFloor Floor;
	if (!Floor.IsReady())
	{
		State.SkipWithError("the floor did not load");
		return;
	}
	const FGunArchetype& HandCannon = Floor.GetGunGen()->GunArchetypesAsset->GunArchetypes.Last();
	UGunComponent* Gun = Floor.SpawnGun();
	for (auto _ : State)
	{
		Gun->SetGunArchetype(HandCannon, false);
		benchmark::DoNotOptimize(Gun->GetGunName().Len());
		Floor.CollectNowAndThen(State);
	}
}
BENCHMARK(GunGenerate)->Unit(benchmark::kMicrosecond);

// One copy of a generated, modified gun into another gun, as a gun pickup does.
void GunCopy(benchmark::State& State)
{
	FGunFloor Floor;
	if (!Floor.IsReady())
	{
		State.SkipWithError("the floor did not load");
		return;
	}
	UGunComponent* Source = Floor.SpawnModifiedGun();
	UGunComponent* Target = Floor.SpawnGun();
	for (auto _ : State)
	{
		Target->CopyGunFrom(Source);
		benchmark::DoNotOptimize(Target->DamageMultiplier);
		Floor.CollectNowAndThen(State);
	}
}
BENCHMARK(GunCopy)->Unit(benchmark::kMicrosecond);

// A generated, modified gun reduced to its record and rebuilt from it in another gun, as each floor change does
// for both of the player's guns.
void GunRecordRoundTrip(benchmark::State& State)
{
	FGunFloor Floor;
	if (!Floor.IsReady())
	{
		State.SkipWithError("the floor did not load");
		return;
	}
	UGunComponent* Source = Floor.SpawnModifiedGun();
	if (Source->GetModifiers().IsEmpty())
	{
		State.SkipWithError("the gun carries no modifier");
		return;
	}
	UGunComponent* Target = Floor.SpawnGun();
	for (auto _ : State)
	{
		const FGunComponentSaveData Record(Source);
		Target->LoadSaveData(Record);
		benchmark::DoNotOptimize(Target->DamageMultiplier);
		Floor.CollectNowAndThen(State);
	}
}
BENCHMARK(GunRecordRoundTrip)->Unit(benchmark::kMicrosecond);
} // namespace

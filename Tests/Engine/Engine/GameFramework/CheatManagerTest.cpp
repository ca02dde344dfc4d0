/*
 * Checks when a player controller creates its cheat manager and which class it uses. Each case may
 * set a game mode, spawns a controller with a given cheat class, optionally enables cheats by
 * hand, and then looks at the manager that results. The controller is spawned in two stages
 * because its cheat class must be in place before spawning finishes.
 */
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class UTestCheatManager : public UCheatManager
{
	DECLARE_CLASS_BODY(UTestCheatManager, UCheatManager)

public:
	// Passes on the initializer of the object under construction. It is dereferenced unchecked, so
	// one must be current when this constructor runs.
	UTestCheatManager() : UTestCheatManager(*FObjectInitializer::GetCurrent()) {}
	explicit UTestCheatManager(const FObjectInitializer& Initializer) : Super(Initializer) {}

	// Counts calls without calling Super, so that a repeated initialisation shows up as a number
	// above 1.
	void InitCheatManager() override { ++NumInits; }

	int32 NumInits = 0;
};

class ANoCheatsGameMode : public AGameModeBase
{
	DECLARE_CLASS_BODY(ANoCheatsGameMode, AGameModeBase)

public:
	ANoCheatsGameMode() : ANoCheatsGameMode(*FObjectInitializer::GetCurrent()) {}
	explicit ANoCheatsGameMode(const FObjectInitializer& Initializer) : Super(Initializer) {}

	bool AllowCheats(APlayerController*) override { return false; }
};

IMPLEMENT_CLASS(UTestCheatManager, "/Script/EngineTests")
IMPLEMENT_CLASS(ANoCheatsGameMode, "/Script/EngineTests")

namespace
{
// Classes are held as getter functions, so StaticClass is called when a test runs and not when the
// table is built. A null getter means no game mode, no cheat class or no manager expected.
struct FCheatCase
{
	const char* Name;
	UClass* (*GameModeClass)();
	UClass* (*CheatClass)();
	bool bEnableCheats;
	UClass* (*Expected)();
};

class CheatManagerTest : public ::testing::TestWithParam<FCheatCase>
{
protected:
	FTestWorld TestWorld{TEXT("/Game/Tests/CheatManagerTest")};
};

TEST_P(CheatManagerTest, ControllerMakesItsCheatManagerWhenCheatsAreAllowedOrEnabled)
{
	const FCheatCase& Case = GetParam();
	UWorld* World = TestWorld.World;
	if (Case.GameModeClass)
	{
		World->SetGameMode(World->SpawnActor<AGameModeBase>(Case.GameModeClass()));
	}
	APlayerController* Controller =
	    World->SpawnActorDeferred<APlayerController>(APlayerController::StaticClass(), FTransform::Identity);
	Controller->CheatClass = Case.CheatClass ? Case.CheatClass() : nullptr;
	Controller->FinishSpawning(FTransform::Identity);
	if (Case.bEnableCheats)
	{
		Controller->EnableCheats();
		// The second call must keep the existing manager. The count of 1 checked below would fail
		// if it were initialised again.
		Controller->EnableCheats();
	}

	UCheatManager* CheatManager = Controller->CheatManager.Get();
	if (!Case.Expected)
	{
		EXPECT_EQ(CheatManager, nullptr);
		return;
	}
	ASSERT_NE(CheatManager, nullptr);
	EXPECT_EQ(CheatManager->GetClass(), Case.Expected());
	EXPECT_EQ(CheatManager->GetOuterAPlayerController(), Controller);
	// The cast gives null for the engine's own class, which has no counter to check.
	if (UTestCheatManager* TestCheats = Cast<UTestCheatManager>(CheatManager))
	{
		EXPECT_EQ(TestCheats->NumInits, 1);
	}
}

// The two cases with ANoCheatsGameMode differ only in bEnableCheats: refused gives no manager,
// enabled by hand gives one. In the last case even enabling creates nothing, as there is no class
// to create.
INSTANTIATE_TEST_SUITE_P(
    Cheats, CheatManagerTest,
    ::testing::Values(FCheatCase{"AllowedByTheGameMode", &AGameModeBase::StaticClass, &UTestCheatManager::StaticClass,
                                 false, &UTestCheatManager::StaticClass},
                      FCheatCase{"EngineClassByDefault", &AGameModeBase::StaticClass, &UCheatManager::StaticClass,
                                 false, &UCheatManager::StaticClass},
                      FCheatCase{"RefusedByTheGameMode", &ANoCheatsGameMode::StaticClass,
                                 &UTestCheatManager::StaticClass, false, nullptr},
                      FCheatCase{"EnabledDespiteTheGameMode", &ANoCheatsGameMode::StaticClass,
                                 &UTestCheatManager::StaticClass, true, &UTestCheatManager::StaticClass},
                      FCheatCase{"NoGameModeNoCheats", nullptr, &UTestCheatManager::StaticClass, false, nullptr},
                      FCheatCase{"NoClassNoCheats", &AGameModeBase::StaticClass, nullptr, true, nullptr}),
    [](const ::testing::TestParamInfo<FCheatCase>& Info) { return std::string(Info.param.Name); });
} // namespace

/*
 * Checks what the game module sets up when the process starts: its registration as the primary
 * module, its console variables, its fixed names and its reflected types. The tests read
 * process-wide registries and build no world. One of them changes console variables and therefore
 * holds guards on them, since the others expect the defaults.
 */
#include "KRAGame.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "Support/ScopedConsoleVariable.h"
#include "UObject/Class.h"
#include "UObject/ReflectedTypes.h"

#include <gtest/gtest.h>

TEST(ModuleStartupTest, RegistersAsPrimaryGameModuleAndNamesTheProject)
{
	FModuleManager& Modules = FModuleManager::Get();
	EXPECT_EQ(Modules.GetPrimaryGameModuleName(), FName(TEXT("KRAGame")));
	EXPECT_STREQ(FApp::GetProjectName(), "KRAGame");
	IModuleInterface* Module = Modules.LoadModule(TEXT("KRAGame"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
}

struct FConsoleVariableCase
{
	const TCHAR* Name;
	const TCHAR* Default;
	const TCHAR* Help;
};

class ConsoleVariableTest : public ::testing::TestWithParam<FConsoleVariableCase>
{
};

TEST_P(ConsoleVariableTest, IsRegisteredWithDefaultAndHelp)
{
	const FConsoleVariableCase& Case = GetParam();
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Case.Name);
	ASSERT_NE(Variable, nullptr);
	// The value is compared as text, so a bool variable has to report the word false and not 0.
	EXPECT_EQ(Variable->GetString(), FString(Case.Default));
	EXPECT_STREQ(Variable->GetHelp(), Case.Help);
}

INSTANTIATE_TEST_SUITE_P(
    GameVariables, ConsoleVariableTest,
    ::testing::Values(FConsoleVariableCase{TEXT("ggs.NumPointsToDeduct"), TEXT("5"),
                                           TEXT("Number of points to deduct from gun templates.")},
                      FConsoleVariableCase{TEXT("krag.PauseFocusLostPIE"), TEXT("false"),
                                           TEXT("Causes game to pause on Focus Lost even in the editor")},
                      FConsoleVariableCase{
                          TEXT("krag.SpawnerFailureLimit"), TEXT("15"),
                          TEXT("How many failures before a spawner gives up on spawning more enemies")}));

TEST(ModuleStartupTest, ConsoleChangesAreSeenAtTheNextRead)
{
	// A value left changed would make the default checks fail if they ran later in the same
	// process. The guards are declared before the first change and last until the end of the test.
	const FScopedConsoleVariable PointsGuard(KRAGame::CVarNumPointsToDeduct.AsVariable());
	const FScopedConsoleVariable PauseGuard(KRAGame::CVarPauseFocusLostPIE.AsVariable());
	const FScopedConsoleVariable LimitGuard(KRAGame::CVarSpawnerFailureLimit.AsVariable());
	EXPECT_EQ(KRAGame::CVarNumPointsToDeduct.GetValueOnGameThread(), 5);
	// The variables are changed by typed console input and, for the last one, by a direct Set with
	// text. Either way the typed variable must give the new value at once, and the 1 typed for the
	// bool must read as true.
	ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("ggs.NumPointsToDeduct 9")));
	EXPECT_EQ(KRAGame::CVarNumPointsToDeduct.GetValueOnGameThread(), 9);
	IConsoleManager::Get().ProcessUserConsoleInput(TEXT("krag.PauseFocusLostPIE 1"));
	EXPECT_TRUE(KRAGame::CVarPauseFocusLostPIE.GetValueOnGameThread());
	IConsoleManager::Get().FindConsoleVariable(TEXT("krag.SpawnerFailureLimit"))->Set(TEXT("3"));
	EXPECT_EQ(KRAGame::CVarSpawnerFailureLimit.GetValueOnGameThread(), 3);
}

TEST(ModuleStartupTest, ProcessStaticsHoldTheirNames)
{
	EXPECT_EQ(KRAGame::SaveFileSlotName, FString("SaveFile"));
	EXPECT_EQ(KRAGame::HighScoresSlotName, FString("HighScores"));
	EXPECT_EQ(KRAGame::DamageableComponentTag.ToString(), FString("Damagable"));
	EXPECT_EQ(KRAGame::SizeOriginSocketName.ToString(), FString("SizeOrigin"));
	// The streams are compared by name, since code that asks for a stream under another name would
	// not share its seed; the seed of gun generation, for one, is set through such a name.
	const TArray<FName> Streams = {KRAGame::GunGenerationStreamName, KRAGame::EnemySpawningStreamName,
	                               KRAGame::EnemyAttackingStreamName, KRAGame::ProcGenStreamName};
	EXPECT_EQ(Streams,
	          (TArray<FName>{TEXT("GunGeneration"), TEXT("EnemySpawning"), TEXT("EnemyAttacking"), TEXT("ProcGen")}));
}

TEST(ModuleStartupTest, TypesRegisterUnderTheModulePackage)
{
	const UClass* RandomUtils = UClass::FindByPath(TEXT("/Script/KRAGame.RandomUtils"));
	ASSERT_NE(RandomUtils, nullptr);
	EXPECT_NE(UClass::FindByPath(TEXT("/Script/KRAGame.RandomPropertyUtils")), nullptr);
	TArray<FString> StructNames;
	// Only the wanted names are looked up in the collected list, so further structs in the package
	// do not break the test.
	for (const FReflectedType& Type : FReflectedTypeRegistry::Get().GetStructs(TEXT("/Script/KRAGame")))
	{
		StructNames.Add(Type.Name);
	}
	for (const TCHAR* Expected :
	     {TEXT("DeviatedIntCurve"), TEXT("DeviatedFloatCurve"), TEXT("RandomPropertyInt"), TEXT("RandomPropertyFloat")})
	{
		// The name is added to the message because all four checks share this line.
		EXPECT_TRUE(StructNames.Contains(Expected)) << Expected;
	}
}

/*
 * Checks how key mappings are read from config text, and then that the project's own input file is
 * complete and free of conflicts. Small texts go through Load, which adds the section header,
 * while the project tests read the real file in SetUp. All of them work on the one settings object
 * from GetInputSettings, so each test clears it when done.
 */
#include "Input/InputSettings.h"
#include "Misc/ConfigFile.h"

#include <gtest/gtest.h>

namespace
{
class InputSettingsTest : public ::testing::Test
{
protected:
	// Loading replaces earlier mappings, so an empty config leaves none behind for the next test.
	void TearDown() override { Settings->LoadConfig(FConfigFile()); }

	// Returns false when an entry was not understood. Text that cannot be parsed fails the test
	// but does not stop the load.
	bool Load(const FString& Lines)
	{
		FConfigFile Config;
		EXPECT_TRUE(Config.ParseText(FString(TEXT("[/Script/Engine.InputSettings]\n")) + Lines));
		return Settings->LoadConfig(Config);
	}

	UInputSettings* Settings = UInputSettings::GetInputSettings();
};

struct FMappingCase
{
	const char* Name;
	const char* Line;
	bool bUnderstood;
	int32 NumActions;
	int32 NumAxes;
};

// InputSettingsTest takes no parameter, so the parameter interface is added beside it here.
class InputMappingEntryTest : public InputSettingsTest, public ::testing::WithParamInterface<FMappingCase>
{
};

TEST_P(InputMappingEntryTest, EntryIsTakenOnlyWhenItNamesAnActionOrAxisAndAKnownKey)
{
	const FMappingCase& Case = GetParam();
	EXPECT_EQ(Load(FString(Case.Line) + TEXT("\n")), Case.bUnderstood);
	EXPECT_EQ(Settings->GetActionMappings().Num(), Case.NumActions);
	EXPECT_EQ(Settings->GetAxisMappings().Num(), Case.NumAxes);
}

// A rejected entry adds nothing to either list. An unreadable scale therefore drops the whole
// axis, unlike a missing one, which counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, InputMappingEntryTest,
    ::testing::Values(
        FMappingCase{"Action", "+ActionMappings=(ActionName=\"Jump\",bShift=False,Key=SpaceBar)", true, 1, 0},
        FMappingCase{"Axis", "+AxisMappings=(AxisName=\"MoveForward\",Scale=-1.000000,Key=S)", true, 0, 1},
        FMappingCase{"UnknownKey", "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBarr)", false, 0, 0},
        FMappingCase{"NoKey", "+ActionMappings=(ActionName=\"Jump\")", false, 0, 0},
        FMappingCase{"EmptyName", "+ActionMappings=(ActionName=\"\",Key=SpaceBar)", false, 0, 0},
        FMappingCase{"AxisFieldOnAnAction", "+ActionMappings=(AxisName=\"Jump\",Key=SpaceBar)", false, 0, 0},
        FMappingCase{"NotAStruct", "+AxisMappings=MoveForward", false, 0, 0},
        FMappingCase{"UnreadableScale", "+AxisMappings=(AxisName=\"Turn\",Scale=fast,Key=MouseX)", false, 0, 0}),
    [](const ::testing::TestParamInfo<FMappingCase>& Info) { return std::string(Info.param.Name); });

TEST_F(InputSettingsTest, AxisWithoutAScaleHasScaleOneAndLoadingReplacesEarlierMappings)
{
	// Fire is listed twice with the same key, and is expected to be kept once.
	ASSERT_TRUE(Load(TEXT("+AxisMappings=(AxisName=\"Turn\",Key=MouseX)\n"
	                      "+ActionMappings=(ActionName=\"Fire\",Key=LeftMouseButton)\n"
	                      "+ActionMappings=(ActionName=\"Fire\",Key=LeftMouseButton)\n")));
	ASSERT_EQ(Settings->GetAxisMappings().Num(), 1);
	EXPECT_FLOAT_EQ(Settings->GetAxisMappings()[0].Scale, 1.0f);
	EXPECT_EQ(Settings->GetActionMappings().Num(), 1);

	// This text has no axis lines, so Turn must disappear as well as Fire.
	ASSERT_TRUE(Load(TEXT("+ActionMappings=(ActionName=\"Reload\",Key=R)\n")));
	EXPECT_TRUE(Settings->GetAxisMappings().IsEmpty());
	ASSERT_EQ(Settings->GetActionMappings().Num(), 1);
	EXPECT_EQ(Settings->GetActionMappings()[0].ActionName, FName(TEXT("Reload")));
	EXPECT_EQ(Settings->GetActionMappings()[0].Key, EKeys::R);
}

class ProjectInputConfigTest : public InputSettingsTest
{
protected:
	void SetUp() override
	{
		FConfigFile Config;
		// The project directory comes from a macro that the build has to define. If the file
		// cannot be read, the assertion keeps the test body from running.
		ASSERT_TRUE(Config.Read(FString(KRA_PROJECT_DIR) + TEXT("/Config/DefaultInput.ini")));
		ASSERT_TRUE(Settings->LoadConfig(Config));
	}
};

TEST_F(ProjectInputConfigTest, EveryActionAndAxisTheGameBindsHasAKey)
{
	// These names are kept by hand, so an action newly bound by the game is covered only once it
	// is added here.
	for (const TCHAR* Action :
	     {"Jump", "Slide", "Fire", "Reload", "WepSwitch", "WepSelect1", "WepSelect2", "Interact", "Pause"})
	{
		TArray<FInputActionKeyMapping> Mappings;
		Settings->GetActionMappingByName(Action, Mappings);
		EXPECT_FALSE(Mappings.IsEmpty()) << Action;
	}
	for (const TCHAR* Axis : {"MoveForward", "MoveRight", "Turn", "TurnRate", "LookUp", "LookUpRate"})
	{
		TArray<FInputAxisKeyMapping> Mappings;
		Settings->GetAxisMappingByName(Axis, Mappings);
		EXPECT_FALSE(Mappings.IsEmpty()) << Axis;
	}
}

TEST_F(ProjectInputConfigTest, NoKeyRaisesTwoActionsAndTheMouseLooks)
{
	const TArray<FInputActionKeyMapping>& Actions = Settings->GetActionMappings();
	for (int32 First = 0; First < Actions.Num(); ++First)
	{
		// Starting after First visits each pair once: three mappings give (0,1), (0,2) and (1,2).
		// A key may repeat under the same action name. Modifiers are not compared, so two actions
		// that differ only in those would still fail.
		for (int32 Second = First + 1; Second < Actions.Num(); ++Second)
		{
			EXPECT_FALSE(Actions[First].Key == Actions[Second].Key &&
			             Actions[First].ActionName != Actions[Second].ActionName)
			    << *Actions[First].Key.ToString();
		}
	}
	TArray<FInputAxisKeyMapping> Turn;
	Settings->GetAxisMappingByName(TEXT("Turn"), Turn);
	TArray<FInputAxisKeyMapping> LookUp;
	Settings->GetAxisMappingByName(TEXT("LookUp"), LookUp);
	// The lists are indexed below, so an empty one has to stop the test here. Only the first
	// mapping is looked at, which means the mouse has to come before any other key for these axes.
	ASSERT_FALSE(Turn.IsEmpty());
	ASSERT_FALSE(LookUp.IsEmpty());
	EXPECT_EQ(Turn[0].Key, EKeys::MouseX);
	EXPECT_EQ(LookUp[0].Key, EKeys::MouseY);
}
} // namespace

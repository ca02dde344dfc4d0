/*
 * Starts the engine loop inside the test process and checks its frame limit, its switches, its
 * report of loaded levels and the settings it keeps between runs. The tests that start a loop
 * capture standard output from before PreInit until after Exit, then set the project directory,
 * the saved directory and the command line back to empty, since these are shared by the whole
 * process. Their assertions come after that cleanup, because a failing ASSERT leaves the test at
 * once and would skip it.
 */
#include "EngineLoop.h"

#include "Camera/CameraComponent.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Framework/KRAGGameUserSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"

#include "HAL/IConsoleManager.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "Support/TemporarySavedDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

TEST(EngineLoopTest, MaxSecondsBecomesAFrameCountThatNeverOverflows)
{
	constexpr float Step = 1.0f / 60.0f;
	constexpr uint64 Largest = std::numeric_limits<uint64>::max();
	// An expected 0 means no limit, which is also the answer for negative and NaN input. Other
	// times round to the nearest whole frame but never below one: 0.001 s is 0.06 frames and gives
	// 1. The last three cases exceed the counter: 1.0e18 s at 60 frames per second is 6e19 frames,
	// while uint64 ends near 1.8e19. Converting such a float directly is undefined in C++, so the
	// result has to be clamped.
	const struct
	{
		const char* Name;
		float MaxSeconds;
		uint64 Expected;
	} Cases[] = {
	    {"NoLimit", 0.0f, 0},
	    {"Negative", -2.0f, 0},
	    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
	    {"TwoSeconds", 2.0f, 120},
	    {"RoundsDown", 1.4f * Step, 1},
	    {"RoundsUp", 2.6f * Step, 3},
	    {"HalfAFrame", 0.5f * Step, 1},
	    {"FarBelowAFrame", 0.001f, 1},
	    {"PastTheCounter", 1.0e18f, Largest},
	    {"LargestFloat", std::numeric_limits<float>::max(), Largest},
	    {"Infinite", std::numeric_limits<float>::infinity(), Largest},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FEngineLoop::GetFrameLimit(Case.MaxSeconds, Step), Case.Expected);
	}
}

TEST(EngineLoopTest, ReadsEachSwitchFromItsOwnArgument)
{
	// Both variables must exist before the loop runs the commands that set them.
	TAutoConsoleVariable<FString> Label(TEXT("Test.Launch.Label"), FString(), TEXT(""));
	TAutoConsoleVariable<int32> Count(TEXT("Test.Launch.Count"), 0, TEXT(""));
	const FTemporarySavedDirectory Directory("EngineLoopSwitches");
	// The space and the quote in the name check that the switch takes its value literally.
	const std::string SavedDir = (Directory.GetPath() / "Saved \"here").string();
	FPaths::SetProjectDir(TEXT(KRA_PROJECT_DIR));

	// A quote that never closes, in a switch and inside the commands, takes nothing after it along. The time limit
	// comes first, so that a slip cannot make the loop run on.
	FEngineLoop Loop;
	testing::internal::CaptureStdout();
	const bool bStarted =
	    Loop.PreInit({TEXT("-MaxSeconds=0.001"), FString(TEXT("-SavedDir=")) + FString(SavedDir), TEXT("-FixedFPS=30"),
	                  TEXT("-ExecCmds=Test.Launch.Label \"open, Test.Launch.Count 2")});
	// Run is only entered after a successful PreInit, but Exit follows in either case.
	const int32 ExitCode = bStarted ? Loop.Run() : 1;
	Loop.Exit();
	const std::string Output = testing::internal::GetCapturedStdout();
	// Read before the reset below clears it.
	const FString UsedSavedDir = FPaths::ProjectSavedDir();
	FPaths::SetProjectDir(FString());
	FPaths::SetProjectSavedDir(FString());
	FCommandLine::Set({});

	ASSERT_TRUE(bStarted) << Output;
	EXPECT_EQ(ExitCode, 0);
	EXPECT_EQ(UsedSavedDir.ToStdString(), SavedDir + "/");
	// The comma still separates the two commands although the first one's quote stays open, so
	// Count gets its 2.
	EXPECT_EQ(Count.GetValueOnGameThread(), 2);
	EXPECT_NE(Output.find("Command Test.Launch.Count 2\n"), std::string::npos) << Output;
	// Below one frame of 1/30 s still runs one.
	EXPECT_NE(Output.find("Ran 1 frames (0.03 s)"), std::string::npos) << Output;
}

TEST(EngineLoopTest, ReportsEachLevelWithItsPlayersControllerAndPawn)
{
	const FTemporarySavedDirectory Directory("EngineLoopLevelReport");
	FPaths::SetProjectDir(TEXT(KRA_PROJECT_DIR));
	FEngineLoop Loop;
	testing::internal::CaptureStdout();
	const bool bStarted =
	    Loop.PreInit({TEXT("-MaxSeconds=0.05"), FString(TEXT("-SavedDir=")) + FString(Directory.GetPath().string())});
	if (bStarted)
	{
		Loop.Run();
	}
	Loop.Exit();
	const std::string Output = testing::internal::GetCapturedStdout();
	FPaths::SetProjectDir(FString());
	FPaths::SetProjectSavedDir(FString());
	FCommandLine::Set({});

	ASSERT_TRUE(bStarted) << Output;
	EXPECT_NE(Output.find("Level loaded: /Game/Levels/Floor, game mode BP_KRAGGameMode_C, player "
	                      "KRAGPlayerController with pawn BP_KRAGCharacter_C, floor 0\n"),
	          std::string::npos)
	    << Output;
	// The floor's first rooms, one shown per frame, each behind one of the starter room's two exits.
	int32 RoomsShown = 0;
	// Searching on from At + 1 finds the next occurrence, so each report is counted once.
	for (size_t At = Output.find("Level streamed in: /Game/Levels/Rooms/"); At != std::string::npos;
	     At = Output.find("Level streamed in: /Game/Levels/Rooms/", At + 1))
	{
		// If the last line lacks a newline, the length becomes larger than what is left and substr
		// stops at the end of the text.
		const std::string Line = Output.substr(At, Output.find('\n', At) - At);
		EXPECT_NE(Line.find(", joined to a door of BP_ProcGenStarterRoom_C"), std::string::npos) << Line;
		++RoomsShown;
	}
	EXPECT_EQ(RoomsShown, 2) << Output;
}

TEST(EngineLoopTest, UserSettingsSurviveARestartThroughTheSavedDirectory)
{
	const FTemporarySavedDirectory Directory("EngineLoopUserSettings");
	FPaths::SetProjectDir(TEXT(KRA_PROJECT_DIR));
	const TArray<FString> Arguments = {TEXT("-MaxSeconds=0.05"),
	                                   FString(TEXT("-SavedDir=")) + FString(Directory.GetPath().string())};
	testing::internal::CaptureStdout();
	// Stays false when PreInit fails or there is no settings object, so one assertion below covers
	// both.
	bool bApplied = false;
	{
		// The scope destroys the first loop before the second is created, as a restart would.
		FEngineLoop Loop;
		if (Loop.PreInit(Arguments))
		{
			UKRAGGameUserSettings* Settings = UKRAGGameUserSettings::Get();
			if (Settings)
			{
				Settings->LiveSettings.Input.MouseSensitivityPitch = 2.5f;
				Settings->LiveSettings.Video.PlayerFieldOfView = 95.0f;
				bApplied = Settings->ApplySettings(false);
			}
			Loop.Run();
		}
		Loop.Exit();
	}
	// Checked before the second loop starts, so the file can only come from the first run.
	const bool bWritten = std::filesystem::is_regular_file(Directory.GetPath() / "Config" / "GameUserSettings.ini");
	FKRAGSettings Restarted;
	float FieldOfView = 0.0f;
	{
		FEngineLoop Loop;
		if (Loop.PreInit(Arguments))
		{
			if (const UKRAGGameUserSettings* Settings = UKRAGGameUserSettings::Get())
			{
				Restarted = Settings->LiveSettings;
			}
			// Reading the camera as well shows that the loaded value reached the pawn. Run is not
			// called this time, so PreInit alone must have spawned it.
			const auto* Player = Cast<AKRAGCharacterBase>(UGameplayStatics::GetPlayerPawn(GEngine->GetWorld(), 0));
			// 0 stands for a missing pawn and fails the comparison with 95.
			FieldOfView = Player ? Player->GetCameraComponent()->FieldOfView : 0.0f;
		}
		Loop.Exit();
	}
	const std::string Output = testing::internal::GetCapturedStdout();
	FPaths::SetProjectDir(FString());
	FPaths::SetProjectSavedDir(FString());
	FCommandLine::Set({});

	ASSERT_TRUE(bApplied) << Output;
	EXPECT_TRUE(bWritten);
	EXPECT_EQ(Restarted.Version, 1);
	// 2.5 and 95 are exact in binary, so they can be compared without a tolerance.
	EXPECT_EQ(Restarted.Input.MouseSensitivityPitch, 2.5f);
	EXPECT_EQ(Restarted.Video.PlayerFieldOfView, 95.0f);
	EXPECT_EQ(FieldOfView, 95.0f);
}

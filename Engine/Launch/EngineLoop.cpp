/*
 * Brings the engine up, runs its frame loop and takes it down again. PreInit stores the command
 * line first, because the switches read from it set the seed, saved directory, frame step and run
 * length. It then starts the modules, reads the two project configurations, creates the engine and
 * loads the default map, returning false if a configuration cannot be read or the map does not
 * load. Run ticks the engine with one fixed step until an exit is requested or the frame limit is
 * reached, and Exit undoes the setup.
 */
#include "EngineLoop.h"

#include "Collision/CollisionProfile.h"
#include "Engine/GameEngine.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Engine/WorldDescription.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformRand.h"
#include "Input/InputSettings.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigFile.h"
#include "Misc/Guid.h"
#include "Misc/Paths.h"
#include "Misc/ValueText.h"
#include "Modules/ModuleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
void PrintLine(const FString& Line)
{
	// The text goes in as an argument, so a percent sign in it is not taken as a format. Flushing
	// makes each line appear at once even when the output is piped.
	std::printf("%s\n", *Line);
	std::fflush(stdout);
}

// A switch's value read as its type; an unreadable one counts as absent.
template <typename ValueType, typename ParserType>
bool ReadSwitch(const TCHAR* Name, ValueType& OutValue, ParserType Parser)
{
	FString Text;
	return FCommandLine::Value(Name, Text) && Parser(Text, OutValue);
}
} // namespace

bool FEngineLoop::PreInit(const TArray<FString>& Arguments)
{
	FCommandLine::Set(Arguments);
	uint64 Seed = 0;
	if (ReadSwitch(TEXT("Seed"), Seed, FValueText::TryParseUInt64))
	{
		FGuid::SetDeterministicSeed(Seed);
		// Takes only the low 32 bits, so seeds 1 and 4294967297 start this generator alike while
		// the GUID seed still differs.
		FPlatformRand::Seed(static_cast<uint32>(Seed));
	}
	FString SavedDir;
	if (FCommandLine::Value(TEXT("SavedDir"), SavedDir))
	{
		FPaths::SetProjectSavedDir(SavedDir);
	}
	int32 FixedFPS = 0;
	// The check for a positive value guards the division below; 60 gives a step of about 0.0167
	// seconds, and a refused value leaves the step as it was.
	if (ReadSwitch(TEXT("FixedFPS"), FixedFPS, FValueText::TryParseInt32) && FixedFPS > 0)
	{
		FixedDeltaSeconds = 1.0f / static_cast<float>(FixedFPS);
	}
	ReadSwitch(TEXT("MaxSeconds"), MaxSeconds, FValueText::TryParseFloat);

	FModuleManager::Get().StartupModules();
	ReportRegistrations();

	FConfigFile EngineConfig;
	const FString EngineConfigPath = FPaths::Combine(FPaths::ProjectDir(), TEXT("Config/DefaultEngine.ini"));
	if (!EngineConfig.Read(EngineConfigPath))
	{
		PrintLine(FString::Printf("Cannot read the project configuration %s", *EngineConfigPath));
		return false;
	}
	// Components copy their collision profile when they are made, so the project's channels come first.
	UCollisionProfile::Get()->LoadConfig(EngineConfig);
	if (!LoadInputConfig())
	{
		return false;
	}
	Engine = NewObject<UGameEngine>(GetTransientPackage());
	GEngine = Engine;
	// Both reports are hooked up before Start, because the default map is loaded inside it.
	Engine->OnPostLoadMap.AddLambda([this](UWorld* World) { ReportLevelLoad(World); });
	FWorldDelegates::LevelAddedToWorld.AddRaw(this, &FEngineLoop::ReportLevelShown);
	const FGameEngineSettings Settings = FGameEngineSettings::FromConfig(EngineConfig);
	if (!Engine->Start(Settings))
	{
		PrintLine(FString::Printf("Cannot load the default map %s", *Settings.DefaultMap));
		return false;
	}
	FString Commands;
	// Startup commands wait until the default map has loaded, so they can act on its world.
	if (FCommandLine::Value(TEXT("ExecCmds"), Commands))
	{
		RunStartupCommands(Commands);
	}
	return true;
}

uint64 FEngineLoop::GetFrameLimit(float MaxSeconds, float FixedDeltaSeconds)
{
	// Written as a negation so that NaN also lands here. The result 0 means no limit to Run.
	if (!(MaxSeconds > 0.0f))
	{
		return 0;
	}
	// In double, and compared before the conversion: a float past the counter's range does not convert.
	const double Frames = std::round(static_cast<double>(MaxSeconds) / static_cast<double>(FixedDeltaSeconds));
	// The bound is 2 to the power 64, one past the largest uint64. Infinity fails the comparison
	// too and gets the largest count.
	if (!(Frames < 18446744073709551616.0))
	{
		return std::numeric_limits<uint64>::max();
	}
	// A very short run, such as 0.001 seconds at 1/60, rounds to 0 frames, which Run would read as
	// no limit; it gets one frame instead.
	return std::max<uint64>(1, static_cast<uint64>(Frames));
}

int32 FEngineLoop::Run()
{
	const uint64 FrameLimit = GetFrameLimit(MaxSeconds, FixedDeltaSeconds);
	while (!Engine->IsExitRequested() && (FrameLimit == 0 || FramesRun < FrameLimit))
	{
		Engine->Tick(FixedDeltaSeconds);
		++FramesRun;
	}
	// The time is simulated, not measured: 120 frames at 1/60 print as 2.00 s however long they
	// took.
	PrintLine(FString::Printf("Ran %llu frames (%.2f s)", static_cast<unsigned long long>(FramesRun),
	                          static_cast<double>(FramesRun) * FixedDeltaSeconds));
	return 0;
}

void FEngineLoop::Exit()
{
	// The delegate was bound with a raw pointer to this object, so it must be removed before the
	// object goes away.
	FWorldDelegates::LevelAddedToWorld.RemoveAll(this);
	// Covers a PreInit that stopped before it created the engine.
	if (Engine)
	{
		Engine->Shutdown();
	}
	GEngine = nullptr;
	FModuleManager::Get().ShutdownModules();
}

bool FEngineLoop::LoadInputConfig() const
{
	FConfigFile InputConfig;
	const FString InputConfigPath = FPaths::Combine(FPaths::ProjectDir(), TEXT("Config/DefaultInput.ini"));
	if (!InputConfig.Read(InputConfigPath))
	{
		PrintLine(FString::Printf("Cannot read the input configuration %s", *InputConfigPath));
		return false;
	}
	if (!UInputSettings::GetInputSettings()->LoadConfig(InputConfig))
	{
		// Bad mappings are only reported and startup goes on, unlike an unreadable file, which
		// ends it.
		PrintLine(FString::Printf("Some input mappings of %s name no action, axis or known key", *InputConfigPath));
	}
	return true;
}

void FEngineLoop::ReportRegistrations() const
{
	PrintLine(FString::Printf("Project %s", FApp::GetProjectName()));
	const FName PrimaryModule = FModuleManager::Get().GetPrimaryGameModuleName();
	for (const FName& ModuleName : FModuleManager::Get().GetRegisteredModuleNames())
	{
		const IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		PrintLine(FString::Printf("Module %s%s%s", *ModuleName.ToString(),
		                          Module && Module->IsGameModule() ? " (game)" : "",
		                          ModuleName == PrimaryModule ? " (primary)" : ""));
	}
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith(
	    [](const TCHAR* Name, IConsoleObject* Object)
	    {
		    // Console objects that are not variables give null here and are not listed.
		    if (IConsoleVariable* Variable = Object->AsVariable())
		    {
			    PrintLine(FString::Printf("Console variable %s = %s: \"%s\"", Name, *Variable->GetString(),
			                              Variable->GetHelp()));
		    }
	    });
}

void FEngineLoop::ReportLevelLoad(UWorld* World) const
{
	const AGameModeBase* GameMode = World->GetAuthGameMode();
	const APlayerController* Player = World->GetFirstPlayerController();
	// A missing game mode, player or pawn is printed as none, so the report works for a map that
	// lacks them.
	const APawn* Pawn = Player ? Player->GetPawn() : nullptr;
	const FString Details = FWorldDescription::Describe(*World);
	PrintLine(FString::Printf("Level loaded: %s, game mode %s, player %s with pawn %s%s%s", *World->GetPackageName(),
	                          GameMode ? *GameMode->GetClass()->GetName() : "none",
	                          Player ? *Player->GetClass()->GetName() : "none",
	                          Pawn ? *Pawn->GetClass()->GetName() : "none", Details.IsEmpty() ? "" : ", ", *Details));
}

void FEngineLoop::ReportLevelShown(ULevel* Level, UWorld*) const
{
	const FString Details = FWorldDescription::DescribeLevel(*Level);
	PrintLine(
	    FString::Printf("Level streamed in: %s%s%s", *Level->PackageName, Details.IsEmpty() ? "" : ", ", *Details));
}

void FEngineLoop::RunStartupCommands(const FString& Commands) const
{
	TArray<FString> Lines;
	// Commas separate the commands, so a command cannot contain one; "A 1, B 2" runs "A 1" and
	// then "B 2".
	Commands.ParseIntoArray(Lines, TEXT(","));
	for (const FString& Line : Lines)
	{
		const FString Command = Line.TrimStartAndEnd();
		// An unknown command is marked in the output and does not stop those after it.
		const bool bHandled = IConsoleManager::Get().ProcessUserConsoleInput(*Command);
		PrintLine(FString::Printf("Command %s%s", *Command, bHandled ? "" : " (unknown)"));
	}
}

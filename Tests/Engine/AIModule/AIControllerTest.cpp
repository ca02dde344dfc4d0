/*
 * Checks when a spawned AI pawn receives its controller. The pawn and the controller append their
 * steps to one shared log, which the first test compares as a whole. The parameterized test
 * repeats a spawn for each listed auto-possess mode and looks only at whether a controller exists
 * afterwards.
 */
#include "AITestTypes.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class AIControllerTest : public ::testing::Test
{
protected:
	// The log is global, so entries left by an earlier test would break the exact comparison.
	void SetUp() override { GAITestLog.Reset(); }

	FTestWorld TestWorld{TEXT("/Game/Tests/AIControllerWorld")};
};
} // namespace

TEST_F(AIControllerTest, SpawnedPawnIsPossessedByItsAIControllerClassBeforeBeginPlay)
{
	AAITestPawn* Pawn = TestWorld.World->SpawnActor<AAITestPawn>(AAITestPawn::StaticClass());
	ASSERT_NE(Pawn, nullptr);
	ALoggingAIController* Controller = Pawn->GetController<ALoggingAIController>();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	EXPECT_EQ(Pawn->ControllerAtBeginPlay.Get(), Controller);
	const FString Name = Pawn->GetName();
	// Possession must fall between the other two steps: a pawn named P logs
	// "PostInitializeComponents P", "OnPossess P", "BeginPlay P".
	const TArray<FString> Expected = {TEXT("PostInitializeComponents ") + Name, TEXT("OnPossess ") + Name,
	                                  TEXT("BeginPlay ") + Name};
	EXPECT_EQ(GAITestLog, Expected);
}

namespace
{
struct FAutoPossessCase
{
	// Becomes the suffix of the test's name, so it must be unique and free of spaces.
	const char* Name;
	EAutoPossessAI Mode;
	bool bPossessed;
};

class AutoPossessTest : public AIControllerTest, public ::testing::WithParamInterface<FAutoPossessCase>
{
};

const FAutoPossessCase AutoPossessCases[] = {
    {"Spawned", EAutoPossessAI::Spawned, true},
    {"PlacedInWorldOrSpawned", EAutoPossessAI::PlacedInWorldOrSpawned, true},
    {"PlacedInWorldOnly", EAutoPossessAI::PlacedInWorld, false},
    {"Disabled", EAutoPossessAI::Disabled, false},
};

TEST_P(AutoPossessTest, SpawnedPawnGetsAControllerOnlyWhenItsModeAsks)
{
	// Deferred, because the mode has to replace the one set in the pawn's constructor before
	// FinishSpawning acts on it.
	AAITestPawn* Pawn = TestWorld.World->SpawnActorDeferred<AAITestPawn>(AAITestPawn::StaticClass(), FTransform());
	Pawn->AutoPossessAI = GetParam().Mode;
	Pawn->FinishSpawning(FTransform());
	EXPECT_EQ(Pawn->GetController() != nullptr, GetParam().bPossessed);
}

INSTANTIATE_TEST_SUITE_P(AIController, AutoPossessTest, ::testing::ValuesIn(AutoPossessCases),
                         [](const ::testing::TestParamInfo<FAutoPossessCase>& Info) { return Info.param.Name; });
} // namespace

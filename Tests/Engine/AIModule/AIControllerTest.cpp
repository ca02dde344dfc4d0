#include "AITestTypes.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class AIControllerTest : public ::testing::Test
{
protected:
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
	const TArray<FString> Expected = {TEXT("PostInitializeComponents ") + Name, TEXT("OnPossess ") + Name,
	                                  TEXT("BeginPlay ") + Name};
	EXPECT_EQ(GAITestLog, Expected);
}

/*
 * Pauses a running game and checks what stands still, what goes on, and who may end the pause. One
 * test compares snapshots taken before the pause with the state after paused frames and again
 * after resuming. The other sends a sequence of pause requests, some carrying a check that can
 * refuse the unpause. Frames last a sixtieth of a second, so frame counts stand for exact times.
 */
#include "Engine/Engine/Input/PlayerInputTestWorld.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

class APauseTestMover : public AActor
{
	DECLARE_CLASS_BODY(APauseTestMover, AActor)

public:
	APauseTestMover() : APauseTestMover(*FObjectInitializer::GetCurrent()) {}
	explicit APauseTestMover(const FObjectInitializer& Initializer) : Super(Initializer)
	{
		RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
		Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("Movement"));
		// With gravity off the mover flies straight at 600 units a second, so 30 frames carry it
		// about 300 units.
		Movement->InitialSpeed = 600.0f;
		Movement->ProjectileGravityScale = 0.0f;
	}

	TObjectPtr<UProjectileMovementComponent> Movement;
};

IMPLEMENT_CLASS(APauseTestMover, "/Script/EngineTests")

namespace
{
class PauseTest : public FPlayerInputTestWorld
{
};

TEST_F(PauseTest, PauseStopsWorldTimeTicksTimersAndMovementButNotRealTimeOrThePlayersInput)
{
	UWorld* World = GetWorld();
	APauseTestMover* Mover = World->SpawnActor<APauseTestMover>(APauseTestMover::StaticClass());
	int32 TimerFires = 0;
	FTimerHandle Timer;
	World->GetTimerManager().SetTimer(
	    Timer, [&TimerFires] { ++TimerFires; }, 0.5f, false);
	// Uses up 0.1 s of the 0.5 s timer, so the timer is part way through when the pause begins.
	RunFrames(6);
	const FVector MoverBefore = Mover->GetActorLocation();
	const int32 PawnTicksBefore = Pawn()->NumTicks;
	const float TimeBefore = World->GetTimeSeconds();
	const float RealBefore = World->GetRealTimeSeconds();

	ASSERT_TRUE(UGameplayStatics::SetGamePaused(World, true));
	EXPECT_TRUE(Controller()->IsPaused());
	Device->TapKey(EKeys::Escape);
	// A full second of real time, long enough for the timer to fire if it were still running.
	RunFrames(60);
	EXPECT_EQ(Mover->GetActorLocation(), MoverBefore);
	EXPECT_EQ(TimerFires, 0);
	EXPECT_EQ(Pawn()->NumTicks, PawnTicksBefore);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), TimeBefore);
	EXPECT_NEAR(World->GetRealTimeSeconds() - RealBefore, 1.0f, 1e-3f);
	// The Escape tap made during the pause still reached the pawn, and nothing else did.
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Pause"}));

	ASSERT_TRUE(UGameplayStatics::SetGamePaused(World, false));
	EXPECT_FALSE(UGameplayStatics::IsGamePaused(World));
	// Adds 0.5 s to the 0.1 s run before the pause, enough for the timer to fire; it does not
	// loop, so it fires once.
	RunFrames(30);
	EXPECT_EQ(TimerFires, 1);
	EXPECT_GT(Mover->GetActorLocation().X, MoverBefore.X + 100.0f);
	EXPECT_EQ(Pawn()->NumTicks, PawnTicksBefore + 30);
}

TEST_F(PauseTest, UnpausingWaitsForTheCheckThePauseWasGiven)
{
	bool bMayUnpause = false;
	// Captures the flag by reference, so each step's value is what the check sees, even when the
	// check was handed over earlier.
	const FCanUnpause Check = FCanUnpause::CreateLambda([&bMayUnpause] { return bMayUnpause; });
	struct FStep
	{
		bool bPause;
		bool bWithCheck;
		bool bMayUnpause;
		bool bAccepted;
		bool bPausedAfter;
	};
	// A pause with a check holds until that check says yes: the second step is refused and the
	// third goes through. Pausing again without a check drops the earlier one, so the last step
	// unpauses although the flag is false.
	const FStep Steps[] = {
	    {true, true, false, true, true}, {false, false, false, false, true}, {false, false, true, true, false},
	    {true, true, false, true, true}, {true, false, false, true, true},   {false, false, false, true, false},
	};
	for (const FStep& Step : Steps)
	{
		bMayUnpause = Step.bMayUnpause;
		EXPECT_EQ(Controller()->SetPause(Step.bPause, Step.bWithCheck ? Check : FCanUnpause()), Step.bAccepted);
		EXPECT_EQ(Controller()->IsPaused(), Step.bPausedAfter);
	}
}
} // namespace

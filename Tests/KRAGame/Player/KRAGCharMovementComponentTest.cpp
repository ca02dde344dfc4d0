/*
 * Drives the player's movement component by direct calls and checks its slide, the start, steps
 * and end of a wall run, the wall jump and the wall sweep. The fixture puts the capsule beside the
 * straight wall and hands HandleImpact a made-up hit, so a run starts without a real move;
 * TickComponent then advances it by a chosen step. Stickiness, stick time and often the run state
 * are reset by a change of movement mode, so the tests set them after the mode, never before it.
 */
#include "Player/KRAGCharMovementComponent.h"
#include "CharacterTestWorld.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/EngineUtils.h"
#include "Props/BP_Wall.h"

#include <cmath>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
// The straight wall of the test level faces -Y from y = 500.
const FVector StraightWallNormal(0.0f, -1.0f, 0.0f);
} // namespace

// Counts the slides that started, as content would bind to them.
class USlideStartListener : public UObject
{
	DECLARE_CLASS_BODY(USlideStartListener, UObject)

public:
	void OnSlideStarted(UKRAGCharMovementComponent* Component) { Started.Add(Component); }

	// Holds one entry for each broadcast, repeats included, so its length is the event count and
	// each element tells which component sent it.
	TArray<UKRAGCharMovementComponent*> Started;
};
IMPLEMENT_CLASS(USlideStartListener, "/Script/KRAGameTests")

// The player's movement in the wall-run level, driven by direct calls; the player stands at the start, facing +X.
class KRAGCharMovementComponentTest : public FWallRunTestWorld
{
protected:
	void SetUp() override
	{
		FWallRunTestWorld::SetUp();
		ASSERT_NE(Movement, nullptr);
		// Apart from the content's values, so that a reset to a default shows.
		Movement->WallRunStickyInitial = 0.7f;
		// Runs time out only where a test says so.
		Movement->WallRunMaxStickTime.EditorCurveData.Reset();
	}

	// Beside the straight wall, yaw 0 looks along it, 90 straight into it and -90 straight away
	// from it.
	void Face(float Yaw) { Player->SetActorRotation(FRotator(0.0f, Yaw, 0.0f)); }

	// Airborne beside the straight wall, in the given state, its capsule 1 cm off the wall.
	void FallBesideStraightWall(int32 State, float Yaw = 0.0f)
	{
		Player->SetActorLocation(FVector(-1000.0f, 500.0f - Radius() - 1.0f, 300.0f));
		Face(Yaw);
		// The mode comes before the state: falling out of a run that began in state 1 clears the
		// state to 0, which would undo the value asked for.
		Movement->SetMovementMode(MOVE_Falling);
		Movement->WallRunState = State;
	}

	// State 1 is the default because an impact in state 0 starts no run. The velocity points along
	// the wall and the player faces the same way, which passes the start tests whatever the test
	// did before.
	void StartRunOnStraightWall(int32 State = 1)
	{
		FallBesideStraightWall(State);
		Movement->Velocity = FVector(1000.0f, 0.0f, 0.0f);
		Movement->HandleImpact(MakeHit(StraightWallNormal, StraightWall()));
		ASSERT_TRUE(Movement->IsWallRunning());
	}

	float Radius() const { return Player->GetCapsuleComponent()->GetScaledCapsuleRadius(); }

	ABP_Wall* StraightWall() const { return FindWall(FVector(0.0f, 520.0f, 400.0f)); }

	// Identifies a wall by its place, within 1 cm on each axis, and gives null when none stands
	// there. The straight wall's centre is at y = 520, 20 cm behind the face that the player runs
	// on.
	ABP_Wall* FindWall(const FVector& Center) const
	{
		for (TActorIterator<ABP_Wall> It(GetWorld()); It; ++It)
		{
			if (It->GetActorLocation().Equals(Center, 1.0f))
			{
				return *It;
			}
		}
		return nullptr;
	}

	// The hit carries a direction and, if a wall is given, its actor and component, whose tags can
	// forbid a run. The impact point and the trace's ends keep their defaults, so code that needs
	// a place must use a real sweep instead.
	static FHitResult MakeHit(const FVector& ImpactNormal, ABP_Wall* Wall)
	{
		FHitResult Hit(0.5f);
		Hit.bBlockingHit = true;
		Hit.ImpactNormal = ImpactNormal;
		Hit.Normal = ImpactNormal;
		if (Wall)
		{
			Hit.Actor = Wall;
			Hit.Component = Wall->GetWall();
		}
		return Hit;
	}
};

TEST_F(KRAGCharMovementComponentTest, IsThePlayersMovementWithItsOwnDefaults)
{
	// The values are read from the class default object, since SetUp has already changed the
	// player's own component.
	const UKRAGCharMovementComponent* Defaults = GetDefault<UKRAGCharMovementComponent>();
	EXPECT_EQ(Player->GetCharacterMovement()->GetClass(), UKRAGCharMovementComponent::StaticClass());
	EXPECT_FLOAT_EQ(Defaults->SlideSpeed, 250.0f);
	EXPECT_FLOAT_EQ(Defaults->WallRunSpeed, 1200.0f);
	EXPECT_FLOAT_EQ(Defaults->WallRunJumpXYVelocity, 2000.0f);
	EXPECT_FLOAT_EQ(Defaults->WallRunStickiness, -1.0f);
	EXPECT_FLOAT_EQ(Defaults->WallRunStickTime, 1.0f);
	EXPECT_EQ(Defaults->WallRunState, 0);
	// No keys means no time limit on a run, as TheRunEndsAtItsStickTimeAndNeverWithAnEmptyCurve
	// shows.
	EXPECT_EQ(Defaults->WallRunMaxStickTime.EditorCurveData.GetNumKeys(), 0);
}

TEST_F(KRAGCharMovementComponentTest, SlideStartsFromTheLastInputScaledAndClampedAndOnlyOnTheGround)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector Input;
		bool bFalling;
		bool bExpectSliding;
		FVector ExpectVelocity;
		int32 ExpectEvents;
	};
	// The speed is the input's length, cut to 1, times 250. (3, 4, 0) has length 5, is cut to
	// (0.6, 0.8, 0) and gives (150, 200, 0); half input gives 125. A crouch at a standstill still
	// counts as sliding, but has no velocity and sends no event.
	const FCase Cases[] = {
	    {TEXT("standstill"), FVector::ZeroVector, false, true, FVector::ZeroVector, 0},
	    {TEXT("full input"), FVector(1.0f, 0.0f, 0.0f), false, true, FVector(250.0f, 0.0f, 0.0f), 1},
	    {TEXT("half input"), FVector(0.0f, 0.5f, 0.0f), false, true, FVector(0.0f, 125.0f, 0.0f), 1},
	    {TEXT("input above 1"), FVector(3.0f, 4.0f, 0.0f), false, true, FVector(150.0f, 200.0f, 0.0f), 1},
	    {TEXT("in the air"), FVector(1.0f, 0.0f, 0.0f), true, false, FVector::ZeroVector, 0},
	};
	USlideStartListener* Listener = NewObject<USlideStartListener>();
	Movement->OnSlideStarted.AddDynamic(Listener, &USlideStartListener::OnSlideStarted);
	// Without this the engine refuses to crouch at all, and no slide could start.
	Movement->NavAgentProps.bCanCrouch = true;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Standing up first makes the Crouch below a new one. The slide's fields are cleared by
		// hand so that nothing left from the case before can pass for this case's result.
		Movement->UnCrouch();
		Movement->bSliding = false;
		Movement->SlideVelocity = FVector::ZeroVector;
		Movement->SetMovementMode(Case.bFalling ? MOVE_Falling : MOVE_Walking);
		Listener->Started.Reset();
		Player->AddMovementInput(Case.Input);
		// AddMovementInput only gathers input; consuming it is what turns it into the last input
		// vector, from which the slide takes its direction.
		Player->ConsumeMovementInputVector();
		Movement->Crouch();
		// In the air the crouch itself still happens; only the slide is refused.
		EXPECT_TRUE(Player->IsCrouched());
		EXPECT_EQ(Movement->bSliding, Case.bExpectSliding);
		EXPECT_TRUE(Movement->SlideVelocity.Equals(Case.ExpectVelocity, 1.e-3f)) << *Movement->SlideVelocity.ToString();
		EXPECT_EQ(Listener->Started.Num(), Case.ExpectEvents);
		if (Case.ExpectEvents > 0)
		{
			EXPECT_EQ(Listener->Started[0], Movement);
		}
	}
	Movement->UnCrouch();
	EXPECT_FALSE(Movement->bSliding);
}

TEST_F(KRAGCharMovementComponentTest, SlideDecaysEachFrameAndPushesOnlyWhileWalking)
{
	// No friction or braking, so that the velocity after a frame is the push alone.
	Movement->GroundFriction = 0.0f;
	Movement->BrakingDecelerationWalking = 0.0f;
	Movement->BrakingDecelerationFalling = 0.0f;
	Movement->NavAgentProps.bCanCrouch = true;
	// Crouch() alone does not record the wish to crouch. With this flag false the tick would stand
	// the player up again and the slide would be over before it was measured.
	Movement->bWantsToCrouch = true;
	Player->AddMovementInput(FVector(1.0f, 0.0f, 0.0f));
	Player->ConsumeMovementInputVector();
	Movement->Crouch();
	ASSERT_TRUE(Movement->SlideVelocity.Equals(FVector(250.0f, 0.0f, 0.0f), 1.e-3f));
	Movement->Velocity = FVector::ZeroVector;

	Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
	const float Decayed = 250.0f * (1.0f - 0.5f * FrameStep);
	EXPECT_NEAR(Movement->SlideVelocity.X, Decayed, 1.e-3f);
	// The decay comes before the push. One frame takes 250 to about 247.92, and the push made from
	// that is about 495.8; from the undecayed 250 it would be 500, far outside the tolerance.
	EXPECT_NEAR(Movement->Velocity.X, Decayed * FrameStep * 119.99999f, 0.05f);
	EXPECT_NEAR(Movement->Velocity.Y, 0.0f, 1.e-3f);

	// A second of frames leaves about 0.61 of the start.
	Movement->SlideVelocity = FVector(250.0f, 0.0f, 0.0f);
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
	}
	// The decay compounds frame by frame: (1 - 1/120) to the power 60 is about 0.605, which leaves
	// about 151.3 of 250.
	EXPECT_NEAR(Movement->SlideVelocity.X, 250.0f * std::pow(1.0f - 0.5f * FrameStep, 60.0f), 0.01f);
	EXPECT_NEAR(Movement->SlideVelocity.X / 250.0f, 0.61f, 0.01f);

	// In the air it fades on but no longer pushes.
	Movement->SetMovementMode(MOVE_Falling);
	// Clears the speed gathered on the ground, so that any X velocity after the next tick could
	// only come from a push in the air.
	Movement->Velocity = FVector::ZeroVector;
	const float Before = Movement->SlideVelocity.X;
	Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
	EXPECT_NEAR(Movement->SlideVelocity.X, Before * (1.0f - 0.5f * FrameStep), 1.e-3f);
	EXPECT_NEAR(Movement->Velocity.X, 0.0f, 1.e-3f);
}

TEST_F(KRAGCharMovementComponentTest, ImpactsStartARunOnlyWhereTheStartTestsAllowIt)
{
	struct FCase
	{
		const TCHAR* Name;
		int32 State;
		float Yaw;
		FVector Velocity;
		FVector ImpactNormal;
		FVector LastWallNormal;
		const TCHAR* Tag;
		bool bComponentTag;
		bool bExpectRun;
		EMovementMode ExpectMode;
		int32 ExpectState;
	};
	const FVector Into(0.0f, 800.0f, 0.0f);
	const FVector Along(800.0f, 200.0f, 0.0f);
	// The slope's normal points 30 degrees above the horizontal and the overhang's about 12.5
	// degrees below it. The impact accepts the first and refuses the second.
	const FVector Slope = FVector(0.0f, -0.866f, 0.5f).GetSafeNormal();
	const FVector Overhang = FVector(0.0f, -0.9f, -0.2f).GetSafeNormal();
	const FVector Other(1.0f, 0.0f, 0.0f);
	const FVector Zero = FVector::ZeroVector;
	const FVector N = StraightWallNormal;
	// State 0 never starts a run. State 1 starts one unless the player both looks into the wall
	// and is not moving along it, and that refusal clears the state to 0. State 2 needs a wall
	// that differs enough from the last one: 25 degrees is too little, 90 is enough, and a zero
	// last normal counts as no other wall. An overhang or a forbidding tag leaves the state as it
	// was, so the same jump can still start a run elsewhere.
	const FCase Cases[] = {
	    {TEXT("walked off a ledge"), 0, 0.0f, Along, N, Zero, nullptr, false, false, MOVE_Falling, 0},
	    {TEXT("jump, looking and moving into the wall"), 1, 90.0f, Into, N, Zero, nullptr, false, false, MOVE_Falling,
	     0},
	    {TEXT("jump, looking into the wall, moving along it"), 1, 90.0f, Along, N, Zero, nullptr, false, true,
	     MOVE_Custom, 1},
	    {TEXT("jump, looking along the wall"), 1, 0.0f, Into, N, Zero, nullptr, false, true, MOVE_Custom, 1},
	    {TEXT("jump, looking away from the wall"), 1, -90.0f, Into, N, Zero, nullptr, false, true, MOVE_Custom, 1},
	    {TEXT("jump, standing still, looking into the wall"), 1, 90.0f, Zero, N, Zero, nullptr, false, false,
	     MOVE_Falling, 0},
	    {TEXT("wall jump, the same wall"), 2, 0.0f, Along, N, N, nullptr, false, false, MOVE_Falling, 2},
	    {TEXT("wall jump, a wall 25 degrees round"), 2, 0.0f, Along, N, FVector(0.42f, -0.906f, 0.0f), nullptr, false,
	     false, MOVE_Falling, 2},
	    {TEXT("wall jump, another wall"), 2, 0.0f, Along, N, Other, nullptr, false, true, MOVE_Custom, 2},
	    {TEXT("wall jump, no wall before"), 2, 0.0f, Along, N, Zero, nullptr, false, false, MOVE_Falling, 2},
	    {TEXT("overhang"), 1, 0.0f, Along, Overhang, Zero, nullptr, false, false, MOVE_Falling, 1},
	    {TEXT("actor tag"), 1, 0.0f, Along, N, Zero, TEXT("NoWallRunning"), false, false, MOVE_Falling, 1},
	    {TEXT("component tag"), 1, 0.0f, Along, N, Zero, TEXT("NoWallRunning"), true, false, MOVE_Falling, 1},
	    {TEXT("another tag"), 1, 0.0f, Along, N, Zero, TEXT("Wall"), false, true, MOVE_Custom, 1},
	    {TEXT("floor"), 1, 0.0f, Along, FVector(0.0f, 0.0f, 1.0f), Zero, nullptr, false, false, MOVE_Walking, 0},
	    // The impact does not repeat the sweep's vertical test: a steep slope starts a run (which its first
	    // physics step ends, see below).
	    {TEXT("steep slope"), 1, 0.0f, Along, Slope, Zero, nullptr, false, true, MOVE_Custom, 1},
	};
	ABP_Wall* Wall = StraightWall();
	ASSERT_NE(Wall, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The wall belongs to the level and outlives the case, so a tag from the case before would
		// still forbid the run.
		Wall->Tags.Reset();
		Wall->GetWall()->ComponentTags.Reset();
		if (Case.Tag)
		{
			(Case.bComponentTag ? Wall->GetWall()->ComponentTags : Wall->Tags).Add(Case.Tag);
		}
		FallBesideStraightWall(Case.State, Case.Yaw);
		Movement->Velocity = Case.Velocity;
		// Between runs this field still holds the normal of the last wall run on; the wall-jump
		// cases are compared with it.
		Movement->WallNormal = Case.LastWallNormal;
		Movement->HandleImpact(MakeHit(Case.ImpactNormal, Wall));
		EXPECT_EQ(Movement->MovementMode, Case.ExpectMode);
		EXPECT_EQ(Movement->IsWallRunning(), Case.bExpectRun);
		EXPECT_EQ(Movement->WallRunState, Case.ExpectState);
		if (Case.bExpectRun)
		{
			// The stored normal is the impact's, flattened to the horizontal and made unit length
			// again: the steep slope's (0, -0.866, 0.5) becomes (0, -1, 0).
			EXPECT_TRUE(Movement->WallNormal.Equals(Case.ImpactNormal.GetSafeNormal2D(), 1.e-4f));
			EXPECT_FLOAT_EQ(Movement->WallRunStickiness, 0.7f);
			EXPECT_FLOAT_EQ(Movement->WallRunStickTime, 0.7f);
		}
	}
	// Walking, an impact is the engine's alone.
	Wall->Tags.Reset();
	// State 1 and a runnable wall would be enough in the air, so only the walking mode can hold
	// the run back here.
	Movement->SetMovementMode(MOVE_Walking);
	Movement->WallRunState = 1;
	Movement->HandleImpact(MakeHit(N, Wall));
	EXPECT_TRUE(Movement->IsMovingOnGround());
}

TEST_F(KRAGCharMovementComponentTest, TiltedWallsAreNoWallsToTheSweepAndARunTheImpactStartsOnOneEndsAtOnce)
{
	struct FCase
	{
		const TCHAR* Name;
		float X;
		bool bExpectImpactStartsRun;
	};
	const FCase Cases[] = {
	    {TEXT("leaning back"), 0.0f, true},
	    {TEXT("overhang"), 1500.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Player->SetActorLocation(FVector(Case.X, 0.0f, 300.0f));
		Face(0.0f);
		Movement->SetMovementMode(MOVE_Falling);
		Movement->WallRunState = 1;
		Movement->Velocity = FVector(800.0f, -100.0f, 0.0f);
		// Against the wall as a move would end there.
		FHitResult Hit(1.0f);
		// A swept move towards y = -1000 stops at the wall and fills in the hit, so the normal
		// comes from the tilted geometry and not from MakeHit.
		Player->SetActorLocation(FVector(Case.X, -1000.0f, 300.0f), true, &Hit);
		ASSERT_TRUE(Hit.bBlockingHit);
		EXPECT_GT(FMath::Abs(Hit.ImpactNormal.Z), 0.3f) << *Hit.ImpactNormal.ToString();
		FVector Normal;
		float Distance = 0.0f;
		// The sweep refuses both tilts, while the impact refuses only the overhang. That
		// difference is why the leaning wall can start a run which the next tick, finding no wall
		// by its sweep, ends.
		EXPECT_FALSE(Movement->SweepForWall(FVector(0.0f, -1.0f, 0.0f), Normal, Distance));

		Movement->HandleImpact(Hit);
		EXPECT_EQ(Movement->IsWallRunning(), Case.bExpectImpactStartsRun);
		Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
		EXPECT_TRUE(Movement->IsFalling());
		// On the leaning wall a run that began in state 1 has ended, which clears the state. On
		// the overhang no run began, so the jump's state 1 is still there.
		EXPECT_EQ(Movement->WallRunState, Case.bExpectImpactStartsRun ? 0 : 1);
	}
}

TEST_F(KRAGCharMovementComponentTest, ModeChangesResetTheRunAndKeepTheStateOnlyWhileAirborne)
{
	struct FCase
	{
		const TCHAR* Name;
		int32 State;
		EMovementMode From;
		EMovementMode To;
		int32 ExpectState;
	};
	const EMovementMode Run = MOVE_Custom;
	// The end of a run keeps state 2 but drops state 1 to 0. After a first run the player
	// therefore needs a wall jump before an impact can start another, while after a wall jump a
	// different wall may be run on straight away. Leaving the air for the ground or for no mode
	// clears either state.
	const FCase Cases[] = {
	    {TEXT("jump from the ground"), 1, MOVE_Walking, MOVE_Falling, 1},
	    {TEXT("run after a jump"), 1, MOVE_Falling, Run, 1},
	    {TEXT("run after a wall jump"), 2, MOVE_Falling, Run, 2},
	    {TEXT("run after a jump ends"), 1, Run, MOVE_Falling, 0},
	    {TEXT("run after a wall jump ends"), 2, Run, MOVE_Falling, 2},
	    {TEXT("landing after a jump"), 1, MOVE_Falling, MOVE_Walking, 0},
	    {TEXT("landing after a wall jump"), 2, MOVE_Falling, MOVE_Walking, 0},
	    {TEXT("from a run onto the ground"), 2, Run, MOVE_Walking, 0},
	    {TEXT("stopped"), 2, MOVE_Falling, MOVE_None, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Custom mode number 1 is the wall run; the engine's own modes take 0.
		Movement->SetMovementMode(Case.From, Case.From == MOVE_Custom ? 1 : 0);
		// The fields are set between the two mode changes, because the first one resets them as
		// well.
		Movement->WallRunState = Case.State;
		Movement->WallRunStickiness = 0.5f;
		Movement->WallRunStickTime = 0.5f;
		Movement->SetMovementMode(Case.To, Case.To == MOVE_Custom ? 1 : 0);
		EXPECT_EQ(Movement->WallRunState, Case.ExpectState);
		// Even the change into a run resets both values, so the start of a run has to write its
		// 0.7 after changing the mode. The stick time goes to 0 here, not to its class default of
		// 1.
		EXPECT_FLOAT_EQ(Movement->WallRunStickiness, -1.0f);
		EXPECT_FLOAT_EQ(Movement->WallRunStickTime, 0.0f);
	}
}

TEST_F(KRAGCharMovementComponentTest, GetMaxSpeedIsTheWallRunSpeedOnlyInTheRun)
{
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), Movement->MaxWalkSpeed);
	// Custom mode 2 is not the wall run, so the engine's general speed for custom modes applies.
	Movement->SetMovementMode(MOVE_Custom, 2);
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), Movement->MaxCustomMovementSpeed);
	Movement->SetMovementMode(MOVE_Custom, 1);
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), Movement->WallRunSpeed);
}

TEST_F(KRAGCharMovementComponentTest, AWallJumpGoesTheFacingWayAtItsOwnSpeedWhateverTheVelocityWas)
{
	Movement->WallRunJumpXYVelocity = 2000.0f;
	StartRunOnStraightWall();
	Face(-30.0f);
	// Backwards and sharply downwards, so that any part of the old velocity kept by the jump would
	// show in the results.
	Movement->Velocity = FVector(-300.0f, 40.0f, -900.0f);
	EXPECT_TRUE(Movement->CanAttemptJump());
	EXPECT_TRUE(Movement->DoJump(false));
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_EQ(Movement->WallRunState, 2);
	// Yaw -30 faces (0.866, -0.5), which at 2000 gives about 1732 along the wall and -1000 away
	// from it. The upward speed is the ordinary jump's.
	EXPECT_NEAR(Movement->Velocity.X, 2000.0f * std::cos(FMath::DegreesToRadians(30.0f)), 0.5f);
	EXPECT_NEAR(Movement->Velocity.Y, -1000.0f, 0.5f);
	EXPECT_FLOAT_EQ(Movement->Velocity.Z, Movement->JumpZVelocity);

	// Falling with the wall behind is a wall jump as well; with it ahead, only the jump counts decide.
	FallBesideStraightWall(0, -90.0f);
	Movement->Velocity = FVector::ZeroVector;
	// With the jumps used up, only the wall behind the player can still allow one.
	Player->JumpCurrentCount = Player->JumpMaxCount;
	EXPECT_TRUE(Movement->CanAttemptJump());
	EXPECT_TRUE(Movement->DoJump(false));
	EXPECT_NEAR(Movement->Velocity.Y, -2000.0f, 0.5f);
	EXPECT_EQ(Movement->WallRunState, 2);
	FallBesideStraightWall(0, 90.0f);
	EXPECT_FALSE(Movement->CanAttemptJump());
	// A wall that may not be run on is no wall behind.
	FallBesideStraightWall(0, -90.0f);
	// The tag stays on the wall from here on, so this check comes after those that need a runnable
	// wall.
	StraightWall()->Tags.Add(TEXT("NoWallRunning"));
	EXPECT_FALSE(Movement->CanAttemptJump());
}

TEST_F(KRAGCharMovementComponentTest, StickinessDecaysWhileTheWallTurnsAndRecoversUpToTheStickTime)
{
	StartRunOnStraightWall();
	Movement->Velocity = FVector::ZeroVector;
	// The stored normal is 30 degrees off the wall's, so the swept one differs by more than the threshold.
	Movement->WallNormal = FVector(0.5f, -0.866f, 0.0f);
	// Rate 0 freezes the stored normal. Otherwise it would follow the wall, the 30 degree gap
	// would close, and the stickiness would stop falling.
	Movement->WallRunNormalSmoothRate = 0.0f;
	Movement->WallRunStickiness = 0.7f;
	Movement->WallRunStickTime = 0.7f;
	Movement->TickComponent(0.02f, LEVELTICK_All, nullptr);
	ASSERT_TRUE(Movement->IsWallRunning());
	// The loss is 10 a second: a step of 0.02 takes 0.2, so 0.7 goes to 0.5 and then to 0.3.
	EXPECT_NEAR(Movement->WallRunStickiness, 0.7f - 0.02f * 10.0f, 1.e-4f);
	Movement->TickComponent(0.02f, LEVELTICK_All, nullptr);
	EXPECT_NEAR(Movement->WallRunStickiness, 0.7f - 0.04f * 10.0f, 1.e-4f);

	// Straight again: it recovers, but never above the stick time.
	Movement->WallNormal = StraightWallNormal;
	Movement->TickComponent(0.02f, LEVELTICK_All, nullptr);
	EXPECT_NEAR(Movement->WallRunStickiness, 0.3f + 0.2f, 1.e-4f);
	// This step would add 0.5 to the 0.5 already there, but the stick time of 0.7 caps the sum.
	// The empty curve set in SetUp keeps that cap from running down meanwhile.
	Movement->TickComponent(0.05f, LEVELTICK_All, nullptr);
	EXPECT_NEAR(Movement->WallRunStickiness, 0.7f, 1.e-4f);

	// Turning for long enough ends the run.
	Movement->WallNormal = FVector(0.5f, -0.866f, 0.0f);
	// From 0.7, three steps leave 0.1 and the fourth goes below zero, so ten steps are more than
	// enough.
	for (int32 Frame = 0; Frame < 10 && Movement->IsWallRunning(); ++Frame)
	{
		Movement->TickComponent(0.02f, LEVELTICK_All, nullptr);
	}
	EXPECT_TRUE(Movement->IsFalling());
}

TEST_F(KRAGCharMovementComponentTest, TheNormalFollowsTheWallAtItsSmoothingRate)
{
	StartRunOnStraightWall();
	Movement->Velocity = FVector::ZeroVector;
	const FVector Start(0.5f, -0.866f, 0.0f);
	Movement->WallNormal = Start;
	Movement->TickComponent(0.02f, LEVELTICK_All, nullptr);
	// A step of 0.02 covers a fifth of the gap, from (0.5, -0.866, 0) to (0.4, -0.8928, 0). The
	// result is about 0.98 long: the blend is not brought back to unit length.
	EXPECT_TRUE(Movement->WallNormal.Equals(Start + (StraightWallNormal - Start) * 0.2f, 1.e-4f))
	    << *Movement->WallNormal.ToString();
}

TEST_F(KRAGCharMovementComponentTest, TheRunEndsAtItsStickTimeAndNeverWithAnEmptyCurve)
{
	struct FCase
	{
		const TCHAR* Name;
		float CurveSeconds;
		bool bEmptyCurve;
		float RunSpeed;
		int32 ExpectFramesMin;
		int32 ExpectFramesMax;
	};
	// Stickiness starts at 0.7 of a stick time that runs out after CurveSeconds x 0.7.
	const FCase Cases[] = {
	    {TEXT("half a second"), 0.5f, false, 1200.0f, 20, 22},
	    {TEXT("empty curve"), 0.0f, true, 1200.0f, 1000, 1000},
	    {TEXT("run speed 0"), 0.5f, false, 0.0f, 20, 22},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRichCurve& Curve = Movement->WallRunMaxStickTime.EditorCurveData;
		Curve.Reset();
		if (!Case.bEmptyCurve)
		{
			// The same value at 0 and at 1 makes the limit independent of where between them the
			// curve is read. 0.5 s times 0.7 is 0.35 s, or 21 frames of 1/60 s, and the cases
			// allow one frame either way for rounding.
			Curve.AddKey(0.0f, Case.CurveSeconds);
			Curve.AddKey(1.0f, Case.CurveSeconds);
		}
		Movement->WallRunSpeed = Case.RunSpeed;
		StartRunOnStraightWall();
		// Still against the wall, so only time can end the run.
		Movement->Velocity = FVector::ZeroVector;
		int32 Frames = 0;
		// The limit of 1000 frames is also the count expected for the empty curve: that run must
		// still be going when the loop gives up. At run speed 0 the run must time out as usual,
		// with no NaN on the way.
		while (Frames < 1000 && Movement->IsWallRunning())
		{
			Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
			++Frames;
			ASSERT_FALSE(Movement->Velocity.ContainsNaN());
			ASSERT_FALSE(FMath::IsNaN(Movement->WallRunStickTime));
		}
		EXPECT_GE(Frames, Case.ExpectFramesMin);
		EXPECT_LE(Frames, Case.ExpectFramesMax);
	}
}

TEST_F(KRAGCharMovementComponentTest, ANegativeStickTimeEndsTheRunAtOnceWithoutNaN)
{
	Movement->WallRunStickyInitial = -0.5f;
	// The run does begin with the negative value, as the helper asserts; it is the first step that
	// ends it.
	StartRunOnStraightWall();
	Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_FALSE(Movement->Velocity.ContainsNaN());
}

TEST_F(KRAGCharMovementComponentTest, TheRunEndsWhereTheWallEnds)
{
	// The run starts at x = -1000 and the player is then moved while still in it, which leaves
	// only 50 cm of wall ahead.
	StartRunOnStraightWall();
	// Running towards the wall's open end at x = -2500.
	Player->SetActorLocation(FVector(-2450.0f, 500.0f - Radius() - 1.0f, 300.0f));
	Face(180.0f);
	Movement->Velocity = FVector(-1200.0f, 0.0f, 0.0f);
	int32 Frames = 0;
	while (Frames < 60 && Movement->IsWallRunning())
	{
		// The tick consumes the input, so it has to be given again before each one.
		Player->AddMovementInput(FVector(-1.0f, 0.0f, 0.0f));
		Movement->TickComponent(FrameStep, LEVELTICK_All, nullptr);
		++Frames;
	}
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_LT(Player->GetActorLocation().X, -2500.0f + Radius());
	// At 1200 a second a frame covers 20 cm, so the run must last beyond its first step and not
	// end because of the move or the turn.
	EXPECT_GT(Frames, 1);
}

TEST_F(KRAGCharMovementComponentTest, InputNearTheWallIsTurnedAlongItWithSuctionAndOtherInputIsLeft)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector Acceleration;
		FVector ExpectAcceleration;
		FVector ExpectSuction;
	};
	const FVector N = StraightWallNormal;
	// The suction is a quarter of the acceleration's size and points into the wall, against its
	// normal.
	const float S = 0.25f * 1000.0f;
	// Input at 45 degrees to the wall is turned along it and keeps its full size of 1000, not just
	// the 707 that already ran along it. At about 70 degrees, or straight away from the wall, the
	// input is left alone and there is no suction.
	const FCase Cases[] = {
	    {TEXT("none"), FVector::ZeroVector, FVector::ZeroVector, FVector::ZeroVector},
	    {TEXT("forward and into"), FVector(707.1f, 707.1f, 0.0f), FVector(1000.0f, 0.0f, 0.0f), FVector(0.0f, S, 0.0f)},
	    {TEXT("backward"), FVector(-1000.0f, 0.0f, 0.0f), FVector(-1000.0f, 0.0f, 0.0f), FVector(0.0f, S, 0.0f)},
	    {TEXT("straight away"), FVector(0.0f, -1000.0f, 0.0f), FVector(0.0f, -1000.0f, 0.0f), FVector::ZeroVector},
	    {TEXT("mostly into"), FVector(342.0f, 939.7f, 0.0f), FVector(342.0f, 939.7f, 0.0f), FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FVector Acceleration = Case.Acceleration;
		// Starts as ones, so that a zero result shows the call wrote it.
		FVector Suction(1.0f, 1.0f, 1.0f);
		Movement->ComputeWallRunAcceleration(N, Acceleration, Suction);
		EXPECT_TRUE(Acceleration.Equals(Case.ExpectAcceleration, 0.5f)) << *Acceleration.ToString();
		EXPECT_TRUE(Suction.Equals(Case.ExpectSuction, 0.5f)) << *Suction.ToString();
	}
	// A zero wall normal turns nothing and gives no NaN.
	FVector Acceleration(1000.0f, 0.0f, 0.0f);
	FVector Suction;
	Movement->ComputeWallRunAcceleration(FVector::ZeroVector, Acceleration, Suction);
	EXPECT_FALSE(Acceleration.ContainsNaN());
	EXPECT_FALSE(Suction.ContainsNaN());
}

TEST_F(KRAGCharMovementComponentTest, TheWallSweepFindsNearVerticalRunnableWallsWithinReach)
{
	FVector Normal;
	float Distance = 0.0f;
	FallBesideStraightWall(0);
	EXPECT_TRUE(Movement->SweepForWall(FVector(0.0f, 1.0f, 0.0f), Normal, Distance));
	EXPECT_TRUE(Normal.Equals(StraightWallNormal, 1.e-3f)) << *Normal.ToString();
	// The capsule is 1 cm off the wall, yet the distance reported is 25, so it must not be read as
	// the gap.
	EXPECT_FLOAT_EQ(Distance, 25.0f);
	EXPECT_FALSE(Movement->SweepForWall(FVector(0.0f, -1.0f, 0.0f), Normal, Distance));
	// Out of reach.
	Player->SetActorLocation(FVector(-1000.0f, 500.0f - Radius() - 30.0f, 300.0f));
	// The gap is now 30, beyond what the sweep reaches.
	EXPECT_FALSE(Movement->SweepForWall(FVector(0.0f, 1.0f, 0.0f), Normal, Distance));
	// A zero direction sweeps nowhere and finds nothing there.
	EXPECT_FALSE(Movement->SweepForWall(FVector::ZeroVector, Normal, Distance));
}

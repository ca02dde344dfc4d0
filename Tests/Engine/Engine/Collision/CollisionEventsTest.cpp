/*
 * Moves boxes and spheres about in a test world and compares the log that each actor keeps with an
 * expected sequence of events. Small helpers build the expected entries, and their order counts as
 * much as their text. The overlap tests start with the ball clear of the trigger and both logs
 * empty, then sweep, teleport, switch collision or destroy an actor. Later tests add a blocking
 * wall to check hits, and a second fixture checks what spawning does when the place is already
 * taken.
 */
#include "CollisionTestActors.h"

#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// The three entries that one beginning overlap leaves in a log, in the order they are raised. Only
// the component entry tells whether a sweep found the overlap.
const TArray<FString> BeginFromSweep(const TCHAR* Other)
{
	const FString Name(Other);
	return {TEXT("ComponentBegin(sweep) ") + Name, TEXT("NotifyBegin ") + Name, TEXT("ActorBegin ") + Name};
}

// The same three entries for an overlap found without a sweep, such as after a teleport, a spawn
// or a collision switch.
const TArray<FString> Begin(const TCHAR* Other)
{
	const FString Name(Other);
	return {TEXT("ComponentBegin ") + Name, TEXT("NotifyBegin ") + Name, TEXT("ActorBegin ") + Name};
}

const TArray<FString> End(const TCHAR* Other)
{
	const FString Name(Other);
	return {TEXT("ComponentEnd ") + Name, TEXT("NotifyEnd ") + Name, TEXT("ActorEnd ") + Name};
}

// First is taken by value, so the caller's list stays as it was.
TArray<FString> Concat(TArray<FString> First, const TArray<FString>& Second)
{
	First.Append(Second);
	return First;
}

// Joining the log into one string makes a failed comparison print both sequences whole and in
// order.
std::string Describe(const TArray<FString>& Log)
{
	return FString::Join(Log, TEXT(" | ")).ToStdString();
}

// A trigger box of extent 50 at the origin and a ball of radius 10 outside it, both overlapping everything dynamic.
class CollisionOverlapEventsTest : public ::testing::Test
{
protected:
	// The trigger reaches from -50 to 50 and the ball's near edge is at -190, so nothing overlaps
	// at the start. Clearing the logs drops whatever spawning may have recorded.
	void SetUp() override
	{
		Trigger = TestWorld.SpawnBox(TEXT("Trigger"), FVector::ZeroVector, FVector(50));
		Ball = TestWorld.SpawnSphere(TEXT("Ball"), FVector(-200, 0, 0), 10.0f);
		ClearLogs();
	}

	void ClearLogs()
	{
		Trigger->Log.Reset();
		Ball->Log.Reset();
	}

	FCollisionTestWorld TestWorld;
	ABoxTestActor* Trigger = nullptr;
	ASphereTestActor* Ball = nullptr;
};

TEST_F(CollisionOverlapEventsTest, SweptMoveIntoAndOutOfATriggerRaisesEachEventOnceOnBothSides)
{
	// The sweep ends at the trigger's centre, so the overlap begins and does not end yet.
	Ball->SetActorLocation(FVector::ZeroVector, true);
	EXPECT_EQ(Describe(Trigger->Log), Describe(BeginFromSweep(TEXT("Ball"))));
	EXPECT_EQ(Describe(Ball->Log), Describe(BeginFromSweep(TEXT("Trigger"))));
	EXPECT_TRUE(Trigger->IsOverlappingActor(Ball));
	EXPECT_TRUE(Ball->Sphere->IsOverlappingComponent(Trigger->Box));
	TArray<AActor*> Overlapping;
	Ball->GetOverlappingActors(Overlapping, ABoxTestActor::StaticClass());
	EXPECT_EQ(Overlapping.Num(), 1);
	// The array still holds the trigger from the query before, so this also checks that a query
	// empties it first.
	Ball->GetOverlappingActors(Overlapping, ASphereTestActor::StaticClass());
	EXPECT_TRUE(Overlapping.IsEmpty());

	// The ball is still inside the box, and an overlap that merely continues must add nothing to
	// the three begin entries.
	Ball->SetActorLocation(FVector(0, 20, 0), true);
	EXPECT_EQ(Trigger->Log.Num(), 3);

	// Leaving adds the end entries behind the earlier begin entries. Unlike those, they carry no
	// sweep mark.
	Ball->SetActorLocation(FVector(200, 0, 0), true);
	EXPECT_EQ(Describe(Trigger->Log), Describe(Concat(BeginFromSweep(TEXT("Ball")), End(TEXT("Ball")))));
	EXPECT_EQ(Describe(Ball->Log), Describe(Concat(BeginFromSweep(TEXT("Trigger")), End(TEXT("Trigger")))));
	EXPECT_FALSE(Trigger->IsOverlappingActor(Ball));
}

TEST_F(CollisionOverlapEventsTest, SweepThroughInOneMoveBeginsAndEndsButATeleportPassesUnseen)
{
	// The jump from -200 to 200 has no overlap at either end, and without a sweep the path between
	// is not looked at.
	Ball->SetActorLocation(FVector(200, 0, 0), false);
	EXPECT_TRUE(Trigger->Log.IsEmpty());

	// The path back crosses the whole box, so this one call has to raise both the begin and the
	// end events.
	Ball->SetActorLocation(FVector(-200, 0, 0), true);
	EXPECT_EQ(Describe(Trigger->Log), Describe(Concat(BeginFromSweep(TEXT("Ball")), End(TEXT("Ball")))));

	ClearLogs();
	// A teleport that ends inside the box does begin an overlap, but its component entry lacks the
	// sweep mark.
	Ball->SetActorLocation(FVector(0, 0, 30), false);
	EXPECT_EQ(Describe(Trigger->Log), Describe(Begin(TEXT("Ball"))));
}

TEST_F(CollisionOverlapEventsTest, NoEventsUnlessBothSidesGenerateOverlapEvents)
{
	struct FCase
	{
		bool bTriggerGenerates;
		bool bBallGenerates;
	};
	// The last case turns both sides on, which shows that the silence in the other three comes
	// from the switches.
	const FCase Cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
	for (const FCase& Case : Cases)
	{
		Trigger->Box->SetGenerateOverlapEvents(Case.bTriggerGenerates);
		Ball->Sphere->SetGenerateOverlapEvents(Case.bBallGenerates);
		// Drops the end entries left by the previous case and anything the switches raised.
		ClearLogs();
		Ball->SetActorLocation(FVector::ZeroVector, true);
		const bool bExpected = Case.bTriggerGenerates && Case.bBallGenerates;
		EXPECT_EQ(Trigger->IsOverlappingActor(Ball), bExpected);
		EXPECT_EQ(Trigger->Log.Num(), bExpected ? 3 : 0) << Describe(Trigger->Log);
		EXPECT_EQ(Ball->Log.Num(), bExpected ? 3 : 0) << Describe(Ball->Log);
		// Puts the ball outside again, so that the next case starts with a real entry into the
		// box.
		Ball->SetActorLocation(FVector(-200, 0, 0));
	}
}

TEST_F(CollisionOverlapEventsTest, EffectiveResponseIsTheWeakerOfBothSides)
{
	const ECollisionResponse Responses[] = {ECR_Ignore, ECR_Overlap, ECR_Block};
	for (const ECollisionResponse BallResponse : Responses)
	{
		for (const ECollisionResponse TriggerResponse : Responses)
		{
			// The ball leaves before the responses change, so the new pair of responses is met by
			// the sweep below and not by an overlap already in place.
			Ball->SetActorLocation(FVector(-200, 0, 0));
			Ball->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, BallResponse);
			Trigger->Box->SetCollisionResponseToChannel(ECC_WorldDynamic, TriggerResponse);
			ClearLogs();
			// The enumerators rise from ignore over overlap to block, so the smaller value is the
			// weaker response: block against overlap gives overlap.
			const ECollisionResponse Expected = FMath::Min(BallResponse, TriggerResponse);
			EXPECT_EQ(Ball->Sphere->GetCollisionResponseToComponent(Trigger->Box), Expected);
			EXPECT_EQ(Trigger->Box->GetCollisionResponseToComponent(Ball->Sphere), Expected);

			FHitResult Hit;
			Ball->SetActorLocation(FVector::ZeroVector, true, &Hit);
			const std::string Where = std::to_string(BallResponse) + " against " + std::to_string(TriggerResponse);
			EXPECT_EQ(Hit.bBlockingHit, Expected == ECR_Block) << Where;
			// A blocked ball halts with its centre just short of -60, the box face at -50 less the
			// radius of 10. In the other cases it arrives at 0. The limit of -59 leaves room for
			// the small gap kept before contact.
			EXPECT_EQ(Ball->GetActorLocation().X < -59.0f, Expected == ECR_Block) << Where;
			// Blocking is not overlapping: a pair that blocks must not be listed as an overlap or
			// raise begin events.
			EXPECT_EQ(Trigger->IsOverlappingActor(Ball), Expected == ECR_Overlap) << Where;
			EXPECT_EQ(Trigger->CountOf(TEXT("ComponentBegin(sweep) Ball")), Expected == ECR_Overlap ? 1 : 0) << Where;
		}
	}
}

TEST_F(CollisionOverlapEventsTest, SwitchingCollisionOffEndsOverlapsAndOnBeginsThemAgain)
{
	// One way of switching collision off and on again. The ball stays at the trigger's centre
	// throughout, so the events can only come from the switch.
	struct FCase
	{
		const TCHAR* Name;
		std::function<void(ASphereTestActor&, ABoxTestActor&, bool)> SetCollision;
	};
	const FCase Cases[] = {
	    {TEXT("ball's collision mode"), [](ASphereTestActor& Ball, ABoxTestActor&, bool bOn)
	     { Ball.Sphere->SetCollisionEnabled(bOn ? ECollisionEnabled::QueryOnly : ECollisionEnabled::NoCollision); }},
	    {TEXT("trigger's physics-only mode"),
	     [](ASphereTestActor&, ABoxTestActor& Trigger, bool bOn) {
		     // Overlaps are found by queries, so a mode with physics alone ends them just as no
		     // collision would.
		     Trigger.Box->SetCollisionEnabled(bOn ? ECollisionEnabled::QueryAndPhysics
		                                          : ECollisionEnabled::PhysicsOnly);
	     }},
	    {TEXT("ball's actor switch"),
	     [](ASphereTestActor& Ball, ABoxTestActor&, bool bOn) { Ball.SetActorEnableCollision(bOn); }},
	    {TEXT("trigger's actor switch"),
	     [](ASphereTestActor&, ABoxTestActor& Trigger, bool bOn) { Trigger.SetActorEnableCollision(bOn); }},
	    {TEXT("trigger's response"), [](ASphereTestActor&, ABoxTestActor& Trigger, bool bOn)
	     { Trigger.Box->SetCollisionResponseToAllChannels(bOn ? ECR_Overlap : ECR_Ignore); }},
	    {TEXT("ball's overlap events"),
	     [](ASphereTestActor& Ball, ABoxTestActor&, bool bOn) { Ball.Sphere->SetGenerateOverlapEvents(bOn); }},
	};
	// Starts the overlap that the first case ends. After that each case has to restore it, or the
	// next one would find nothing to end.
	Ball->SetActorLocation(FVector::ZeroVector);
	for (const FCase& Case : Cases)
	{
		ClearLogs();
		Case.SetCollision(*Ball, *Trigger, false);
		EXPECT_EQ(Describe(Trigger->Log), Describe(End(TEXT("Ball")))) << Case.Name;
		EXPECT_EQ(Describe(Ball->Log), Describe(End(TEXT("Trigger")))) << Case.Name;
		EXPECT_FALSE(Ball->IsOverlappingActor(Trigger)) << Case.Name;

		// Nothing moves here, so switching on must itself look for overlaps. The begin entry
		// therefore has no sweep mark.
		Case.SetCollision(*Ball, *Trigger, true);
		EXPECT_EQ(Trigger->CountOf(TEXT("ComponentBegin Ball")), 1) << Case.Name;
		EXPECT_TRUE(Ball->IsOverlappingActor(Trigger)) << Case.Name;
	}
	EXPECT_EQ(Ball->Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	// The actor's switch masks what the component reports, while the body keeps its own setting.
	// That kept setting is what comes back when the actor is switched on again.
	Ball->SetActorEnableCollision(false);
	EXPECT_EQ(Ball->Sphere->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Ball->Sphere->GetBodyCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

TEST_F(CollisionOverlapEventsTest, DestroyingAnActorEndsItsOverlaps)
{
	// A second ball inside the trigger, to show that destroying the first one ends that ball's
	// overlaps and leaves this one's alone.
	ASphereTestActor* Other = TestWorld.SpawnSphere(TEXT("Other"), FVector(0, 10, 0), 10.0f);
	Ball->SetActorLocation(FVector::ZeroVector);
	ClearLogs();

	Ball->Destroy();
	EXPECT_EQ(Describe(Trigger->Log), Describe(End(TEXT("Ball"))));
	EXPECT_TRUE(Trigger->IsOverlappingActor(Other));

	// ClearLogs does not cover this ball, so its earlier entries have to go before the trigger's
	// end events are compared.
	Other->Log.Reset();
	Trigger->Destroy();
	EXPECT_EQ(Describe(Other->Log), Describe(End(TEXT("Trigger"))));
	// The surviving side must not keep a pointer to a component of the destroyed trigger.
	TArray<UPrimitiveComponent*> Components;
	Other->GetOverlappingComponents(Components);
	EXPECT_TRUE(Components.IsEmpty());
}

TEST_F(CollisionOverlapEventsTest, ActorEventsFollowTheFirstAndLastPairOfComponents)
{
	// A second box on the same actor, reaching from 50 to 150 and so touching the first one at 50.
	// It is created after the actor was spawned, so it has to be attached and registered by hand.
	UBoxComponent* Annex = NewObject<UBoxComponent>(Trigger, UBoxComponent::StaticClass(), FName(TEXT("Annex")));
	Annex->SetupAttachment(Trigger->GetRootComponent());
	Annex->SetRelativeLocation(FVector(100, 0, 0));
	Annex->SetBoxExtent(FVector(50));
	Annex->RegisterComponent();

	// The ball touches the first box at 0, both at 50, the annex alone at 120 and neither at 300.
	const FVector Steps[] = {FVector::ZeroVector, FVector(50, 0, 0), FVector(120, 0, 0), FVector(300, 0, 0)};
	const int32 ExpectedBegins[] = {1, 1, 1, 1};
	// At 120 the first box has lost the ball but the annex still holds it, so the actor-level end
	// must wait for the last step.
	const int32 ExpectedEnds[] = {0, 0, 0, 1};
	for (int32 Step = 0; Step < 4; ++Step)
	{
		Ball->SetActorLocation(Steps[Step]);
		EXPECT_EQ(Trigger->CountOf(TEXT("ActorBegin Ball")), ExpectedBegins[Step]) << Step;
		EXPECT_EQ(Trigger->CountOf(TEXT("NotifyEnd Ball")), ExpectedEnds[Step]) << Step;
		EXPECT_EQ(Ball->CountOf(TEXT("ActorEnd Trigger")), ExpectedEnds[Step]) << Step;
	}
	// The trigger's log has just one component begin, as the annex adds none to it. The ball's
	// sphere meets two boxes and logs a begin for both.
	EXPECT_EQ(Trigger->CountOf(TEXT("ComponentBegin Ball")), 1);
	EXPECT_EQ(Ball->CountOf(TEXT("ComponentBegin Trigger")), 2);
}

TEST_F(CollisionOverlapEventsTest, HandlerThatDestroysItsActorLeavesTheEventsBalanced)
{
	// Makes the trigger destroy itself from within its own begin handler, while the move that
	// raised the event is still under way.
	Trigger->bDestroyOnBeginOverlap = true;
	Ball->SetActorLocation(FVector::ZeroVector, true);
	EXPECT_TRUE(Trigger->IsActorBeingDestroyed());
	// The component begin had already reached the ball, so a component end must follow. The notify
	// and actor entries are absent for both the begin and the end, which keeps each kind of event
	// paired.
	EXPECT_EQ(Describe(Ball->Log), Describe({TEXT("ComponentBegin(sweep) Trigger"), TEXT("ComponentEnd Trigger")}));
	TArray<UPrimitiveComponent*> Components;
	Ball->GetOverlappingComponents(Components);
	EXPECT_TRUE(Components.IsEmpty());
	// The pair is already gone, so moving away must not end it a second time.
	Ball->SetActorLocation(FVector(200, 0, 0), true);
	EXPECT_EQ(Ball->Log.Num(), 2);
}

TEST_F(CollisionOverlapEventsTest, ActorSpawnedInsideBeginsOverlappingWhenItBeginsPlay)
{
	// The new ball lies wholly inside the trigger and never moves, so its overlap must be found
	// without any sweep.
	ASphereTestActor* Late = TestWorld.SpawnSphere(TEXT("Late"), FVector(0, 0, 20), 5.0f);
	EXPECT_EQ(Describe(Trigger->Log), Describe(Begin(TEXT("Late"))));
	EXPECT_TRUE(Late->IsOverlappingActor(Trigger));
}

TEST_F(CollisionOverlapEventsTest, SweptMoveStopsShortOfAWallAndBothSidesHearTheHit)
{
	// The wall reaches from 150 to 250 in X, on the far side of the trigger as seen from the ball.
	ABoxTestActor* Wall =
	    TestWorld.SpawnBox(TEXT("Wall"), FVector(200, 0, 0), FVector(50), UCollisionProfile::BlockAll_ProfileName);
	// The weaker response wins, so a blocking wall is not enough: the ball must also block the
	// wall's channel.
	Ball->Sphere->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);
	ClearLogs();

	FHitResult Hit;
	// The call returns true because the ball moved, even though the wall stopped it before the
	// target.
	EXPECT_TRUE(Ball->SetActorLocation(FVector(400, 0, 0), true, &Hit));
	EXPECT_TRUE(Hit.IsValidBlockingHit());
	EXPECT_EQ(Hit.GetActor(), Wall);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1, 0, 0), 1.e-3f));
	EXPECT_NEAR(Hit.ImpactPoint.X, 150.0f, 1.e-3f);
	// The wall's face at 150 less the ball's radius puts the centre at 140 on contact. The ball
	// must stop before that, by less than one unit.
	const float ContactX = 150.0f - 10.0f;
	EXPECT_LT(Ball->GetActorLocation().X, ContactX);
	EXPECT_GT(Ball->GetActorLocation().X, ContactX - 1.0f);
	// Location is where the moving shape's centre came to rest, about 140, while ImpactPoint lies
	// on the wall's face at 150.
	EXPECT_NEAR(Hit.Location.X, Ball->GetActorLocation().X, 1.e-3f);
	// The trigger lies between start and wall, so its begin and end entries come first. The hit
	// follows, marked as moved for the ball and as struck for the wall.
	EXPECT_EQ(Describe(Ball->Log), Describe(Concat(Concat(BeginFromSweep(TEXT("Trigger")), End(TEXT("Trigger"))),
	                                               {TEXT("NotifyHit(moved) Wall"), TEXT("ComponentHit Wall")})));
	EXPECT_EQ(Describe(Wall->Log), Describe({TEXT("NotifyHit(struck) Ball"), TEXT("ComponentHit Ball")}));

	// Pressing on stays put; backing off moves.
	const FVector Resting = Ball->GetActorLocation();
	// The ball already rests against the wall, so it covers no distance: the call returns false
	// and the hit time is 0.
	EXPECT_FALSE(Ball->SetActorLocation(Resting + FVector(20, 0, 0), true, &Hit));
	EXPECT_EQ(Ball->GetActorLocation(), Resting);
	EXPECT_EQ(Hit.Time, 0.0f);
	// The move away also rises in Z, so contact at the start must not hold up a motion that has no
	// part towards the wall.
	EXPECT_TRUE(Ball->SetActorLocation(Resting + FVector(-20, 0, 20), true, &Hit));
	EXPECT_FALSE(Hit.bBlockingHit);

	// Ignored by the mover, the wall neither stops it nor is hit.
	Ball->Sphere->IgnoreActorWhenMoving(Wall, true);
	EXPECT_TRUE(Ball->SetActorLocation(FVector(200, 0, 0), true, &Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Ball->GetActorLocation(), FVector(200, 0, 0));
}

TEST_F(CollisionOverlapEventsTest, SweptMoveStartingInsideAWallMayLeaveButNotGoDeeper)
{
	ABoxTestActor* Wall =
	    TestWorld.SpawnBox(TEXT("Wall"), FVector(200, 0, 0), FVector(50), UCollisionProfile::BlockAll_ProfileName);
	Ball->Sphere->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Block);
	// Placed without a sweep, the ball reaches to 155 and so sits 5 units deep in the wall, whose
	// face is at 150.
	Ball->SetActorLocation(FVector(145, 0, 0));

	FHitResult Hit;
	// Heading further in is refused outright: the ball stays where it was, and the hit reports
	// that it began in penetration.
	EXPECT_FALSE(Ball->SetActorLocation(FVector(170, 0, 0), true, &Hit));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.GetActor(), Wall);
	EXPECT_EQ(Ball->GetActorLocation(), FVector(145, 0, 0));

	// The same starting overlap must not block the way out, or an object caught in a wall could
	// never leave it.
	EXPECT_TRUE(Ball->SetActorLocation(FVector(100, 0, 0), true, &Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Ball->GetActorLocation(), FVector(100, 0, 0));
}

// A wall of extent 100 at the origin, and a blocking box of extent 32 asked to spawn partly inside it.
class SpawnCollisionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWorld.SpawnBox(TEXT("Wall"), FVector::ZeroVector, FVector(WallExtent),
		                   UCollisionProfile::BlockAll_ProfileName);
	}

	static constexpr float WallExtent = 100.0f;
	static constexpr float BoxExtent = 32.0f;
	FCollisionTestWorld TestWorld;
};

TEST_F(SpawnCollisionTest, SpawnHonoursTheCollisionHandlingMethod)
{
	using EMethod = ESpawnActorCollisionHandlingMethod;
	// One spawn request and its outcome: whether an actor results, and whether it was moved from
	// the place asked for.
	struct FCase
	{
		EMethod Method;
		FVector Location;
		bool bSpawns;
		bool bPushedOut;
	};
	// A box at 80 reaches from 48 to 112, so it is 52 units deep in the wall, whose face is at
	// 100.
	const FVector Inside(80, 0, 0);
	const FVector Outside(300, 0, 0);
	// Overlapping the wall by less than the resting tolerance is touching, not colliding; by more, it collides.
	const FVector Resting(WallExtent + BoxExtent - 0.005f, 0, 0);
	// The box touches the wall exactly at 132. This place overlaps by 0.05 and the resting one by
	// 0.005, which puts the tolerance between the two.
	const FVector JustInside(WallExtent + BoxExtent - 0.05f, 0, 0);
	// In this world the undefined method gives the same result as the one that refuses to spawn on
	// collision.
	const FCase Cases[] = {
	    {EMethod::Undefined, Inside, false, false},
	    {EMethod::DontSpawnIfColliding, Inside, false, false},
	    {EMethod::DontSpawnIfColliding, Outside, true, false},
	    {EMethod::DontSpawnIfColliding, Resting, true, false},
	    {EMethod::DontSpawnIfColliding, JustInside, false, false},
	    {EMethod::AlwaysSpawn, Inside, true, false},
	    {EMethod::AdjustIfPossibleButAlwaysSpawn, Inside, true, true},
	    {EMethod::AdjustIfPossibleButDontSpawnIfColliding, Inside, true, true},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf("Box%d", Index++);
		ABlockingBoxTestActor* Actor =
		    TestWorld.Spawn<ABlockingBoxTestActor>(*Name, Case.Location, FRotator::ZeroRotator, Case.Method);
		// The assertion ends the test on a mismatch, so below it a null actor is an expected
		// refusal and can be skipped.
		ASSERT_EQ(Actor != nullptr, Case.bSpawns) << *Name;
		if (!Actor)
		{
			continue;
		}
		const FVector Location = Actor->GetActorLocation();
		if (Case.bPushedOut)
		{
			// Out along the shortest way, by no more than a small margin.
			EXPECT_GE(Location.X, WallExtent + BoxExtent) << *Name;
			// The shortest way out is 52 units along X, from 80 to 132, so the result must lie
			// from 132 to just under 133 with Y unchanged.
			EXPECT_LT(Location.X, WallExtent + BoxExtent + 1.0f) << *Name;
			EXPECT_NEAR(Location.Y, 0.0f, 1.e-3f) << *Name;
			// Confirms that the new place is really free. The actor itself is left out of the
			// query, since it already stands there and would block it.
			EXPECT_FALSE(TestWorld.Get()->OverlapBlockingTestByChannel(
			    Location, FQuat::Identity, ECC_WorldDynamic, Actor->Box->GetCollisionShape(),
			    FCollisionQueryParams(SCENE_QUERY_STAT(Test), false, Actor)))
			    << *Name;
		}
		else
		{
			// A box that was not pushed must stand exactly where it was asked to, even inside the
			// wall.
			EXPECT_EQ(Location, Case.Location) << *Name;
		}
		// Several cases use the same place, so this box must be gone before the next one spawns or
		// the two would collide.
		Actor->Destroy();
	}
}
} // namespace

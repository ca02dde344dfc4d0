/*
 * Tests the static helpers of UKRAGMiscBPFuncs on real actors, levels, materials and widgets. Most
 * tests build a table of cases, call one helper per row and compare the outcome with the row's
 * expected value. The actor tests share a fixture that owns a test world, and the destructible
 * tests also step that world's frames because their work is spread over ticks. The material tests
 * build a layer stack in memory, and one repeats the lookup on the project's own assets. Null
 * entries and null arguments are passed throughout, as the helpers must tolerate them.
 */
#include "Framework/KRAGMiscBPFuncs.h"
#include "Components/DestructibleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/Level.h"
#include "Engine/Texture.h"
#include "GameFramework/Actor.h"
#include "KRAGame/UI/UITestWorld.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
// An actor that stands where it is put.
class AMiscFuncsTestActor : public AActor
{
	DECLARE_CLASS_BODY(AMiscFuncsTestActor, AActor)

public:
	// The root component is what holds an actor's location; without it a spawn position would be
	// lost, as the rootless actor in the origins box test shows.
	AMiscFuncsTestActor() { SetRootComponent(CreateDefaultSubobject<USphereComponent>(TEXT("Root"))); }
};

class AMiscFuncsTestSubActor : public AMiscFuncsTestActor
{
	DECLARE_CLASS_BODY(AMiscFuncsTestSubActor, AMiscFuncsTestActor)
};

// A destructible that counts its nudges; on the one asked for, it lands where its room put it, so its bounds move.
class UFixupTestDestructible : public UDestructibleComponent
{
	DECLARE_CLASS_BODY(UFixupTestDestructible, UDestructibleComponent)

public:
	// The count goes up before the comparison, so the first nudge is number 1 and INDEX_NONE never
	// matches. The landing adds 50 to Z on top of whatever the offset does.
	void ApplyWorldOffset(const FVector& InOffset, bool bWorldShift) override
	{
		++NumNudges;
		if (NumNudges == LandsOnNudge)
		{
			SetRelativeLocation(GetRelativeLocation() + FVector(0.0f, 0.0f, 50.0f));
		}
		Super::ApplyWorldOffset(InOffset, bWorldShift);
	}

	int32 NumNudges = 0;
	int32 LandsOnNudge = INDEX_NONE;
};

class AFixupTestActor : public AActor
{
	DECLARE_CLASS_BODY(AFixupTestActor, AActor)

public:
	AFixupTestActor()
	{
		Destructible = CreateDefaultSubobject<UFixupTestDestructible>(TEXT("Destructible"));
		SetRootComponent(Destructible);
	}

	TObjectPtr<UFixupTestDestructible> Destructible;
};

FVector V(float X, float Y, float Z = 0.0f)
{
	return FVector(X, Y, Z);
}
} // namespace

IMPLEMENT_CLASS(AMiscFuncsTestActor, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AMiscFuncsTestSubActor, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UFixupTestDestructible, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AFixupTestActor, "/Script/KRAGameTests")

class KRAGMiscBPFuncsTest : public ::testing::Test
{
protected:
	// Without a class this gives an actor with a root, so the location asked for can be read back.
	AActor* SpawnAt(const FVector& Location, UClass* Class = AMiscFuncsTestActor::StaticClass())
	{
		return World->SpawnActor(Class, Location);
	}

	// Actors at the locations; a NaN X stands for a null entry.
	TArray<AActor*> SpawnAll(const TArray<FVector>& Locations)
	{
		TArray<AActor*> Actors;
		for (const FVector& Location : Locations)
		{
			Actors.Add(FMath::IsNaN(Location.X) ? nullptr : SpawnAt(Location));
		}
		return Actors;
	}

	// The level becomes a second one beside the persistent level, which lets a test tell the two
	// apart.
	ULevel* AddRoomLevel()
	{
		ULevel* Level = NewObject<ULevel>(World, ULevel::StaticClass(), TEXT("Room"));
		World->AddLevel(Level);
		return Level;
	}

	// Must stay declared before World, because members are initialised in declaration order and
	// World is read from it.
	FTestWorld TestWorld{TEXT("/Game/Tests/MiscFuncs")};
	UWorld* World = TestWorld.World;
};

namespace
{
// Marks a null entry inside a list of plain vectors. NaN is unequal even to itself, which is why
// SpawnAll looks for it with IsNaN and not with a comparison.
const float Null = std::numeric_limits<float>::quiet_NaN();

// Expected is matched to Locations by index, so both lists need the same length.
struct FDistributeCase
{
	const char* Name;
	TArray<FVector> Locations;
	TArray<FVector> Expected;
};
} // namespace

TEST_F(KRAGMiscBPFuncsTest, DistributeActorsSpacesThemAlongTheDiagonalInArrayOrder)
{
	// The actors are spread evenly from the lowest to the highest corner of the box around them.
	// In "Example" the box runs from (0, 0) to (10, 6), so three actors stand (5, 3) apart, and
	// the last entry moves from (4, 6) to (10, 6). In "ThreeAxes" the box runs from (-3, 0, 0) to
	// (6, 6, 9), which makes the step (3, 2, 3). A null entry still uses up a step: the middle
	// place (5, 2) stays empty.
	const FDistributeCase Cases[] = {
	    {"Example", {V(0, 0), V(10, 0), V(4, 6)}, {V(0, 0), V(5, 3), V(10, 6)}},
	    {"OneActorStays", {V(7, 8, 9)}, {V(7, 8, 9)}},
	    {"NullEntryKeepsItsPlace", {V(8, 4), V(Null, 0), V(2, 0)}, {V(2, 0), V(Null, 0), V(8, 4)}},
	    {"ThreeAxes",
	     {V(0, 0, 9), V(3, 3, 3), V(6, 0, 0), V(-3, 6, 0)},
	     {V(-3, 0, 0), V(0, 2, 3), V(3, 4, 6), V(6, 6, 9)}},
	};
	for (const FDistributeCase& Case : Cases)
	{
		const TArray<AActor*> Actors = SpawnAll(Case.Locations);
		UKRAGMiscBPFuncs::DistributeActors(Actors);
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			// Skips the null entries, whose expected location holds NaN and would equal nothing.
			if (Actors[Index])
			{
				EXPECT_TRUE(Actors[Index]->GetActorLocation().Equals(Case.Expected[Index], 1.0e-4f))
				    << Case.Name << " entry " << Index;
			}
		}
	}
	// An empty list leaves nothing to compare; the call only has to return.
	UKRAGMiscBPFuncs::DistributeActors({});
}

TEST_F(KRAGMiscBPFuncsTest, OriginsBoxCountsAnActorWithoutRootAtTheOrigin)
{
	FVector Min;
	FVector Max;
	// Min and Max start without a set value, so the zeros must come from the call itself.
	UKRAGMiscBPFuncs::GetActorOriginsBBox({}, Min, Max);
	EXPECT_EQ(Min, FVector::ZeroVector);
	EXPECT_EQ(Max, FVector::ZeroVector);

	// Although spawned at (50, 50, 50), this actor has no root to keep that location and counts as
	// (0, 0, 0).
	AActor* Rootless = World->SpawnActor(AActor::StaticClass(), V(50, 50, 50));
	ASSERT_EQ(Rootless->GetRootComponent(), nullptr);
	// The two rooted actors alone would give (4, -9, 1) to (5, -3, 2). The rootless one pulls the
	// minimum X and Z down to 0 and the maximum Y up to 0, while the null adds nothing.
	UKRAGMiscBPFuncs::GetActorOriginsBBox({SpawnAt(V(5, -3, 2)), nullptr, Rootless, SpawnAt(V(4, -9, 1))}, Min, Max);
	EXPECT_EQ(Min, V(0, -9, 0));
	EXPECT_EQ(Max, V(5, 0, 2));

	// A list holding only nulls is not treated as empty: the box keeps its inverted starting
	// values, the largest float as minimum and its negative as maximum. Callers cannot take zero
	// as the sign that no actor was found.
	UKRAGMiscBPFuncs::GetActorOriginsBBox({nullptr}, Min, Max);
	EXPECT_EQ(Min, FVector(3.4028235e38f, 3.4028235e38f, 3.4028235e38f));
	EXPECT_EQ(Max, FVector(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f));
}

namespace
{
struct FClosestCase
{
	const char* Name;
	TArray<FVector> Locations;
	// INDEX_NONE for none.
	int32 Expected;
};
} // namespace

// Distance is measured from the ray's line, not from its start: (50, 2) beats (10, 8) and (30, 3)
// because it lies 2 away. Being slightly ahead is not enough. The actor at (1.7, 9.85) is nearer
// to the line than (100, 20), but it stands about 80 degrees off the direction and is passed over.
// When no actor qualifies the first entry is returned, whatever it is.
TEST_F(KRAGMiscBPFuncsTest, ClosestActorToRayIsTheNearestAheadOrElseTheFirstEntry)
{
	// The ray runs from (0, 0, 0) along X.
	const FClosestCase Cases[] = {
	    {"Empty", {}, INDEX_NONE},
	    {"NothingAheadGivesTheFirst", {V(-10, 0), V(0, 10), V(1, 10)}, 0},
	    {"NearestToTheLine", {V(10, 8), V(50, 2), V(30, 3)}, 1},
	    {"TieGoesToTheEarlier", {V(30, -5), V(10, 5), V(20, 5)}, 0},
	    {"OnTheLineIsNearest", {V(10, 5), V(30, 0), V(40, 0)}, 1},
	    {"BehindDoesNotCount", {V(-50, 0.1f), V(10, 4)}, 1},
	    {"NullEntrySkipped", {V(Null, 0), V(10, 1)}, 1},
	    {"NullFirstEntryWithNothingAhead", {V(Null, 0), V(-10, 0)}, 0},
	    {"OutsideTheConeDoesNotCount", {V(1.7f, 9.85f), V(100, 20)}, 1},
	};
	for (const FClosestCase& Case : Cases)
	{
		const TArray<AActor*> Actors = SpawnAll(Case.Locations);
		// When the first entry is null and nothing lies ahead, index 0 also yields null here, so
		// that result looks the same as the one for an empty list.
		const AActor* Expected = Case.Expected == INDEX_NONE ? nullptr : Actors[Case.Expected];
		EXPECT_EQ(UKRAGMiscBPFuncs::GetClosestActorToRay(Actors, FVector::ZeroVector, V(1, 0)), Expected) << Case.Name;
	}
}

// Removal swaps the last entry into the gap, so {B, A, C} without B becomes {C, A}. With {A, B, C,
// D} both B and D must go, which means an entry moved into a gap may not escape the class check.
TEST_F(KRAGMiscBPFuncsTest, RemoveActorsOfClassFillsEachGapWithTheLastEntry)
{
	// All four share one location because only their class matters here.
	AActor* A = SpawnAt(V(0, 0));
	AActor* B = SpawnAt(V(0, 0), AMiscFuncsTestSubActor::StaticClass());
	AActor* C = SpawnAt(V(0, 0));
	AActor* D = SpawnAt(V(0, 0), AMiscFuncsTestSubActor::StaticClass());
	const UClass* Sub = AMiscFuncsTestSubActor::StaticClass();
	struct FCase
	{
		const char* Name;
		TArray<AActor*> Actors;
		UClass* Class;
		TArray<AActor*> Expected;
	};
	const FCase Cases[] = {
	    {"TwoOfTheClass", {A, B, C, D}, const_cast<UClass*>(Sub), {A, C}},
	    {"OrderIsNotKept", {B, A, C}, const_cast<UClass*>(Sub), {C, A}},
	    {"SubclassesCount", {A, B, C}, AMiscFuncsTestActor::StaticClass(), {}},
	    {"NullEntriesStay", {nullptr, B, nullptr}, const_cast<UClass*>(Sub), {nullptr, nullptr}},
	    {"NoClassRemovesNothing", {A, B}, nullptr, {A, B}},
	};
	for (const FCase& Case : Cases)
	{
		// Works on a copy, since the call edits the array it is given and the case table is const.
		TArray<AActor*> Actors = Case.Actors;
		UKRAGMiscBPFuncs::RemoveActorsOfClass(Actors, Case.Class);
		EXPECT_EQ(Actors, Case.Expected) << Case.Name;
	}
}

// Covers spawning and listing together, since the lists are the evidence of which level each actor
// went to. The lists are compared in spawn order.
TEST_F(KRAGMiscBPFuncsTest, ActorsSpawnIntoTheirLevelAndAreFoundThere)
{
	ULevel* Room = AddRoomLevel();
	AActor* Owner = SpawnAt(V(0, 0));
	const FTransform Transform(FRotator(0.0f, 90.0f, 0.0f), V(1, 2, 3));
	AActor* InRoom =
	    UKRAGMiscBPFuncs::SpawnActorInLevel(Owner, AMiscFuncsTestActor::StaticClass(), Transform, Room, Owner);
	ASSERT_NE(InRoom, nullptr);
	EXPECT_EQ(InRoom->GetLevel(), Room);
	EXPECT_EQ(InRoom->GetOwner(), Owner);
	EXPECT_TRUE(InRoom->GetActorLocation().Equals(V(1, 2, 3), 1.0e-4f));
	AActor* SubInRoom = UKRAGMiscBPFuncs::SpawnActorInLevel(Owner, AMiscFuncsTestSubActor::StaticClass(),
	                                                        FTransform::Identity, Room, nullptr);
	// Spawned only to be destroyed below, to show that a destroyed actor drops out of the list of
	// its level.
	AActor* Gone = UKRAGMiscBPFuncs::SpawnActorInLevel(Owner, AMiscFuncsTestActor::StaticClass(), FTransform::Identity,
	                                                   Room, nullptr);
	// A null level means the persistent level, where this actor is later found next to Owner.
	AActor* Persistent = UKRAGMiscBPFuncs::SpawnActorInLevel(Owner, AMiscFuncsTestActor::StaticClass(),
	                                                         FTransform::Identity, nullptr, nullptr);
	Gone->Destroy();

	EXPECT_EQ(UKRAGMiscBPFuncs::GetActorsOfLevel(Room, AMiscFuncsTestActor::StaticClass()),
	          (TArray<AActor*>{InRoom, SubInRoom}));
	EXPECT_EQ(UKRAGMiscBPFuncs::GetActorsOfLevel(Room, AMiscFuncsTestSubActor::StaticClass()),
	          TArray<AActor*>{SubInRoom});
	EXPECT_EQ(UKRAGMiscBPFuncs::GetActorsOfLevel(World->GetPersistentLevel(), AMiscFuncsTestActor::StaticClass()),
	          (TArray<AActor*>{Owner, Persistent}));
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetActorsOfLevel(nullptr, AMiscFuncsTestActor::StaticClass()).IsEmpty());
	// The flag stays off for the rest of the test, so every lookup that needs Room's actors has to
	// come before this line.
	Room->bIsVisible = false;
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetActorsOfLevel(Room, AMiscFuncsTestActor::StaticClass()).IsEmpty())
	    << "a hidden level is not walked";

	EXPECT_EQ(
	    UKRAGMiscBPFuncs::SpawnActorInLevel(nullptr, AMiscFuncsTestActor::StaticClass(), Transform, Room, nullptr),
	    nullptr);
	EXPECT_EQ(UKRAGMiscBPFuncs::SpawnActorInLevel(Owner, nullptr, Transform, Room, nullptr), nullptr);
	// A material created on its own has no world to reach through its outers, so there is nowhere
	// to spawn.
	EXPECT_EQ(UKRAGMiscBPFuncs::SpawnActorInLevel(NewObject<UMaterial>(), AMiscFuncsTestActor::StaticClass(), Transform,
	                                              Room, nullptr),
	          nullptr)
	    << "a context without a world";
}

TEST_F(KRAGMiscBPFuncsTest, OuterLevelAndPersistence)
{
	ULevel* Room = AddRoomLevel();
	AActor* InPersistent = SpawnAt(V(0, 0));
	FActorSpawnParameters InRoomParameters;
	// Puts the actor in Room through the engine's own spawn, so this test does not depend on
	// SpawnActorInLevel.
	InRoomParameters.OverrideLevel = Room;
	AActor* InRoom =
	    World->SpawnActor<AActor>(AMiscFuncsTestActor::StaticClass(), V(0, 0), FRotator::ZeroRotator, InRoomParameters);
	struct FCase
	{
		const char* Name;
		UObject* Object;
		ULevel* ExpectedLevel;
		bool bExpectedPersistent;
	};
	// The search begins at the object's outer, not at the object. That is why a component finds
	// the level through its actor, and why the persistent level itself yields null and does not
	// count as being in the persistent level.
	const FCase Cases[] = {
	    {"ActorInPersistentLevel", InPersistent, World->GetPersistentLevel(), true},
	    {"ComponentInPersistentLevel", InPersistent->GetRootComponent(), World->GetPersistentLevel(), true},
	    {"ActorInRoom", InRoom, Room, false},
	    {"ComponentInRoom", InRoom->GetRootComponent(), Room, false},
	    {"LevelIsNotItsOwnOuter", World->GetPersistentLevel(), nullptr, false},
	    {"ObjectOutsideAnyLevel", NewObject<UMaterial>(), nullptr, false},
	    {"Null", nullptr, nullptr, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UKRAGMiscBPFuncs::GetOuterLevel(Case.Object), Case.ExpectedLevel) << Case.Name;
		EXPECT_EQ(UKRAGMiscBPFuncs::IsInPersistentLevel(Case.Object), Case.bExpectedPersistent) << Case.Name;
	}
	// Printing returns nothing to compare; the calls only have to cope with a nested object and
	// with null.
	UKRAGMiscBPFuncs::PrintOuters(InRoom->GetRootComponent());
	UKRAGMiscBPFuncs::PrintOuters(nullptr);
}

TEST_F(KRAGMiscBPFuncsTest, FocusedComponentDrawsIntoCustomDepthAsTheGunsDo)
{
	USceneComponent* Root = SpawnAt(V(0, 0))->GetRootComponent();
	auto* Sphere = Cast<UPrimitiveComponent>(Root);
	ASSERT_NE(Sphere, nullptr);
	// Value 128 is the top bit of the eight-bit stencil, and the matching mask limits writing to
	// that bit, leaving the other seven to other uses.
	UKRAGMiscBPFuncs::MarkComponentForFocusedEffect(Sphere);
	EXPECT_TRUE(Sphere->bRenderCustomDepth);
	EXPECT_EQ(Sphere->CustomDepthStencilValue, 128);
	EXPECT_EQ(Sphere->CustomDepthStencilWriteMask, ERSM_128);
	UKRAGMiscBPFuncs::MarkComponentForFocusedEffect(nullptr);
}

namespace
{
// One run of the repeated nudging: what makes the bounds change, if anything, and how many nudges
// are made before it ends.
struct FFixupCase
{
	const char* Name;
	// The nudge on which the destructible's bounds move; INDEX_NONE for never.
	int32 LandsOnNudge;
	// True when the recorded bounds are wrong before the fixup starts, so that merely recomputing
	// them counts as a change.
	bool bStaleBounds;
	int32 ExpectedNudges;
};

// Nudging stops at the first change of bounds or after 100 nudges. With a landing on nudge 3, the
// first two change nothing and the third ends it, giving 3. A landing set for nudge 101 lies one
// past the limit, so the count stays at 100.
const FFixupCase FixupCases[] = {
    {"BoundsNeverChangeGivesAHundredNudges", INDEX_NONE, false, 100},
    {"StopsOnceTheBoundsMove", 3, false, 3},
    {"StaleBoundsAreFixedByTheFirstNudge", INDEX_NONE, true, 1},
    {"LandingAfterTheLimitIsNeverReached", 101, false, 100},
};

// Adds a parameter to the common fixture, so each case gets its own world and its own tick count.
class DestructibleFixupTest : public KRAGMiscBPFuncsTest, public ::testing::WithParamInterface<FFixupCase>
{
};
} // namespace

TEST_P(DestructibleFixupTest, NudgesOncePerTickUntilTheBoundsChangeOrAHundredTicks)
{
	const FFixupCase& Case = GetParam();
	auto* Actor = Cast<AFixupTestActor>(World->SpawnActor(AFixupTestActor::StaticClass(), V(10, 20, 30)));
	UFixupTestDestructible* Destructible = Actor->Destructible;
	Destructible->LandsOnNudge = Case.LandsOnNudge;
	// Has to happen before scheduling, so that the wrong origin is what the fixup starts from. The
	// first nudge recomputes the bounds around the real location (10, 20, 30), which differs, and
	// the work is done after 1.
	if (Case.bStaleBounds)
	{
		// Where the destructible stood before its room was moved into place.
		Destructible->Bounds.Origin = V(-500, 0, 0);
	}

	UKRAGMiscBPFuncs::ScheduleDestructibleFixup(Destructible);
	EXPECT_EQ(Destructible->NumNudges, 0) << "the first nudge waits for the next tick";
	// Checks the pace frame by frame for at most 5 ticks. A case that ends sooner is followed only
	// to its last nudge: 3 ticks for a landing on nudge 3, 1 tick for stale bounds.
	for (int32 Tick = 1; Tick <= FMath::Min(Case.ExpectedNudges, 5); ++Tick)
	{
		TestWorld.StepFrames(1);
		EXPECT_EQ(Destructible->NumNudges, Tick) << "one nudge per tick";
	}
	// Goes well past the limit: after 5 single ticks this makes 155, so a fixup that failed to
	// stop at 100 would show a higher count.
	TestWorld.StepFrames(150);
	EXPECT_EQ(Destructible->NumNudges, Case.ExpectedNudges);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique in its table.
INSTANTIATE_TEST_SUITE_P(Framework, DestructibleFixupTest, ::testing::ValuesIn(FixupCases),
                         [](const ::testing::TestParamInfo<FFixupCase>& Info) { return Info.param.Name; });

TEST_F(KRAGMiscBPFuncsTest, FixupEndsWithItsDestructible)
{
	auto* Actor = Cast<AFixupTestActor>(World->SpawnActor(AFixupTestActor::StaticClass(), V(0, 0)));
	// A weak pointer does not keep the component alive, so it can be asked after the actor's
	// destruction whether the component is still valid.
	TWeakObjectPtr<UFixupTestDestructible> Destructible = Actor->Destructible.Get();
	UKRAGMiscBPFuncs::ScheduleDestructibleFixup(Destructible.Get());
	TestWorld.StepFrames(4);
	const int32 NudgesBefore = Destructible->NumNudges;
	EXPECT_EQ(NudgesBefore, 4);
	Actor->Destroy();
	// Only 4 of the possible 100 nudges have been made, so the repeated work is still pending when
	// its target goes away. These frames would run it on a dead component if it did not end by
	// itself.
	TestWorld.StepFrames(10);
	EXPECT_FALSE(Destructible.IsValid());

	UKRAGMiscBPFuncs::ScheduleDestructibleFixup(nullptr);
	// Created without an actor or a level, so it has no world whose ticks could carry the nudges.
	UFixupTestDestructible* Unplaced = NewObject<UFixupTestDestructible>();
	UKRAGMiscBPFuncs::ScheduleDestructibleFixup(Unplaced);
	TestWorld.StepFrames(2);
	EXPECT_EQ(Unplaced->NumNudges, 0) << "a destructible outside a world is left alone";
}

namespace
{
// Pairs what the function says it is with where it was put. It is found only when both agree, and
// the expected association and index then form the parameter's key.
struct FLayerCase
{
	const char* Name;
	EMaterialFunctionUsage Usage;
	// Where the function sits in the stack: as layer 2, as the blend of layer 2 (blend 1), or not at all.
	EMaterialParameterAssociation Placement;
	bool bExpectedFound;
	EMaterialParameterAssociation ExpectedAssociation;
	int32 ExpectedIndex;
};

// A layer is looked for among the layers only and a blend among the blends only. So a function
// marked as a layer but placed at blend 1 is not found, and one with the default usage is not
// found even when it sits at layer 2.
const FLayerCase LayerCases[] = {
    {"LayerByItsLayerIndex", EMaterialFunctionUsage::MaterialLayer, LayerParameter, true, LayerParameter, 2},
    {"BlendByItsBlendIndex", EMaterialFunctionUsage::MaterialLayerBlend, BlendParameter, true, BlendParameter, 1},
    {"LayerPlacedAsABlendIsNotFound", EMaterialFunctionUsage::MaterialLayer, BlendParameter, false, GlobalParameter,
     INDEX_NONE},
    {"PlainFunctionIsNeverFound", EMaterialFunctionUsage::Default, LayerParameter, false, GlobalParameter, INDEX_NONE},
    {"NotInTheStack", EMaterialFunctionUsage::MaterialLayerBlend, GlobalParameter, false, GlobalParameter, INDEX_NONE},
};

class MaterialLayerParameterTest : public ::testing::TestWithParam<FLayerCase>
{
protected:
	void SetUp() override
	{
		const FLayerCase& Case = GetParam();
		// The general function class is used for every case; the usage field alone makes it a
		// layer, a blend or neither.
		Function = NewObject<UMaterialFunction>();
		Function->MaterialFunctionUsage = Case.Usage;
		// Gives the function a value of its own, to be read back when no material overrides it.
		Function->ScalarParameterDefaults.Add(TEXT("Roughness"), 0.25f);
		UMaterialFunctionMaterialLayer* OtherLayer = NewObject<UMaterialFunctionMaterialLayer>();
		UMaterialFunctionMaterialLayerBlend* OtherBlend = NewObject<UMaterialFunctionMaterialLayerBlend>();
		FMaterialLayersFunctions Stack;
		// After both calls the layers reach index 2 and the blends index 1. The blend for a layer
		// therefore has an index one lower than the layer itself.
		Stack.AppendBlendedLayer();
		Stack.AppendBlendedLayer();
		Stack.Layers[1] = OtherLayer;
		Stack.Blends[0] = OtherBlend;
		// The places around the function hold other functions, so a lookup that took the first
		// filled slot would report the wrong index.
		Stack.Layers[2] = Case.Placement == LayerParameter ? Function : OtherLayer;
		Stack.Blends[1] = Case.Placement == BlendParameter ? Function : OtherBlend;
		Base = NewObject<UMaterial>();
		Base->SetMaterialLayers(Stack);
		Dynamic = UMaterialInstanceDynamic::Create(Base, nullptr);
		Texture = NewObject<UTexture>();
	}

	// Builds the key under which a parameter of the function should be stored, for example "Tint"
	// with LayerParameter and 2 in the first case.
	FMaterialParameterInfo Info(const TCHAR* Name) const
	{
		return FMaterialParameterInfo(Name, GetParam().ExpectedAssociation, GetParam().ExpectedIndex);
	}

	UMaterialFunction* Function = nullptr;
	UMaterial* Base = nullptr;
	UMaterialInstanceDynamic* Dynamic = nullptr;
	UTexture* Texture = nullptr;
};

TEST_P(MaterialLayerParameterTest, ParametersAreAddressedByTheFunctionsPlaceInTheStack)
{
	const FLayerCase& Case = GetParam();
	// The odd name shows whether a failed lookup leaves the output alone, which is checked after
	// both lookups have had the chance to write to it.
	FMaterialParameterInfo Found(TEXT("Untouched"));
	EXPECT_EQ(UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Dynamic, Function, TEXT("Tint"), Found),
	          Case.bExpectedFound);
	EXPECT_EQ(UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Base, Function, TEXT("Tint"), Found),
	          Case.bExpectedFound)
	    << "the base material has the stack too";
	EXPECT_EQ(Found, Case.bExpectedFound ? Info(TEXT("Tint")) : FMaterialParameterInfo(TEXT("Untouched")));

	const FLinearColor Color(0.1f, 0.2f, 0.3f, 1.0f);
	EXPECT_EQ(UKRAGMiscBPFuncs::SetMaterialLayerVectorParameter(Dynamic, Function, TEXT("Tint"), Color, true),
	          Case.bExpectedFound);
	EXPECT_EQ(UKRAGMiscBPFuncs::SetMaterialLayerScalarParameter(Dynamic, Function, TEXT("Metal"), 0.5f, false),
	          Case.bExpectedFound);
	EXPECT_EQ(UKRAGMiscBPFuncs::SetMaterialLayerTextureParameter(Dynamic, Function, TEXT("Albedo"), Texture, false),
	          Case.bExpectedFound);
	// A failed lookup must leave no trace. The three setters wrote nothing, not even under a
	// global key, and the getter leaves Roughness at -1 although the function has a default of
	// 0.25 for it.
	if (!Case.bExpectedFound)
	{
		EXPECT_TRUE(Dynamic->GetVectorParameterValues().IsEmpty());
		EXPECT_TRUE(Dynamic->GetScalarParameterValues().IsEmpty());
		EXPECT_TRUE(Dynamic->GetTextureParameterValues().IsEmpty());
		float Roughness = -1.0f;
		EXPECT_FALSE(
		    UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Function, TEXT("Roughness"), Roughness, true));
		EXPECT_EQ(Roughness, -1.0f);
		return;
	}
	// Reads the stored values directly by key before using the getters. If setter and getter
	// shared the same wrong key, a round trip alone would still pass.
	EXPECT_EQ(Dynamic->GetVectorParameterValues().FindRef(Info(TEXT("Tint"))), Color);
	EXPECT_EQ(Dynamic->GetScalarParameterValues().FindRef(Info(TEXT("Metal"))), 0.5f);
	EXPECT_EQ(Dynamic->GetTextureParameterValues().FindRef(Info(TEXT("Albedo"))).Get(), Texture);

	FLinearColor ReadColor;
	float Metal = 0.0f;
	float Roughness = 0.0f;
	UTexture* ReadTexture = nullptr;
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerVectorParameter(Dynamic, Function, TEXT("Tint"), ReadColor, false));
	EXPECT_EQ(ReadColor, Color);
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Function, TEXT("Metal"), Metal, false));
	EXPECT_EQ(Metal, 0.5f);
	EXPECT_TRUE(
	    UKRAGMiscBPFuncs::GetMaterialLayerTextureParameter(Dynamic, Function, TEXT("Albedo"), ReadTexture, false));
	EXPECT_EQ(ReadTexture, Texture);
	EXPECT_TRUE(
	    UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Function, TEXT("Roughness"), Roughness, false))
	    << "a value nobody overrode is the function's own";
	EXPECT_EQ(Roughness, 0.25f);
	// Neither overridden on the instance nor given a default by the function, so the getter has
	// nothing to return and fails.
	float Missing = -1.0f;
	EXPECT_FALSE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Function, TEXT("Gloss"), Missing, false));
}

INSTANTIATE_TEST_SUITE_P(Framework, MaterialLayerParameterTest, ::testing::ValuesIn(LayerCases),
                         [](const ::testing::TestParamInfo<FLayerCase>& Info) { return Info.param.Name; });
} // namespace

TEST(MaterialParameterCopyTest, LayerCopiesTakeTheGlobalParameterOfThatName)
{
	UMaterial* Base = NewObject<UMaterial>();
	// Set on the base material only, so copying "Glow" from the instance has to fall back to the
	// parent's value. "Tint" and "Albedo" are set on the instance itself.
	Base->SetScalarParameterDefault(FMaterialParameterInfo(TEXT("Glow")), 4.0f);
	UMaterialInstanceDynamic* Source = UMaterialInstanceDynamic::Create(Base, nullptr);
	UTexture* Texture = NewObject<UTexture>();
	const FLinearColor Tint(1.0f, 0.5f, 0.0f, 1.0f);
	Source->SetVectorParameterValue(TEXT("Tint"), Tint);
	Source->SetTextureParameterValue(TEXT("Albedo"), Texture);
	// A layer value of the same name is not what is copied.
	Source->SetScalarParameterValueByInfo(FMaterialParameterInfo(TEXT("Glow"), LayerParameter, 1), 9.0f);
	UMaterialFunctionMaterialLayer* Layer = NewObject<UMaterialFunctionMaterialLayer>();

	using FCopy = bool (*)(UMaterialInstanceDynamic*, UMaterialInterface*, FName, bool);
	using FLayerCopy =
	    bool (*)(UMaterialInstanceDynamic*, UMaterialInterface*, UMaterialFunctionInterface*, FName, bool);
	// Holds the plain and the layer copy of one value type, so a single loop can run the same
	// checks on all six functions.
	struct FCase
	{
		const char* Name;
		FCopy Copy;
		FLayerCopy LayerCopy;
		const TCHAR* Parameter;
	};
	const FCase Cases[] = {
	    {"Scalar", &UKRAGMiscBPFuncs::CopyMaterialScalarParameter, &UKRAGMiscBPFuncs::CopyMaterialLayerScalarParameter,
	     TEXT("Glow")},
	    {"Vector", &UKRAGMiscBPFuncs::CopyMaterialVectorParameter, &UKRAGMiscBPFuncs::CopyMaterialLayerVectorParameter,
	     TEXT("Tint")},
	    {"Texture", &UKRAGMiscBPFuncs::CopyMaterialTextureParameter,
	     &UKRAGMiscBPFuncs::CopyMaterialLayerTextureParameter, TEXT("Albedo")},
	};
	for (const FCase& Case : Cases)
	{
		for (const bool bLayer : {false, true})
		{
			SCOPED_TRACE(::testing::Message() << Case.Name << (bLayer ? " layer copy" : " copy"));
			const auto Copy = [&](UMaterialInstanceDynamic* Target, UMaterialInterface* From, const TCHAR* Name)
			{ return bLayer ? Case.LayerCopy(Target, From, Layer, Name, true) : Case.Copy(Target, From, Name, true); };
			// A new target without a parent for each round, so that any value found in it was put
			// there by this round's copies.
			UMaterialInstanceDynamic* Target = UMaterialInstanceDynamic::Create(nullptr, nullptr);
			EXPECT_TRUE(Copy(Target, Source, Case.Parameter));
			EXPECT_FALSE(Copy(Target, Source, TEXT("Missing")));
			EXPECT_FALSE(Copy(nullptr, Source, Case.Parameter));
			EXPECT_FALSE(Copy(Target, nullptr, Case.Parameter));
			// One copy succeeded and three failed: an unknown name, a null target and a null
			// source. A total of exactly 1 across the three maps shows that the failures stored
			// nothing.
			const int32 NumSet = Target->GetScalarParameterValues().Num() + Target->GetVectorParameterValues().Num() +
			                     Target->GetTextureParameterValues().Num();
			EXPECT_EQ(NumSet, 1);
		}
	}
	// The target has no layer stack, so the layer cannot be found in it, yet the layer copies
	// still store their values under the global key. "Glow" arrives as the base default 4 and not
	// as the layer value 9.
	UMaterialInstanceDynamic* Target = UMaterialInstanceDynamic::Create(nullptr, nullptr);
	UKRAGMiscBPFuncs::CopyMaterialLayerScalarParameter(Target, Source, Layer, TEXT("Glow"), false);
	UKRAGMiscBPFuncs::CopyMaterialLayerVectorParameter(Target, Source, Layer, TEXT("Tint"), false);
	UKRAGMiscBPFuncs::CopyMaterialLayerTextureParameter(Target, Source, Layer, TEXT("Albedo"), false);
	EXPECT_EQ(Target->GetScalarParameterValues().FindRef(FMaterialParameterInfo(TEXT("Glow"))), 4.0f);
	EXPECT_EQ(Target->GetVectorParameterValues().FindRef(FMaterialParameterInfo(TEXT("Tint"))), Tint);
	EXPECT_EQ(Target->GetTextureParameterValues().FindRef(FMaterialParameterInfo(TEXT("Albedo"))).Get(), Texture);
}

// Relies on the project's content: the material must hold the emissive layer at layer 1 and the
// fade at blend 0, the same offset of one as in the stack built by hand above.
TEST(ContentMaterialLayersTest, TheProjectsLayerAndBlendResolveByTheirPlacesInTheStack)
{
	UMaterial* Layered = LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Layered.M_Layered"));
	auto* Emissive = LoadObject<UMaterialFunctionMaterialLayer>(nullptr, TEXT("/Game/Materials/Layers/ML_Emissive"));
	auto* Fade = LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, TEXT("/Game/Materials/Layers/MLB_Fade"));
	ASSERT_TRUE(Layered && Emissive && Fade);
	// All writes go to this instance, so the loaded material, which other tests may share, keeps
	// its values.
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Layered, nullptr);

	FMaterialParameterInfo Info;
	ASSERT_TRUE(UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Dynamic, Emissive, TEXT("EmissiveTint"), Info));
	EXPECT_EQ(Info, FMaterialParameterInfo(TEXT("EmissiveTint"), LayerParameter, 1));
	ASSERT_TRUE(UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Dynamic, Fade, TEXT("BlendAlpha"), Info));
	EXPECT_EQ(Info, FMaterialParameterInfo(TEXT("BlendAlpha"), BlendParameter, 0));

	// Starts at a value the asset does not have, so the 0 checked next must really have been read
	// from the blend's default.
	float Alpha = -1.0f;
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Fade, TEXT("BlendAlpha"), Alpha, false));
	EXPECT_EQ(Alpha, 0.0f);
	EXPECT_TRUE(UKRAGMiscBPFuncs::SetMaterialLayerScalarParameter(Dynamic, Fade, TEXT("BlendAlpha"), 1.0f, false));
	EXPECT_TRUE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Fade, TEXT("BlendAlpha"), Alpha, false));
	EXPECT_EQ(Alpha, 1.0f);
	FLinearColor Tint;
	EXPECT_TRUE(
	    UKRAGMiscBPFuncs::GetMaterialLayerVectorParameter(Dynamic, Emissive, TEXT("EmissiveTint"), Tint, false));
	EXPECT_EQ(Tint, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_FALSE(UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(Dynamic, Emissive, TEXT("BlendAlpha"), Alpha, false))
	    << "the blend's parameter is not the layer's";
	EXPECT_TRUE(Layered->GetScalarParameterValues().IsEmpty()) << "the content material itself is untouched";
}

namespace
{
class KRAGMiscBPFuncsButtonsTest : public FUITest
{
};

// The two buttons come from different menus, with a null between them, so stopping at the null
// would leave the second one unchanged.
TEST_F(KRAGMiscBPFuncsButtonsTest, ButtonsAreSilencedAndRestoredTogetherSkippingNullEntries)
{
	UFocusTestMenu* Menu = Open(TEXT("Menu"));
	UFocusTestMenu* Dialog = Open(TEXT("Dialog"));
	UKRAGButtonBase* Ok = Menu->OkButton->GetButton();
	UKRAGButtonBase* DialogOk = Dialog->OkButton->GetButton();

	UKRAGMiscBPFuncs::SetButtonsSilentDisabled({Ok, nullptr, DialogOk}, true);
	EXPECT_TRUE(Ok->bSilentDisable);
	EXPECT_TRUE(DialogOk->bSilentDisable);
	// The flag must have an effect and not just be stored: a click on the silenced button does not
	// reach the menu's counter.
	FWidgetUser::Get().Click(Ok);
	EXPECT_EQ(Menu->NumClicks, 0);

	UKRAGMiscBPFuncs::SetButtonsSilentDisabled({Ok, DialogOk}, false);
	EXPECT_FALSE(Ok->bSilentDisable);
	EXPECT_FALSE(DialogOk->bSilentDisable);
}

TEST_F(KRAGMiscBPFuncsButtonsTest, TextButtonsSilenceTheirInnerButtonNotTheirDesignTimeFlag)
{
	// Play has an inner button to silence. It shares the list with a null and with Caption, and
	// neither of those may break the call.
	UTestTextButton* Play = Create<UTestTextButton>(TEXT("Play"), Player);
	UButtonlessTextButton* Caption = Create<UButtonlessTextButton>(TEXT("Caption"), Player);
	Play->AddToViewport();

	UKRAGMiscBPFuncs::SetTextButtonsSilentDisabled({Play, nullptr, Caption}, true);
	EXPECT_TRUE(Play->GetButton()->bSilentDisable);

	// Taking the widget off and adding it again passes its own flag to the inner button. The
	// silence is lost because the helper changed only the inner button.
	Play->RemoveFromParent();
	Play->AddToViewport();
	EXPECT_FALSE(Play->GetButton()->bSilentDisable) << "a rebuild hands the unchanged design-time flag down again";

	// Silenced once more because the rebuild has just cleared the flag; without this, the check
	// after the restoring call would pass even if that call did nothing.
	UKRAGMiscBPFuncs::SetTextButtonsSilentDisabled({Play}, true);
	UKRAGMiscBPFuncs::SetTextButtonsSilentDisabled({Play}, false);
	EXPECT_FALSE(Play->GetButton()->bSilentDisable);
}
} // namespace

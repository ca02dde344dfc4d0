/*
 * Checks how an actor spawner spends a budget on random actors, where it places them and how it
 * buys again with points handed back by dead enemies. A pass first places the base actors, then
 * draws a number of turns; each turn draws an entry, pays its price and draws a place in the box.
 * Many tests seed the spawning stream and repeat its draws on a copy, so they depend on the exact
 * order and number of draws. Enemies without clearance keep placement out of the tests that are
 * about money.
 */
#include "EnemyTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/DamageEvents.h"
#include "Framework/KRAGameGameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "KRAGame/Guns/GunGenTestWorld.h"

#include <gtest/gtest.h>

namespace
{
// An enemy that keeps no clearance, so any two may share one spot.
class AEnemyTestPointEnemy : public AEnemyTestEnemy
{
	DECLARE_CLASS_BODY(AEnemyTestPointEnemy, AEnemyTestEnemy)

public:
	AEnemyTestPointEnemy()
	{
		SpawnAreaRadius = 0.0f;
		// Overlapping capsules could otherwise keep a second enemy from spawning on the same spot.
		GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
};

IMPLEMENT_CLASS(AEnemyTestPointEnemy, "/Script/KRAGameTests")

FActorSpawnInfo Priced(UClass* Class, int32 Cost)
{
	return FActorSpawnInfo{Class, Cost};
}

// Where a placed actor stands in the box's own frame.
FVector ToBoxFrame(const AActorSpawner& Spawner, const FVector& Location)
{
	// Only the position and yaw are undone, not the scale, so distances stay in world units: a
	// half length of 700 scaled by 1.5 still reads as 1050.
	return (Location - Spawner.GetActorLocation()).RotateAngleAxis(-Spawner.GetActorRotation().Yaw, FVector::UpVector);
}

class ActorSpawnerTest : public EnemyTestWorld
{
protected:
	// A spawner of a box Extent deep, turned by Yaw, that buys Turns times from Entries.
	AActorSpawner* SpawnBuyer(const TArray<FActorSpawnInfo>& Entries, int32 MinTurns, int32 MaxTurns,
	                          const FVector& Extent = FVector(2000.0f, 2000.0f, 50.0f), float Yaw = 0.0f)
	{
		return SpawnSpawner(
		    [&](AActorSpawner& Spawner)
		    {
			    // MinTurns and MaxTurns bound the number of tries, not of actors bought; a short
			    // budget or a failed placement can buy fewer.
			    Spawner.RandomActors = Entries;
			    Spawner.MinRandomActors = MinTurns;
			    Spawner.MaxRandomActors = MaxTurns;
			    Spawner.BoxComponent->SetBoxExtent(Extent);
		    },
		    FTransform(FRotator(0.0f, Yaw, 0.0f), AwayFromPlayer));
	}

	int32 CountSpawned(UClass* Class) const { return GetActorsOfClass(Class).Num(); }
};

// One budget and what it buys. The points left over are in multiplied units: 10 points times 2
// make 20, one purchase at 5 leaves 15, and 15 is what the spawner returns.
struct FPurchaseCase
{
	const char* Name;
	int32 Points;
	float PointMultiplier;
	int32 MinTurns;
	int32 MaxTurns;
	int32 Cost;
	bool bSpawnBaseActors;
	int32 ExpectedBought;
	int32 ExpectedLeft;
};

const FPurchaseCase PurchaseCases[] = {
    {"ABudgetBelowTheCheapestBuysOnlyTheBaseActors", 4, 1.0f, 3, 3, 5, true, 0, 4},
    {"BaseActorsAreLeftOutWhenNotAskedFor", 4, 1.0f, 3, 3, 5, false, 0, 4},
    {"EveryTurnBuysWhileTheBudgetLasts", 100, 1.0f, 3, 3, 10, false, 3, 70},
    {"TheBudgetEndsTheTurns", 25, 1.0f, 5, 5, 10, false, 2, 5},
    {"MaxBelowMinAllowsExactlyMin", 100, 1.0f, 3, 1, 1, false, 3, 97},
    {"ThePointMultiplierScalesTheBudget", 10, 1.5f, 9, 9, 5, false, 3, 0},
    {"WhatIsLeftIsInMultipliedPoints", 10, 2.0f, 1, 1, 5, false, 1, 15},
    {"FreeActorsAreBoughtWithNothing", 0, 1.0f, 2, 2, 0, false, 2, 0},
};

class SpawnerPurchaseTest : public ActorSpawnerTest, public ::testing::WithParamInterface<FPurchaseCase>
{
};

TEST_P(SpawnerPurchaseTest, TurnsBuyFromTheMultipliedBudget)
{
	const FPurchaseCase& Case = GetParam();
	AActorSpawner* Spawner =
	    SpawnBuyer({Priced(AEnemyTestPointEnemy::StaticClass(), Case.Cost)}, Case.MinTurns, Case.MaxTurns);
	Spawner->PointMultiplier = Case.PointMultiplier;
	// Base actors are free: with 4 points and a cheapest price of 5, both crates appear and all 4
	// points come back.
	Spawner->BaseActors = {AEnemyTestCrate::StaticClass(), AEnemyTestCrate::StaticClass()};

	EXPECT_EQ(Spawner->SpawnActors(Case.Points, Case.bSpawnBaseActors), Case.ExpectedLeft);

	EXPECT_EQ(CountSpawned(AEnemyTestPointEnemy::StaticClass()), Case.ExpectedBought);
	EXPECT_EQ(CountSpawned(AEnemyTestCrate::StaticClass()), Case.bSpawnBaseActors ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnerPurchaseTest, ::testing::ValuesIn(PurchaseCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(ActorSpawnerTest, TheNumberOfTurnsIsDrawnFromMinToMax)
{
	for (int32 Seed = 1; Seed <= 12; ++Seed)
	{
		AActorSpawner* Spawner = SpawnBuyer({Priced(AEnemyTestPointEnemy::StaticClass(), 1)}, 2, 5);
		FRandomStream Expected = SeedSpawning(Seed);
		// The first draw sets the number of turns. The 4 is 5 - 2 + 1, so that both ends can come
		// up: a fraction of 0.6 gives 2 + 2 = 4 turns, and one just below 1 gives 5.
		const int32 Turns = 2 + FMath::TruncToInt(Expected.GetFraction() * 4.0f);

		// At a price of 1, the points spent equal the turns taken.
		EXPECT_EQ(Spawner->SpawnActors(100, false), 100 - Turns) << "seed " << Seed;
	}
}

// Five points, two turns and prices of 2 and 4. Without a reserve the dear actor leaves 1, too
// little for the second turn. With one, buying it would leave less than the 2 still needed, so
// that turn passes and the next buys the cheap actor, leaving 3.
struct FReserveCase
{
	const char* Name;
	bool bForceMinimumActors;
	int32 ExpectedLeft;
	int32 ExpectedCheap;
	int32 ExpectedDear;
};

// The first turn's draw picks the dear actor and the second turn's the cheap one.
const FReserveCase ReserveCases[] = {
    {"WithoutReserveTheDearActorTakesAll", false, 1, 0, 1},
    {"TheReserveSkipsAPurchaseThatLeavesTooLittle", true, 3, 1, 0},
};

class SpawnerReserveTest : public ActorSpawnerTest, public ::testing::WithParamInterface<FReserveCase>
{
protected:
	// A seed whose draws go: turns, first entry (dear), second entry (cheap).
	static int32 FindSeedDrawingDearThenCheap()
	{
		// The search has no upper limit; it ends at the first seed that fits, which about one in
		// four should do.
		for (int32 Seed = 1;; ++Seed)
		{
			FRandomStream Stream(Seed);
			// The number of turns is drawn even when minimum and maximum are equal, so this draw
			// has to be skipped.
			Stream.GetFraction();
			// With two entries, a fraction from 0.5 up picks the second, which is the dear one.
			const bool bDearFirst = Stream.GetFraction() >= 0.5f;
			// No placement draws lie between the two when the dear actor is skipped. When it is
			// bought, they do, but the point left then buys nothing whatever is drawn.
			if (bDearFirst && Stream.GetFraction() < 0.5f)
			{
				return Seed;
			}
		}
	}
};

TEST_P(SpawnerReserveTest, AForcedMinimumKeepsTheCheapestAffordableForTheTurnsToCome)
{
	const FReserveCase& Case = GetParam();
	AActorSpawner* Spawner = SpawnBuyer(
	    {Priced(AEnemyTestPointEnemy::StaticClass(), 2), Priced(AEnemyTestWideEnemy::StaticClass(), 4)}, 2, 2);
	Spawner->bForceMinimumActors = Case.bForceMinimumActors;
	SeedSpawning(FindSeedDrawingDearThenCheap());

	EXPECT_EQ(Spawner->SpawnActors(5, false), Case.ExpectedLeft);

	EXPECT_EQ(CountSpawned(AEnemyTestPointEnemy::StaticClass()), Case.ExpectedCheap);
	EXPECT_EQ(CountSpawned(AEnemyTestWideEnemy::StaticClass()), Case.ExpectedDear);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnerReserveTest, ::testing::ValuesIn(ReserveCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(ActorSpawnerTest, AFailedPlacementStopsBuyingAndKeepsTheRest)
{
	// A box with no room to move in: the first actor takes its centre and the second finds no free place.
	AActorSpawner* Spawner =
	    SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 1)}, 5, 5, FVector(64.0f, 64.0f, 50.0f));

	// The actor that finds no place is not charged: 10 - 1 = 9, although five turns were allowed.
	EXPECT_EQ(Spawner->SpawnActors(10, false), 9);

	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 1);
}

TEST_F(ActorSpawnerTest, AFailureLimitOfZeroFailsEveryPlacement)
{
	// With no failures allowed, not even a first try is made, so base actors are missing too and
	// the budget comes back whole.
	SetFailureLimit(0);
	AActorSpawner* Spawner = SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 1)}, 3, 3);
	Spawner->BaseActors = {AEnemyTestCrate::StaticClass()};

	EXPECT_EQ(Spawner->SpawnActors(10, true), 10);

	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 0);
	EXPECT_EQ(CountSpawned(AEnemyTestCrate::StaticClass()), 0);
}

TEST_F(ActorSpawnerTest, ActorsStandInsideTheTurnedBoxAtItsHeightAndApartByTheirRadii)
{
	const FVector Extent(700.0f, 400.0f, 80.0f);
	AActorSpawner* Spawner =
	    SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 1), Priced(AEnemyTestWideEnemy::StaticClass(), 1)}, 8, 8,
	               Extent, 30.0f);
	Spawner->BaseActors = {AEnemyTestCrate::StaticClass()};
	// Scaling the actor stretches the box along its own X from 700 to 1050, and placement has to
	// use the scaled size.
	Spawner->SetActorScale3D(FVector(1.5f, 1.0f, 1.0f));
	FRandomStream Expected = SeedSpawning(7);

	Spawner->SpawnActors(8, true);

	const TArray<FActorSpawnPosition>& Positions = Spawner->GetSpawnedPositions();
	// One crate and eight bought actors; no placement may have failed.
	ASSERT_EQ(Positions.Num(), 9);
	// The crate came first: one draw for the height, then across, then along the box.
	Expected.GetFraction();
	// These draws start right after the seeding because base actors are placed before the number
	// of turns is drawn.
	const float Across = Expected.GetFraction();
	const float Along = Expected.GetFraction();
	// An actor keeps twice its radius from each side: 2 * 128 = 256 for the crate. That leaves 794
	// each way along the box and 144 across, and a draw of 0 to 1 is spread from minus to plus
	// that distance.
	const FVector CrateOffset((1050.0f - 256.0f) * (2.0f * Along - 1.0f), (400.0f - 256.0f) * (2.0f * Across - 1.0f),
	                          0.0f);
	EXPECT_TRUE(ToBoxFrame(*Spawner, Positions[0].Location).Equals(CrateOffset, 0.01f));
	EXPECT_EQ(Positions[0].ActorType, AEnemyTestCrate::StaticClass());
	EXPECT_FLOAT_EQ(Positions[0].Radius, 128.0f);
	for (int32 Index = 0; Index < Positions.Num(); ++Index)
	{
		const FActorSpawnPosition& Position = Positions[Index];
		const FVector Local = ToBoxFrame(*Spawner, Position.Location);
		EXPECT_LE(FMath::Abs(Local.X), 1050.0f - 2.0f * Position.Radius + 0.01f) << Index;
		EXPECT_LE(FMath::Abs(Local.Y), 400.0f - 2.0f * Position.Radius + 0.01f) << Index;
		// A height is drawn but does not show in the result: actors stand at the height of the
		// box's centre.
		EXPECT_FLOAT_EQ(Position.Location.Z, Spawner->GetActorLocation().Z) << Index;
		// Comparing with earlier actors only covers each pair once and leaves out an actor's
		// distance to itself.
		for (int32 Other = 0; Other < Index; ++Other)
		{
			EXPECT_GE(FVector::Dist(Position.Location, Positions[Other].Location),
			          Position.Radius + Positions[Other].Radius)
			    << Index << " and " << Other;
		}
	}
}

TEST_F(ActorSpawnerTest, ABoxNoWiderThanTheClearanceKeepsActorsOnItsOwnAxis)
{
	// The clearance uses up the whole half width of 128, so the room left along X must end at zero
	// and not turn negative. The yaw of 45 degrees tells the box's own axis from the world's.
	AActorSpawner* Spawner =
	    SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 1)}, 4, 4, FVector(128.0f, 1000.0f, 50.0f), 45.0f);

	Spawner->SpawnActors(4, false);

	ASSERT_EQ(Spawner->GetSpawnedPositions().Num(), 4);
	for (const FActorSpawnPosition& Position : Spawner->GetSpawnedPositions())
	{
		EXPECT_NEAR(ToBoxFrame(*Spawner, Position.Location).X, 0.0f, 0.01f);
	}
}

TEST_F(ActorSpawnerTest, ActorsJustFarEnoughApartAreAccepted)
{
	// No clearance and no room to move: every candidate is the centre, at a distance of exactly zero.
	AActorSpawner* Spawner =
	    SpawnBuyer({Priced(AEnemyTestPointEnemy::StaticClass(), 1)}, 3, 3, FVector(0.0f, 0.0f, 50.0f));

	// The distance needed is the sum of both radii, here 0, and a distance equal to it has to be
	// enough. A strict comparison would stop after the first actor.
	EXPECT_EQ(Spawner->SpawnActors(3, false), 0);

	EXPECT_EQ(CountSpawned(AEnemyTestPointEnemy::StaticClass()), 3);
}

TEST_F(ActorSpawnerTest, NothingSpawnsWhileThePlayerStandsInTheBox)
{
	const APawn* Player = GetWorld()->GetFirstPlayerController()->GetPawn();
	ASSERT_NE(Player, nullptr);
	AActorSpawner* Spawner = SpawnSpawner(
	    [](AActorSpawner& New)
	    {
		    New.RandomActors = {Priced(AEnemyTestEnemy::StaticClass(), 1)};
		    New.MinRandomActors = 3;
		    New.MaxRandomActors = 3;
		    New.BaseActors = {AEnemyTestCrate::StaticClass()};
		    New.BoxComponent->SetBoxExtent(FVector(500.0f, 500.0f, 500.0f));
	    },
	    Player->GetActorTransform());
	// The test means nothing unless the overlap is already known when the spawner is asked.
	ASSERT_TRUE(Spawner->BoxComponent->IsOverlappingActor(Player));

	// A refused pass places no base actors either and returns the full budget.
	EXPECT_EQ(Spawner->SpawnActors(10, true), 10);

	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 0);
	EXPECT_EQ(CountSpawned(AEnemyTestCrate::StaticClass()), 0);
	Spawner->SetActorLocation(AwayFromPlayer);
	// The refusal leaves no mark on the spawner: once it is moved away, the same call buys three
	// actors at 1 each and leaves 7.
	EXPECT_EQ(Spawner->SpawnActors(10, true), 7);
	EXPECT_EQ(CountSpawned(AEnemyTestCrate::StaticClass()), 1);
}

struct FOwnershipCase
{
	const char* Name;
	bool bContinuous;
};

const FOwnershipCase OwnershipCases[] = {{"AContinuousSpawnerOwnsItsEnemies", true}, {"AOneOffSpawnerOwnsNone", false}};

class SpawnerOwnershipTest : public ActorSpawnerTest, public ::testing::WithParamInterface<FOwnershipCase>
{
};

TEST_P(SpawnerOwnershipTest, EnemiesLearnTheirPriceAndTheGameModeHearsOfEverySpawn)
{
	AActorSpawner* Spawner = SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 7)}, 1, 1);
	Spawner->bContinuous = GetParam().bContinuous;
	Spawner->BaseActors = {AEnemyTestCrate::StaticClass()};
	TArray<ABaseEnemy*> Heard;
	// The listener has to be added before the spawn, as that is when the events are sent.
	GetGameMode()->OnActorSpawned.AddLambda([&Heard](TWeakObjectPtr<ABaseEnemy> Enemy) { Heard.Add(Enemy.Get()); });

	Spawner->SpawnActors(7, true);

	const TArray<AActor*> Enemies = GetActorsOfClass(AEnemyTestEnemy::StaticClass());
	ASSERT_EQ(Enemies.Num(), 1);
	const ABaseEnemy* Enemy = Cast<ABaseEnemy>(Enemies[0]);
	EXPECT_EQ(Enemy->SpawnCost, 7);
	// Ownership is what lets a death pay points back, so a spawner that does not refill leaves it
	// empty.
	EXPECT_EQ(Enemy->OwningSpawner.Get(), GetParam().bContinuous ? Spawner : nullptr);
	EXPECT_EQ(Enemy->GetLevel(), Spawner->GetLevel());
	// The crate is placed first and is no enemy, so its event carries null; the enemy's follows.
	const TArray<ABaseEnemy*> ExpectedHeard = {nullptr, const_cast<ABaseEnemy*>(Enemy)};
	EXPECT_EQ(Heard, ExpectedHeard);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnerOwnershipTest, ::testing::ValuesIn(OwnershipCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(ActorSpawnerTest, ARandomlyRotatingSpawnerDrawsEachActorsYaw)
{
	AActorSpawner* Spawner = SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), 1)}, 1, 1, FVector(0.0f), 30.0f);
	Spawner->bRandomlyRotate = true;
	FRandomStream Expected = SeedSpawning(3);
	// The five draws before the yaw are the number of turns, the entry, the height, the place
	// across and the place along.
	SkipDraws(Expected, 5);
	const float Yaw = Expected.GetFraction() * 360.0f;

	Spawner->SpawnActors(1, false);

	const TArray<AActor*> Enemies = GetActorsOfClass(AEnemyTestEnemy::StaticClass());
	ASSERT_EQ(Enemies.Num(), 1);
	// The drawn yaw replaces the spawner's 30 degrees and is not added to them.
	EXPECT_TRUE(Enemies[0]->GetActorRotation().Equals(FRotator(0.0f, Yaw, 0.0f), 0.01f));
	Spawner->bRandomlyRotate = false;
	// A box of zero size has one place only, which the first enemy still holds, so the spawner
	// moves on.
	Spawner->SetActorLocation(AwayFromPlayer + FVector(500.0f, 0.0f, 0.0f));
	Spawner->SpawnActors(1, false);
	for (const AActor* Enemy : GetActorsOfClass(AEnemyTestEnemy::StaticClass()))
	{
		if (Enemy != Enemies[0])
		{
			EXPECT_TRUE(Enemy->GetActorRotation().Equals(FRotator(0.0f, 30.0f, 0.0f), 0.01f));
		}
	}
}

class SpawnerRespawnTest : public ActorSpawnerTest
{
protected:
	AActorSpawner* SpawnRespawner(int32 Cost, float PointMultiplier)
	{
		// One turn a pass means at most one enemy a frame, which lets the tests follow the points
		// frame by frame.
		AActorSpawner* Spawner = SpawnBuyer({Priced(AEnemyTestEnemy::StaticClass(), Cost)}, 1, 1);
		Spawner->bContinuous = true;
		Spawner->PointMultiplier = PointMultiplier;
		// A death hands back the full price, so a replacement can be paid for.
		Spawner->RespawnPointMultiplier = 1.0f;
		return Spawner;
	}
	static void Kill(AActor* Enemy) { Enemy->TakeDamage(1000.0f, FDamageEvent(), nullptr, nullptr); }
};

TEST_F(SpawnerRespawnTest, ADeathIsReplacedOnTheNextFrameUntilTheSpawnerStopsBeingContinuous)
{
	AActorSpawner* Spawner = SpawnRespawner(5, 1.0f);
	Spawner->SpawnActors(5, false);
	TArray<AActor*> Enemies = GetActorsOfClass(AEnemyTestEnemy::StaticClass());
	ASSERT_EQ(Enemies.Num(), 1);

	Kill(Enemies[0]);
	// The kill pays the points; the removal then frees the spot and keeps the dead enemy out of
	// the later count.
	Enemies[0]->Destroy();
	EXPECT_EQ(Spawner->RespawnPoints, 5);
	RunFrames(1);

	Enemies = GetActorsOfClass(AEnemyTestEnemy::StaticClass());
	ASSERT_EQ(Enemies.Num(), 1);
	EXPECT_EQ(Spawner->RespawnPoints, 0);
	// The list holds the places of the latest pass, not of every enemy so far.
	EXPECT_EQ(Spawner->GetSpawnedPositions().Num(), 1);
	EXPECT_EQ(Cast<ABaseEnemy>(Enemies[0])->OwningSpawner.Get(), Spawner);

	Spawner->bContinuous = false;
	Kill(Enemies[0]);
	Enemies[0]->Destroy();
	RunFrames(30);

	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 0);
	// The enemy still knows its spawner and pays it back, but the points stay unspent.
	EXPECT_EQ(Spawner->RespawnPoints, 5);
}

TEST_F(SpawnerRespawnTest, ReturnedPointsAreSpentInTheirOwnUnits)
{
	// Ten points make a budget of twenty; each pass buys one enemy of five and so spends three points (2.5 up).
	AActorSpawner* Spawner = SpawnRespawner(5, 2.0f);
	Spawner->RespawnPoints = 10;

	// After the first pass, 7 points make 14 and 4 make 8, each enough for one more enemy. The
	// last point makes 2, below the price of 5, so the count stays at 1.
	const int32 Expected[] = {7, 4, 1, 1, 1};
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		RunFrames(1);
		EXPECT_EQ(Spawner->RespawnPoints, Expected[Frame]) << "frame " << Frame;
	}
	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 3);
}

struct FHeldPointsCase
{
	const char* Name;
	float PointMultiplier;
};

const FHeldPointsCase HeldPointsCases[] = {
    {"DoubledPointsDoNotGrow", 2.0f}, {"HalvedPointsDoNotMelt", 0.5f}, {"PlainPointsStay", 1.0f}};

class SpawnerHeldPointsTest : public SpawnerRespawnTest, public ::testing::WithParamInterface<FHeldPointsCase>
{
};

TEST_P(SpawnerHeldPointsTest, PointsThatBuyNothingAreKeptAsTheyCame)
{
	AActorSpawner* Spawner = SpawnRespawner(1, GetParam().PointMultiplier);
	const APawn* Player = GetWorld()->GetFirstPlayerController()->GetPawn();
	Spawner->BoxComponent->SetBoxExtent(FVector(500.0f, 500.0f, 500.0f));
	// The box is put round the player to block each pass, since 12 points would otherwise buy an
	// enemy at a price of 1.
	Spawner->SetActorLocation(Player->GetActorLocation());
	Spawner->RespawnPoints = 12;

	RunFrames(10);

	// If the unspent budget were written back in multiplied units, 12 points would become 24 or 6
	// after a single frame.
	EXPECT_EQ(Spawner->RespawnPoints, 12);
	EXPECT_EQ(CountSpawned(AEnemyTestEnemy::StaticClass()), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnerHeldPointsTest, ::testing::ValuesIn(HeldPointsCases),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(SpawnerRespawnTest, PointsTooFewForTheCheapestWaitWithoutDrawing)
{
	AActorSpawner* Spawner = SpawnRespawner(5, 1.0f);
	Spawner->RespawnPoints = 4;
	FRandomStream Expected = SeedSpawning(11);

	RunFrames(10);

	EXPECT_EQ(Spawner->RespawnPoints, 4);
	// Equal next draws show that the idle frames took nothing from the shared stream. Waiting
	// spawners would otherwise change what others draw.
	EXPECT_EQ(GetSpawningStream().GetFraction(), Expected.GetFraction());
}
} // namespace

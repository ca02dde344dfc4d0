/*
 * Checks the path of a hit from the gameplay helpers through an actor's TakeDamage to its damage
 * delegates. The recording actor notes the event kind on entry and then logs what each delegate
 * delivers, so tests can compare amounts, damage types and order. Separate tests cover the event
 * classes themselves and the cases in which a hit is refused. The recorders bind their handlers in
 * BeginPlay, so they log nothing before that.
 */
#include "Engine/DamageEvents.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing to its base. Being a separate class gives it a default object of its own, which
// shows whether the requested type reached the victim.
class UFireDamageType : public UDamageType
{
	DECLARE_CLASS_BODY(UFireDamageType, UDamageType)
};
IMPLEMENT_CLASS(UFireDamageType, "/Script/EngineTests")

struct FTakenHit
{
	float Damage = 0.0f;
	const UDamageType* DamageType = nullptr;
	AActor* Causer = nullptr;
	// The delegates don't carry the event, so this is copied from the actor's LastEventTypeID when
	// the hit is logged.
	int32 EventTypeID = INDEX_NONE;
};

struct FPointHit
{
	float Damage = 0.0f;
	FVector HitLocation;
	FName BoneName;
	FVector ShotFromDirection;
	const UDamageType* DamageType = nullptr;
};

// Records every damage event the engine raises on it, and the kind of event its damage entry was given.
class ADamageRecordingActor : public AActor
{
	DECLARE_CLASS_BODY(ADamageRecordingActor, AActor)

public:
	void BeginPlay() override
	{
		Super::BeginPlay();
		OnTakeAnyDamage.AddDynamic(this, &ADamageRecordingActor::HandleAnyDamage);
		OnTakePointDamage.AddDynamic(this, &ADamageRecordingActor::HandlePointDamage);
	}

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
	                 AActor* DamageCauser) override
	{
		// Stored before the call to Super, because the delegates are raised in there and
		// HandleAnyDamage reads this value. It is updated even when the hit is then refused.
		LastEventTypeID = DamageEvent.GetTypeID();
		return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}

	void HandleAnyDamage(AActor*, float Damage, const UDamageType* DamageType, AController*, AActor* DamageCauser)
	{
		AnyHits.Add(FTakenHit{Damage, DamageType, DamageCauser, LastEventTypeID});
		Order.Add(TEXT("Any"));
	}
	void HandlePointDamage(AActor*, float Damage, AController*, FVector HitLocation, UPrimitiveComponent*,
	                       FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor*)
	{
		PointHits.Add(FPointHit{Damage, HitLocation, BoneName, ShotFromDirection, DamageType});
		// Both handlers append to the same list, which is what makes their relative order
		// testable.
		Order.Add(TEXT("Point"));
	}

	TArray<FTakenHit> AnyHits;
	TArray<FPointHit> PointHits;
	TArray<FString> Order;
	int32 LastEventTypeID = INDEX_NONE;
};
IMPLEMENT_CLASS(ADamageRecordingActor, "/Script/EngineTests")

class ADamageRecordingPawn : public APawn
{
	DECLARE_CLASS_BODY(ADamageRecordingPawn, APawn)

public:
	void BeginPlay() override
	{
		Super::BeginPlay();
		OnTakeAnyDamage.AddDynamic(this, &ADamageRecordingPawn::HandleAnyDamage);
	}
	// Only the number of calls matters for the pawn, so the arguments are ignored.
	void HandleAnyDamage(AActor*, float, const UDamageType*, AController*, AActor*) { ++Hits; }

	int32 Hits = 0;
};
IMPLEMENT_CLASS(ADamageRecordingPawn, "/Script/EngineTests")
} // namespace

TEST(DamageEventTest, EventsAnswerForTheirOwnKindAndTheBase)
{
	const FDamageEvent Plain;
	const FPointDamageEvent Point;
	const FRadialDamageEvent Radial;
	const struct
	{
		const FDamageEvent* Event;
		int32 ExpectedID;
	} Cases[] = {
	    {&Plain, FDamageEvent::ClassID}, {&Point, FPointDamageEvent::ClassID}, {&Radial, FRadialDamageEvent::ClassID}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.ExpectedID);
		EXPECT_EQ(Case.Event->GetTypeID(), Case.ExpectedID);
		// A point event answers yes to its own ID and to the base ID, and no to the radial one.
		// For the plain event the two conditions are the same ID, so it answers yes just once.
		for (const int32 ID : {FDamageEvent::ClassID, FPointDamageEvent::ClassID, FRadialDamageEvent::ClassID})
		{
			EXPECT_EQ(Case.Event->IsOfType(ID), ID == Case.ExpectedID || ID == FDamageEvent::ClassID) << ID;
		}
	}
}

TEST(DamageEventTest, TheDamageTypeIsReadFromItsDefaultObject)
{
	EXPECT_EQ(UClass::FindByPath(TEXT("/Script/Engine.DamageType")), UDamageType::StaticClass());
	// An event built without a class falls back to the default object of UDamageType.
	EXPECT_EQ(FDamageEvent().GetDamageTypeCDO(), GetDefault<UDamageType>());
	EXPECT_EQ(FDamageEvent(UFireDamageType::StaticClass()).GetDamageTypeCDO(), GetDefault<UFireDamageType>());
	// The larger of the two radii counts: 50 and 200 give 200, while 300 and 200 give 300 although
	// they are in the wrong order.
	EXPECT_EQ(FRadialDamageParams(10, 1, 50, 200, 1).GetMaxRadius(), 200.0f);
	EXPECT_EQ(FRadialDamageParams(10, 1, 300, 200, 1).GetMaxRadius(), 300.0f);
}

class ActorDamageTest : public ::testing::Test
{
protected:
	FTestWorld TestWorld{TEXT("/Game/Tests/ActorDamageTest")};
	// Members are initialised in the order they are declared. TestWorld has to stay above World,
	// and World above the two actors spawned from it.
	UWorld* const World = TestWorld.World;
	ADamageRecordingActor* const Victim =
	    World->SpawnActor<ADamageRecordingActor>(ADamageRecordingActor::StaticClass());
	AActor* const Causer = World->SpawnActor<AActor>(AActor::StaticClass());
};

TEST_F(ActorDamageTest, AppliedDamageIsAnnouncedWithTheTypeDefaultObjectAndTakenWhole)
{
	const struct
	{
		UClass* DamageTypeClass;
		// A null class in the second case is expected to arrive as the base damage type, not as a
		// null pointer.
		const UDamageType* ExpectedType;
	} Cases[] = {{UFireDamageType::StaticClass(), GetDefault<UFireDamageType>()}, {nullptr, GetDefault<UDamageType>()}};
	for (const auto& Case : Cases)
	{
		// The victim is shared by both cases, so its log is emptied to make the count of one
		// belong to this case.
		Victim->AnyHits.Reset();

		EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, 12.5f, nullptr, Causer, Case.DamageTypeClass), 12.5f);

		ASSERT_EQ(Victim->AnyHits.Num(), 1);
		EXPECT_EQ(Victim->AnyHits[0].Damage, 12.5f);
		EXPECT_EQ(Victim->AnyHits[0].DamageType, Case.ExpectedType);
		EXPECT_EQ(Victim->AnyHits[0].Causer, Causer);
		EXPECT_EQ(Victim->AnyHits[0].EventTypeID, FDamageEvent::ClassID);
	}
	// Checked after the loop, so it covers both cases: plain damage raises no point event.
	EXPECT_TRUE(Victim->PointHits.IsEmpty());
}

TEST_F(ActorDamageTest, PointDamageReportsWhereAndWhenceBeforeTheAnyDamageEvent)
{
	FHitResult Hit;
	// These two fields are what the victim should get back as the hit location and the bone name.
	Hit.ImpactPoint = FVector(10, 20, 30);
	Hit.BoneName = TEXT("head");
	const FVector Direction(0, 1, 0);

	EXPECT_EQ(
	    UGameplayStatics::ApplyPointDamage(Victim, 7, Direction, Hit, nullptr, Causer, UFireDamageType::StaticClass()),
	    7.0f);

	ASSERT_EQ(Victim->PointHits.Num(), 1);
	EXPECT_EQ(Victim->PointHits[0].Damage, 7.0f);
	EXPECT_EQ(Victim->PointHits[0].HitLocation, Hit.ImpactPoint);
	EXPECT_EQ(Victim->PointHits[0].BoneName, Hit.BoneName);
	EXPECT_EQ(Victim->PointHits[0].ShotFromDirection, Direction);
	EXPECT_EQ(Victim->PointHits[0].DamageType, GetDefault<UFireDamageType>());
	ASSERT_EQ(Victim->AnyHits.Num(), 1);
	EXPECT_EQ(Victim->AnyHits[0].EventTypeID, FPointDamageEvent::ClassID);
	// The point handler runs first, so a listener to both has the details of the hit before the
	// general event arrives.
	EXPECT_EQ(Victim->Order, (TArray<FString>{TEXT("Point"), TEXT("Any")}));
}

TEST_F(ActorDamageTest, NothingHappensWithoutAVictimOrADamage)
{
	const FHitResult Hit;
	EXPECT_EQ(UGameplayStatics::ApplyDamage(nullptr, 10, nullptr, Causer, nullptr), 0.0f);
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(nullptr, 10, FVector::ZeroVector, Hit, nullptr, Causer, nullptr),
	          0.0f);
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, 0, nullptr, Causer, nullptr), 0.0f);
	EXPECT_EQ(UGameplayStatics::ApplyPointDamage(Victim, 0, FVector::ZeroVector, Hit, nullptr, Causer, nullptr), 0.0f);
	// Calling TakeDamage directly goes past the helper, so the actor itself must also turn zero
	// damage away.
	EXPECT_EQ(Victim->TakeDamage(0, FDamageEvent(), nullptr, Causer), 0.0f);

	EXPECT_TRUE(Victim->AnyHits.IsEmpty());
	EXPECT_TRUE(Victim->PointHits.IsEmpty());
}

TEST_F(ActorDamageTest, AnActorOrPawnThatCannotBeDamagedRefusesTheHit)
{
	ADamageRecordingPawn* Pawn = World->SpawnActor<ADamageRecordingPawn>(ADamageRecordingPawn::StaticClass());
	Victim->SetCanBeDamaged(false);
	Pawn->SetCanBeDamaged(false);

	EXPECT_EQ(UGameplayStatics::ApplyDamage(Victim, 10, nullptr, Causer, nullptr), 0.0f);
	// This again skips the helper, and uses a point event so that a refusal has to cover both
	// delegates.
	EXPECT_EQ(Victim->TakeDamage(10, FPointDamageEvent(), nullptr, Causer), 0.0f);
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Pawn, 10, nullptr, Causer, nullptr), 0.0f);
	EXPECT_TRUE(Victim->AnyHits.IsEmpty());
	EXPECT_TRUE(Victim->PointHits.IsEmpty());
	EXPECT_EQ(Pawn->Hits, 0);

	// The same pawn now takes the full 10. This shows that the earlier count of zero came from the
	// refusal and not from a handler that was never bound.
	Pawn->SetCanBeDamaged(true);
	EXPECT_EQ(UGameplayStatics::ApplyDamage(Pawn, 10, nullptr, Causer, nullptr), 10.0f);
	EXPECT_EQ(Pawn->Hits, 1);
}

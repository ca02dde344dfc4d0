#include "CollisionTestActors.h"

#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
std::string Describe(const TArray<FHitResult>& Hits)
{
	TArray<FString> Names;
	for (const FHitResult& Hit : Hits)
	{
		Names.Add(Hit.GetActor() ? Hit.GetActor()->GetName() : FString(TEXT("None")));
	}
	return FString::Join(Names, TEXT(", ")).ToStdString();
}

// A ball that sweeps from (-300, 0, 0) to (300, 0, 0) through a trigger at the origin, and then sweeps the same path
// once more, as projectile movement does after each move. Whatever changed in between shows in the second sweep.
TEST(PhysicsSceneTest, SweepAfterAMoveSeesWhatChangedSinceTheMove)
{
	const FVector Start(-300, 0, 0);
	const FVector End(300, 0, 0);
	struct FCase
	{
		const TCHAR* Name;
		std::function<void(FCollisionTestWorld&, ABoxTestActor& Trigger, ABoxTestActor& Aside)> Change;
		const char* Expected;
	};
	const FCase Cases[] = {
	    {TEXT("nothing"), [](FCollisionTestWorld&, ABoxTestActor&, ABoxTestActor&) {}, "Trigger"},
	    {TEXT("a box moved into the path"),
	     [](FCollisionTestWorld&, ABoxTestActor&, ABoxTestActor& Aside) { Aside.SetActorLocation(FVector(150, 0, 0)); },
	     "Trigger, Aside"},
	    {TEXT("the trigger moved out of it"),
	     [](FCollisionTestWorld&, ABoxTestActor& Trigger, ABoxTestActor&)
	     { Trigger.SetActorLocation(FVector(0, 500, 0)); },
	     ""},
	    {TEXT("a box spawned in it"),
	     [](FCollisionTestWorld& Scene, ABoxTestActor&, ABoxTestActor&)
	     { Scene.SpawnBox(TEXT("Late"), FVector(-150, 0, 0), FVector(10)); },
	     "Late, Trigger"},
	    {TEXT("the trigger's collision switched off"),
	     [](FCollisionTestWorld&, ABoxTestActor& Trigger, ABoxTestActor&) { Trigger.SetActorEnableCollision(false); },
	     ""},
	};
	for (const FCase& Case : Cases)
	{
		FCollisionTestWorld Scene;
		ABoxTestActor* Trigger = Scene.SpawnBox(TEXT("Trigger"), FVector::ZeroVector, FVector(20));
		ABoxTestActor* Aside = Scene.SpawnBox(TEXT("Aside"), FVector(150, 400, 0), FVector(20));
		ASphereTestActor* Ball = Scene.SpawnSphere(TEXT("Ball"), Start, 5.0f);
		ASSERT_TRUE(Ball->SetActorLocation(End, true)) << Case.Name;
		ASSERT_EQ(Ball->GetActorLocation(), End) << Case.Name;

		Case.Change(Scene, *Trigger, *Aside);
		TArray<FHitResult> Hits;
		Scene.Get()->ComponentSweepMulti(Hits, Ball->Sphere, Start, End, FQuat::Identity);
		EXPECT_EQ(Describe(Hits), Case.Expected) << Case.Name;
	}
}

// A component's sweeps with its own shape share what they met, and each filter still decides for itself: what an
// earlier sweep's filter ignored is met by a later sweep that asks for it, and what it met is left out by one that
// does not.
TEST(PhysicsSceneTest, SweepsWithTheSameShapeAnswerEachFilterAlike)
{
	const auto IsNear = [](const UPrimitiveComponent& Other) { return Other.GetOwner()->GetName() == TEXT("Near"); };
	const auto All = [](const UPrimitiveComponent&) { return ECR_Overlap; };
	const auto None = [](const UPrimitiveComponent&) { return ECR_Ignore; };
	const auto NearOnly = [&IsNear](const UPrimitiveComponent& Other)
	{ return IsNear(Other) ? ECR_Block : ECR_Ignore; };
	const auto FarOnly = [&IsNear](const UPrimitiveComponent& Other)
	{ return IsNear(Other) ? ECR_Ignore : ECR_Overlap; };
	struct FCase
	{
		const char* Name;
		FPhysicsSceneFilter First;
		FPhysicsSceneFilter Second;
		const char* Expected;
	};
	const FCase Cases[] = {
	    {"nothing, then everything", None, All, "Near, Far"},
	    {"the far box, then the near one", FarOnly, NearOnly, "Near"},
	    {"the near box, then the far one", NearOnly, FarOnly, "Far"},
	    {"everything, then nothing", All, None, ""},
	};
	for (const FCase& Case : Cases)
	{
		FCollisionTestWorld Scene;
		Scene.SpawnBox(TEXT("Near"), FVector(-100, 0, 0), FVector(20));
		Scene.SpawnBox(TEXT("Far"), FVector(100, 0, 0), FVector(20));
		ASphereTestActor* Ball = Scene.SpawnSphere(TEXT("Ball"), FVector(-300, 0, 0), 5.0f);
		FCollisionGeometry Shape;
		ASSERT_TRUE(Ball->Sphere->GetCollisionGeometry(Shape));
		const auto Sweep = [&Scene, &Shape, Ball](const FPhysicsSceneFilter& Filter)
		{
			TArray<FPhysicsSceneHit> Hits;
			Scene.Get()->GetPhysicsScene()->Sweep(
			    {.Shape = Shape, .Delta = FVector(600, 0, 0), .Self = Ball->Sphere, .Filter = Filter}, Hits);
			TArray<FString> Names;
			for (const FPhysicsSceneHit& Hit : Hits)
			{
				Names.Add(Hit.Component->GetOwner()->GetName());
			}
			return FString::Join(Names, TEXT(", ")).ToStdString();
		};
		Sweep(Case.First);
		EXPECT_EQ(Sweep(Case.Second), Case.Expected) << Case.Name;
	}
}

// Traces find a box where it stands after each move, whether the move stays within the room its tree keeps around
// a moving shape or goes beyond it, and no longer where it stood.
TEST(PhysicsSceneTest, MovedShapeIsFoundWhereItIsNow)
{
	FCollisionTestWorld Scene;
	ABoxTestActor* Crate =
	    Scene.SpawnBox(TEXT("Crate"), FVector::ZeroVector, FVector(10), UCollisionProfile::BlockAll_ProfileName);
	const float Steps[] = {0.5f, 0.5f, 300.0f, 1.0f, -2000.0f, 5.0f, 0.5f};
	for (const float Step : Steps)
	{
		const FVector Old = Crate->GetActorLocation();
		Crate->SetActorLocation(Old + FVector(0, Step, 0));
		const FVector New = Crate->GetActorLocation();
		FHitResult Hit;
		ASSERT_TRUE(Scene.Get()->LineTraceSingleByChannel(Hit, New + FVector(-100, 0, 0), New + FVector(100, 0, 0),
		                                                  ECC_Visibility))
		    << "step " << Step;
		EXPECT_EQ(Hit.GetActor(), Crate) << "step " << Step;
		EXPECT_NEAR(Hit.ImpactPoint.Y, New.Y, 1.e-3f) << "step " << Step;
		// Just behind its new back face, only the old box reached.
		const FVector Behind = FMath::Abs(Step) > 20.0f ? Old : New - FVector(0, 10.3f, 0);
		EXPECT_FALSE(Scene.Get()->LineTraceSingleByChannel(Hit, Behind + FVector(-100, 0, 0),
		                                                   Behind + FVector(100, 0, 0), ECC_Visibility))
		    << "step " << Step;
	}
}

// A shape that never moved, reshaped where it stands: small enough for the broad phase's cells, then larger than a
// cell, then small again. Each time it is found up to its new faces and not beyond them.
TEST(PhysicsSceneTest, ReshapedStillShapeIsFoundAtItsNewSizeOnly)
{
	FCollisionTestWorld Scene;
	ABoxTestActor* Crate =
	    Scene.SpawnBox(TEXT("Crate"), FVector::ZeroVector, FVector(10), UCollisionProfile::BlockAll_ProfileName);
	const auto Meets = [&Scene](float Y)
	{
		FHitResult Hit;
		return Scene.Get()->LineTraceSingleByChannel(Hit, FVector(-2000, Y, 0), FVector(2000, Y, 0), ECC_Visibility);
	};
	for (const float Extent : {20.0f, 400.0f, 30.0f, 5.0f})
	{
		Crate->Box->SetBoxExtent(FVector(Extent));
		EXPECT_TRUE(Meets(Extent - 0.5f)) << Extent;
		EXPECT_FALSE(Meets(Extent + 0.5f)) << Extent;
		EXPECT_FALSE(Meets(-Extent - 0.5f)) << Extent;
		TArray<FOverlapResult> Overlaps;
		Scene.Get()->OverlapMultiByChannel(Overlaps, FVector::ZeroVector, FQuat::Identity, ECC_WorldDynamic,
		                                   FCollisionShape::MakeSphere(2000.0f));
		EXPECT_EQ(Overlaps.Num(), 1) << "listed once at " << Extent;
	}
	// Nothing of it is left behind to be found once it is gone.
	Crate->Destroy();
	EXPECT_FALSE(Meets(0.0f));
}

// A moving shape that straddles cell corners of the broad phase is found once, by queries short and long.
TEST(PhysicsSceneTest, MovingShapeAcrossCellsIsFoundOnce)
{
	FCollisionTestWorld Scene;
	ABoxTestActor* Crate = Scene.SpawnBox(TEXT("Crate"), FVector(500, 500, 0), FVector(30));
	for (const FVector& Place : {FVector(510, 510, 0), FVector(512, 512, 0), FVector(-512, 1024, 512)})
	{
		Crate->SetActorLocation(Place);
		const FVector Center = Crate->GetActorLocation();
		TArray<FHitResult> Hits;
		Scene.Get()->LineTraceMultiByChannel(Hits, Center + FVector(-20000, 0, 0), Center + FVector(20000, 0, 0),
		                                     ECC_WorldDynamic);
		EXPECT_EQ(Describe(Hits), "Crate") << *Place.ToString();
		Scene.Get()->LineTraceMultiByChannel(Hits, Center + FVector(-40, -5, 5), Center + FVector(40, 5, -5),
		                                     ECC_WorldDynamic);
		EXPECT_EQ(Describe(Hits), "Crate") << *Place.ToString();
		TArray<FOverlapResult> Overlaps;
		Scene.Get()->OverlapMultiByChannel(Overlaps, Center, FQuat::Identity, ECC_WorldDynamic,
		                                   FCollisionShape::MakeSphere(2000.0f));
		EXPECT_EQ(Overlaps.Num(), 1) << *Place.ToString();
	}
}
} // namespace

// Navigation reads the level's geometry through this: every shape in the box, whatever it answers to queries.
TEST(PhysicsSceneTest, CollectShapesListsEveryShapeInTheBoxInCreationOrder)
{
	FCollisionTestWorld Scene;
	Scene.SpawnBox(TEXT("Far"), FVector(2000, 0, 0), FVector(20));
	ASphereTestActor* Ball = Scene.SpawnSphere(TEXT("Ball"), FVector(100, 0, 0), 10.0f);
	ABoxTestActor* Wall = Scene.SpawnBox(TEXT("Wall"), FVector(-100, 0, 0), FVector(20));
	ABoxTestActor* Ghost = Scene.SpawnBox(TEXT("Ghost"), FVector(0, 100, 0), FVector(20));
	Ghost->GetShape()->SetCollisionResponseToAllChannels(ECR_Ignore);
	Ball->SetActorLocation(FVector(150, 0, 0));
	const auto Collect = [&Scene](const FBox& Box)
	{
		TArray<FPhysicsSceneShape> Shapes;
		Scene.Get()->GetPhysicsScene()->CollectShapes(Box, Shapes);
		TArray<FString> Names;
		for (const FPhysicsSceneShape& Shape : Shapes)
		{
			Names.Add(Shape.Component->GetOwner()->GetName() + (Shape.bMoving ? TEXT(" moving") : TEXT("")));
		}
		return FString::Join(Names, TEXT(", ")).ToStdString();
	};
	EXPECT_EQ(Collect(FBox(FVector(-500), FVector(500))), "Ball moving, Wall, Ghost");
	EXPECT_EQ(Collect(FBox(FVector(-130, -10, -10), FVector(-110, 10, 10))), "Wall");
	EXPECT_EQ(Collect(FBox(FVector(1000, -10, -10), FVector(1100, 10, 10))), "");
	Wall->Destroy();
	EXPECT_EQ(Collect(FBox(FVector(-500), FVector(500))), "Ball moving, Ghost");
}

/*
 * Places pickups and obstacles at set distances from the player's eye, runs frames, and checks
 * which pickup is focused and which widget the HUD's slot holds. The focus is worked out during a
 * frame, so a check comes after at least one frame has run since the last move or spawn. The eye's
 * position is taken once in SetUp, so the distances hold only while the player stands still and
 * looks along +X.
 */
#include "Camera/CameraComponent.h"
#include "CharacterTestWorld.h"
#include "Components/BoxComponent.h"
#include "Components/NamedSlot.h"
#include "Components/SphereComponent.h"

// Something standing on the pickup trace's line.
class ACharacterTestBlock : public AActor
{
	DECLARE_CLASS_BODY(ACharacterTestBlock, AActor)

public:
	ACharacterTestBlock()
	{
		Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
		SetRootComponent(Box.Get());
		// The extents are half sizes: a slab 20 thick and 200 wide and high. With its centre 150
		// from the eye it ends at 160, well short of the pickup at 300.
		Box->SetBoxExtent(FVector(10.0f, 100.0f, 100.0f), false);
		Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	}

	TObjectPtr<UBoxComponent> Box;
};

IMPLEMENT_CLASS(ACharacterTestBlock, "/Script/KRAGameTests")

// The pickup under the crosshair: found along the whole trace, else among what the player touches; the HUD shows
// its information, made once for each pickup focused, and nothing while none is.
class CharacterPickupFocusTest : public FCharacterOnFloorWorld
{
protected:
	void SetUp() override
	{
		FCharacterOnFloorWorld::SetUp();
		Eye = Player->GetCameraComponent()->GetComponentLocation();
		ASSERT_NE(Player->GetPlayerHud(), nullptr);
		ASSERT_EQ(CountWidgets(UCharacterTestHud::StaticClass()), 1);
		InfoSlot = Player->GetPlayerHud()->GetPickupInfoSlot();
		ASSERT_NE(InfoSlot, nullptr);
	}

	ACharacterTestPickup* SpawnPickup(const FVector& Location)
	{
		return GetWorld()->SpawnActor<ACharacterTestPickup>(ACharacterTestPickup::StaticClass(), Location);
	}

	UNamedSlot* InfoSlot = nullptr;
	FVector Eye;
};

TEST_F(CharacterPickupFocusTest, ThePickupAlongTheTraceIsFoundPastWhatDoesNotStopIt)
{
	struct FCase
	{
		const TCHAR* Name;
		float PickupDistance;
		// No block when ECC_MAX.
		ECollisionChannel BlockType;
		ECollisionResponse BlockResponse;
		bool bFound;
	};
	// The reach lies between 300 and 700. Type and response decide together whether a box hides
	// the pickup: a blocking WorldStatic does, while an overlapping one or a blocking Destructible
	// does not.
	const FCase Cases[] = {
	    {TEXT("alone in reach"), 300.0f, ECC_MAX, ECR_Ignore, true},
	    {TEXT("beyond reach"), 700.0f, ECC_MAX, ECR_Ignore, false},
	    {TEXT("behind an actor overlapping the channel"), 300.0f, ECC_WorldStatic, ECR_Overlap, true},
	    {TEXT("behind a destructible blocking the channel"), 300.0f, ECC_Destructible, ECR_Block, true},
	    {TEXT("behind a wall blocking the channel"), 300.0f, ECC_WorldStatic, ECR_Block, false},
	};
	for (const FCase& Case : Cases)
	{
		ACharacterTestPickup* Pickup = SpawnPickup(Eye + FVector(Case.PickupDistance, 0.0f, 0.0f));
		ASSERT_NE(Pickup, nullptr) << Case.Name;
		ACharacterTestBlock* Block = nullptr;
		if (Case.BlockType != ECC_MAX)
		{
			Block = GetWorld()->SpawnActor<ACharacterTestBlock>(ACharacterTestBlock::StaticClass(),
			                                                    Eye + FVector(150.0f, 0.0f, 0.0f));
			Block->Box->SetCollisionObjectType(Case.BlockType);
			// Only the response to the pickup trace's channel is changed; the box keeps its
			// others.
			Block->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel2, Case.BlockResponse);
		}
		RunFrame();
		EXPECT_EQ(Player->GetFocusedPickup(), Case.bFound ? Pickup : nullptr) << Case.Name;
		// Last needs a widget to return, so it is read only when the pickup should have been
		// focused and made one.
		EXPECT_EQ(InfoSlot->GetContent(), Case.bFound ? Pickup->InfoWidgets.Last() : nullptr) << Case.Name;
		// Clears the line for the next case, and shows that the focus is dropped once its pickup
		// is destroyed.
		Pickup->Destroy();
		if (Block)
		{
			Block->Destroy();
		}
		RunFrame();
		EXPECT_EQ(Player->GetFocusedPickup(), nullptr) << Case.Name;
	}
}

TEST_F(CharacterPickupFocusTest, APickupThePlayerTouchesIsFocusedWhenTheTraceFindsNone)
{
	const FVector Foot = Player->GetActorLocation() - FVector(0.0f, 0.0f, 60.0f);
	// Beside the player and below the eye: off the trace's line, yet near enough to touch.
	ACharacterTestPickup* Touched = SpawnPickup(Foot + FVector(0.0f, 90.0f, 0.0f));
	RunFrame();
	EXPECT_EQ(Player->GetFocusedPickup(), Touched);
	// The one in sight wins over the one touched.
	ACharacterTestPickup* Seen = SpawnPickup(Eye + FVector(300.0f, 0.0f, 0.0f));
	RunFrame();
	EXPECT_EQ(Player->GetFocusedPickup(), Seen);
}

TEST_F(CharacterPickupFocusTest, TheInformationIsMadeOncePerChangeAndClearedWhileNothingIsFocused)
{
	ACharacterTestPickup* First = SpawnPickup(Eye + FVector(300.0f, 0.0f, 0.0f));
	// Ten frames on the same pickup must still make just one widget.
	RunFrames(10);
	ASSERT_EQ(First->InfoWidgets.Num(), 1);
	EXPECT_EQ(InfoSlot->GetContent(), First->InfoWidgets[0]);

	// Lifted out of both sight and touch but still alive, so the focus has to end without the
	// pickup being destroyed.
	First->SetActorLocation(Eye + FVector(300.0f, 0.0f, 1000.0f));
	RunFrames(5);
	EXPECT_EQ(Player->GetFocusedPickup(), nullptr);
	EXPECT_EQ(InfoSlot->GetContent(), nullptr);
	EXPECT_EQ(InfoSlot->GetChildrenCount(), 0);

	ACharacterTestPickup* Second = SpawnPickup(Eye + FVector(200.0f, 0.0f, 0.0f));
	// First returns to the line behind Second, 400 against 200, before a frame runs. The nearer
	// one takes the focus, and First makes no second widget.
	First->SetActorLocation(Eye + FVector(400.0f, 0.0f, 0.0f));
	RunFrames(10);
	EXPECT_EQ(Player->GetFocusedPickup(), Second);
	ASSERT_EQ(Second->InfoWidgets.Num(), 1);
	EXPECT_EQ(InfoSlot->GetContent(), Second->InfoWidgets[0]);
	EXPECT_EQ(First->InfoWidgets.Num(), 1);

	// Interacting collects the focused pickup for the player.
	ASSERT_TRUE(Device->TapAction(TEXT("Interact")));
	RunFrame();
	EXPECT_EQ(Second->Pickers, TArray<AActor*>{Player});
	// First stands on the same line, so this shows that only the focused pickup is collected.
	EXPECT_TRUE(First->Pickers.IsEmpty());
}

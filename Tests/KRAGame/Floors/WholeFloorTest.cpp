#include "Blueprints/BP_KRAGGameMode.h"
#include "Engine/LevelStreamingDynamic.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenElevatorRoom.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/RandomUtils.h"
#include "KRAGame.h"
#include "KRAGame/Player/CharacterTestWorld.h"
#include "NavigationSystem.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Corridors until three have been entered, then the elevator room.
const TAssetRegistration<UProcGenRoomsDataAsset>
    WholeFloorRooms(TEXT("/Game/Tests/Floors/DA_WholeFloorRooms.DA_WholeFloorRooms"),
                    [](UProcGenRoomsDataAsset& Asset)
                    {
	                    Asset.Rooms = {{TEXT("/Game/Levels/Rooms/Corridor"), 1.0f, false}};
	                    Asset.ElevatorRooms = {{TEXT("/Game/Levels/Rooms/Elevator"), 0.0f, false}};
                    });
const TAssetRegistration<UProcGenElevatorCurvesDataAsset>
    WholeFloorCurves(TEXT("/Game/Tests/Floors/DA_WholeFloorCurves.DA_WholeFloorCurves"),
                     [](UProcGenElevatorCurvesDataAsset& Asset)
                     {
	                     FProcGenElevatorCurveDataDefinition Definition;
	                     Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(2.5f, 0.0f);
	                     Definition.ElevatorProbabilityCurve.EditorCurveData.AddKey(3.0f, 1.0f);
	                     Asset.ElevatorCurves = {Definition};
                     });
} // namespace

class AWholeFloorTestGameMode : public ACharacterTestGameMode
{
	DECLARE_CLASS_BODY(AWholeFloorTestGameMode, ACharacterTestGameMode)

public:
	AWholeFloorTestGameMode()
	{
		GetProcGenManager()->SetRoomsDataAsset(LoadObject<UProcGenRoomsDataAsset>(
		    nullptr, TEXT("/Game/Tests/Floors/DA_WholeFloorRooms.DA_WholeFloorRooms")));
		GetProcGenManager()->SetElevatorCurvesDataAsset(LoadObject<UProcGenElevatorCurvesDataAsset>(
		    nullptr, TEXT("/Game/Tests/Floors/DA_WholeFloorCurves.DA_WholeFloorCurves")));
	}
};

IMPLEMENT_CLASS(AWholeFloorTestGameMode, "/Script/KRAGameTests")

// The player at the keyboard walks straight out of the starter room's front exit, through three corridors, each
// streamed in behind the door before, into the elevator room.
class WholeFloorTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		URandomUtils::GetNamedStream(KRAGame::ProcGenStreamName).Initialize(11);
		StartLevel(TEXT("/Game/Levels/Floor"), AWholeFloorTestGameMode::StaticClass());
		ProcGen = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetProcGenManager();
		ProcGen->OnRoomLevelShown.AddLambda([this](TWeakObjectPtr<AProcGenRoom> Room) { Shown.Add(Room); });
	}

	// Walks forward until the player is Distance along +Y or the frames run out.
	void WalkTo(float Y, int32 FrameLimit = 600)
	{
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 1.0f));
		for (int32 Frame = 0; Frame < FrameLimit && Character()->GetActorLocation().Y < Y; ++Frame)
		{
			RunFrames(1);
		}
		ASSERT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 0.0f));
		ASSERT_GE(Character()->GetActorLocation().Y, Y);
	}

	UProcGenManagerComponent* ProcGen = nullptr;
	TArray<TWeakObjectPtr<AProcGenRoom>> Shown;
};

TEST_F(WholeFloorTest, ThePlayerWalksThroughThreeRoomsIntoTheElevatorRoom)
{
	RunFrames(30);
	// Behind both of the starter room's exits.
	ASSERT_EQ(Shown.Num(), 2);
	const TWeakObjectPtr<AProcGenRoom> SideRoom = Shown[0]->GetActorLocation().Y > 400.0f ? Shown[1] : Shown[0];
	// The middle of the side corridor, which runs from its entrance along its room's forward axis.
	const FVector SideRoomMiddle = SideRoom->GetActorLocation() + SideRoom->GetActorForwardVector() * 400.0f;
	const UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent(GetWorld());
	ASSERT_TRUE(Navigation);
	FNavLocation OnMesh;
	EXPECT_TRUE(Navigation->ProjectPointToNavigation(SideRoomMiddle, OnMesh));

	// The corridors are 800 long: their doorways lie 500, 1300 and 2100 up the floor, the elevator's at 2900.
	const float Doorways[] = {500.0f, 1300.0f, 2100.0f, 2900.0f};
	TArray<TWeakObjectPtr<AProcGenRoom>> Entered;
	for (const float Doorway : Doorways)
	{
		SCOPED_TRACE(Doorway);
		WalkTo(Doorway + 150.0f);
		const TWeakObjectPtr<AProcGenRoom>* Room = Shown.FindByPredicate(
		    [](const TWeakObjectPtr<AProcGenRoom>& Candidate) { return Candidate.IsValid() && Candidate->bActive; });
		ASSERT_TRUE(Room);
		EXPECT_NEAR((*Room)->GetActorLocation().X, 0.0f, 1.0f);
		EXPECT_FALSE(Entered.Contains(*Room));
		Entered.Add(*Room);
		// Each room brings its navigation with it.
		EXPECT_TRUE(Navigation->ProjectPointToNavigation(Character()->GetActorLocation(), OnMesh));
		// The entrance closes behind the player, and the next room comes and opens its door.
		RunFrames(45);
	}

	EXPECT_TRUE(Entered.Last()->IsA<AProcGenElevatorRoom>());
	EXPECT_EQ(Shown.Num(), 5);
	EXPECT_FALSE(SideRoom.IsValid());
	EXPECT_FALSE(Navigation->ProjectPointToNavigation(SideRoomMiddle, OnMesh));
	EXPECT_FALSE(Entered[0].IsValid());
	EXPECT_FALSE(Entered[1].IsValid());
	// Nothing is unloaded once the elevator room is entered: the last corridor stays.
	EXPECT_TRUE(Entered[2].IsValid());
	EXPECT_FLOAT_EQ(ProcGen->FloorCompletionTotal, 3.0f);
	EXPECT_TRUE(ProcGen->PendingRoomLoads.IsEmpty());
}

/*
 * Checks that a pair of doors changes as one: whichever door is asked, both take the new state,
 * while the sounds come from the visible one. A table drives the state changes, and each row
 * resets both doors, the event log and the audio device so that it sees only its own effects.
 * Separate tests cover pairing, unpairing, the pitch spread and the completion calls, which they
 * make by hand because SetIsOpen only starts a change on the visible door.
 */
#include "FloorTestWorld.h"

#include "AudioDevice.h"
#include "Components/BoxComponent.h"
#include "Sound/SoundBase.h"

namespace
{
using EState = EProcGenDoorState;

struct FDoorTransitionCase
{
	const char* Name;
	// Whether the change is asked of the pair's visible door (the new room's entrance) or of its hidden partner.
	bool bOnVisibleDoor;
	EState From;
	EState To;
	// The sounds heard, as "<door>.<sound>".
	const char* Sounds;
	// Both flags follow the door asked, not the visible one: when the hidden door closes, its own
	// collider stays off and the partner's comes on, so that row reads false, true.
	bool bSubjectColliderOn;
	bool bPartnerColliderOn;
	// Events in the order raised, joined by spaces. The partner's come before those of the door
	// asked, whichever of the two is visible.
	const char* Events;
};

// Before each change both doors rest in From: a collider is off while its door stands open and on otherwise.
const FDoorTransitionCase DoorTransitionCases[] = {
    {"visible door opens", true, EState::Closed, EState::Open, "Entrance.OpenSound", true, true,
     "Exit.OpenedComplete(Exit) Entrance.Opened(Entrance) Entrance.BP_OnOpened"},
    {"visible sealed door opens", true, EState::Sealed, EState::Open, "Entrance.OpenSound", true, true,
     "Exit.OpenedComplete(Exit) Entrance.Opened(Entrance) Entrance.BP_OnOpened"},
    {"visible door closes and blocks at once", true, EState::Open, EState::Closed, "Entrance.CloseSound", true, false,
     "Exit.ClosedComplete(Exit) Entrance.Closed(Entrance) Entrance.BP_OnClosed"},
    {"visible door seals as it closes", true, EState::Open, EState::Sealed, "Entrance.CloseSound", true, false,
     "Exit.ClosedComplete(Exit) Entrance.Closed(Entrance) Entrance.BP_OnClosed"},
    {"closed to sealed is silent", true, EState::Closed, EState::Sealed, "", true, true, ""},
    {"sealed to closed is silent", true, EState::Sealed, EState::Closed, "", true, true, ""},
    {"open again raises nothing", true, EState::Open, EState::Open, "", false, false, ""},
    {"hidden door opens its partner", false, EState::Closed, EState::Open, "Entrance.OpenSound", true, true,
     "Entrance.Opened(Entrance) Entrance.BP_OnOpened Exit.OpenedComplete(Exit)"},
    {"hidden door closes, only its partner blocks", false, EState::Open, EState::Closed, "Entrance.CloseSound", false,
     true, "Entrance.Closed(Entrance) Entrance.BP_OnClosed Exit.ClosedComplete(Exit)"},
    {"hidden door seals silently from closed", false, EState::Closed, EState::Sealed, "", true, true, ""},
};

ECollisionEnabled::Type RestingCollision(EState State)
{
	return State == EState::Open ? ECollisionEnabled::NoCollision : ECollisionEnabled::QueryAndPhysics;
}

// Query-only or physics-only collision counts as off here, so a false result does not prove
// NoCollision; the pairing test compares with that value directly.
bool IsColliderOn(const AProcGenDoor* Door)
{
	return Door->GetDoorCollider()->GetCollisionEnabled() == ECollisionEnabled::QueryAndPhysics;
}
} // namespace

class ProcGenDoorTest : public FFloorTestWorld
{
protected:
	void SetUp() override
	{
		Entrance = SpawnDoor(TEXT("Entrance"), {});
		Exit = SpawnDoor(TEXT("Exit"), {FVector(0, 0, 0), 180.0f});
		// The door this is called on stays visible and the one passed in is hidden, so in these
		// tests Entrance is the visible door and Exit the hidden one.
		Entrance->SetPairedDoor(Exit);
	}

	// Names each sound by its outer object, so a sound must have its door as outer to read as
	// Entrance.OpenSound. No sounds give an empty string, which the silent rows expect.
	std::string HeardSounds() const
	{
		TArray<FString> Heard;
		for (const FPlayedSound& Played : FAudioDevice::Get(World)->GetPlayedSounds())
		{
			const USoundBase* Sound = Played.Sound.Get();
			Heard.Add(Sound->GetOuter()->GetName() + TEXT(".") + Sound->GetName());
		}
		return FString::Join(Heard, TEXT(" ")).ToStdString();
	}

	AFloorTestDoor* Entrance = nullptr;
	AFloorTestDoor* Exit = nullptr;
};

TEST_F(ProcGenDoorTest, TransitionsPlayBlockAndRaiseOnBothDoorsOfThePair)
{
	for (const FDoorTransitionCase& Case : DoorTransitionCases)
	{
		SCOPED_TRACE(Case.Name);
		for (AFloorTestDoor* Door : {Entrance, Exit})
		{
			// The state is written directly, since SetIsOpen would itself play sounds and carry
			// the change over to the partner.
			Door->DoorState = Case.From;
			Door->GetDoorCollider()->SetCollisionEnabled(RestingCollision(Case.From));
		}
		Log.Reset();
		FAudioDevice::Get(World)->ClearPlayedSounds();
		AFloorTestDoor* Subject = Case.bOnVisibleDoor ? Entrance : Exit;
		AFloorTestDoor* Partner = Case.bOnVisibleDoor ? Exit : Entrance;

		Subject->SetIsOpen(Case.To);

		EXPECT_EQ(Subject->DoorState, Case.To);
		EXPECT_EQ(Partner->DoorState, Case.To);
		EXPECT_EQ(HeardSounds(), Case.Sounds);
		// Opening leaves both colliders on when the call returns; the visible doorway is freed
		// later, by OnOpenedComplete.
		EXPECT_EQ(IsColliderOn(Subject), Case.bSubjectColliderOn);
		EXPECT_EQ(IsColliderOn(Partner), Case.bPartnerColliderOn);
		EXPECT_EQ(LogText(), Case.Events);
	}
}

TEST_F(ProcGenDoorTest, DoorSoundsPlayAtTheDoorWithAPitchWithinTheDelta)
{
	Entrance->SetActorLocationAndRotation(FVector(100, 200, 0), FRotator(0, 90, 0));
	// Each call changes the state, so 20 rounds of two calls give 40 sounds.
	for (int32 Round = 0; Round < 20; ++Round)
	{
		Entrance->SetIsOpen(EState::Open);
		Entrance->SetIsOpen(EState::Closed);
	}

	const TArray<FPlayedSound>& Played = FAudioDevice::Get(World)->GetPlayedSounds();
	ASSERT_EQ(Played.Num(), 40);
	// Both start beyond the opposite end of the range, so the first sound replaces them.
	float Lowest = 2.0f;
	float Highest = 0.0f;
	for (const FPlayedSound& Sound : Played)
	{
		EXPECT_TRUE(Sound.Location.Equals(FVector(100, 200, 0), 1e-3f));
		EXPECT_NEAR(Sound.Rotation.Yaw, 90.0f, 1e-3f);
		EXPECT_FLOAT_EQ(Sound.VolumeMultiplier, 1.0f);
		Lowest = FMath::Min(Lowest, Sound.PitchMultiplier);
		Highest = FMath::Max(Highest, Sound.PitchMultiplier);
	}
	EXPECT_GE(Lowest, 0.92f);
	EXPECT_LE(Highest, 1.08f);
	// Forty draws spread over the range rather than sitting at one pitch.
	EXPECT_GT(Highest - Lowest, 0.05f);
}

TEST_F(ProcGenDoorTest, PairingLinksBothWaysAndHidesOnlyTheOtherDoor)
{
	EXPECT_EQ(Entrance->PairedDoor.Get(), Exit);
	EXPECT_EQ(Exit->PairedDoor.Get(), Entrance);
	EXPECT_TRUE(Entrance->bVisibleDoor);
	EXPECT_FALSE(Entrance->IsHidden());
	EXPECT_TRUE(IsColliderOn(Entrance));
	EXPECT_FALSE(Exit->bVisibleDoor);
	EXPECT_TRUE(Exit->IsHidden());
	EXPECT_EQ(Exit->GetDoorCollider()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	// The hidden door keeps its trigger: the crossing needs both.
	EXPECT_TRUE(Exit->GetEntrywayTriggerBox()->IsQueryCollisionEnabled());
}

TEST_F(ProcGenDoorTest, PairingWithNoDoorUnpairsAndAnUnpairedDoorChangesAlone)
{
	AFloorTestDoor* Lone = SpawnDoor(TEXT("Lone"), {FVector(500, 0, 0)});
	Lone->SetPairedDoor(Exit);
	// A link left behind would show below as Exit opening along with Lone.
	Lone->SetPairedDoor(nullptr);
	Log.Reset();

	Lone->SetIsOpen(EState::Open);

	EXPECT_EQ(Lone->PairedDoor.Get(), nullptr);
	EXPECT_EQ(Exit->DoorState, EState::Closed);
	EXPECT_EQ(LogText(), "Lone.Opened(Lone) Lone.BP_OnOpened");
}

TEST_F(ProcGenDoorTest, OpeningThatFinishesAfterTheClosingBeganLeavesTheDoorwayBlocked)
{
	Entrance->SetIsOpen(EState::Open);
	Entrance->SetIsOpen(EState::Closed);
	Log.Reset();

	// The late end of the opening is still reported, but since the door is Closed by now it must
	// not clear the collider.
	Entrance->OnOpenedComplete();

	EXPECT_TRUE(IsColliderOn(Entrance));
	EXPECT_EQ(LogText(), "Entrance.OpenedComplete(Entrance)");

	Entrance->SetIsOpen(EState::Open);
	Entrance->OnOpenedComplete();
	EXPECT_FALSE(IsColliderOn(Entrance));
}

TEST_F(ProcGenDoorTest, ClosedCompleteOnlyReportsTheEnd)
{
	Entrance->SetIsOpen(EState::Open);
	Entrance->OnOpenedComplete();
	Entrance->SetIsOpen(EState::Closed);
	Log.Reset();

	// The collider came back on when the closing began, so this call has only its event to add.
	Entrance->OnClosedComplete();

	EXPECT_TRUE(IsColliderOn(Entrance));
	EXPECT_EQ(LogText(), "Entrance.ClosedComplete(Entrance)");
}

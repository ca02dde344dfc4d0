/*
 * Feeds key and axis events into a booted engine through a simulated device and checks which
 * bindings hear them, in what order and with what values. A device call changes the key state at
 * once, but bindings are called only when a frame runs, so the tests inject input, run frames, and
 * then read the pawn's or controller's log. Expected numbers come from the mappings and bindings
 * set up by the shared fixture, which starts a new engine for each test. Two parameterized suites
 * cover axis arithmetic and the sharing of one action between controller and pawn.
 */
#include "Input/PlayerInput.h"
#include "Components/InputComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "Kismet/GameplayStatics.h"
#include "PlayerInputTestWorld.h"

namespace
{
class PlayerInputTest : public FPlayerInputTestWorld
{
};

TEST_F(PlayerInputTest, KeysReachTheActionBindingsAtTheNextTickInTheOrderTheyCame)
{
	RunFrame();
	EXPECT_TRUE(Device->PressKey(EKeys::SpaceBar));
	// The device has accepted the press, yet the binding has not run: events wait for the next
	// frame.
	EXPECT_TRUE(Pawn()->Log.IsEmpty());
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed"}));

	// Holding the key, or pressing it again while held, raises nothing more.
	EXPECT_FALSE(Device->PressKey(EKeys::SpaceBar));
	RunFrames(3);
	EXPECT_EQ(Pawn()->Log.Num(), 1);
	EXPECT_TRUE(Device->ReleaseKey(EKeys::SpaceBar));
	EXPECT_FALSE(Device->ReleaseKey(EKeys::SpaceBar));
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed", "Jump released"}));

	// A tap delivers both events within one frame; a second key of the same action raises it as well.
	Device->TapKey(EKeys::SpaceBar);
	Device->TapKey(EKeys::Gamepad_FaceButton_Bottom);
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed", "Jump released", "Jump pressed", "Jump released",
	                                        "Jump pressed", "Jump released"}));
}

TEST_F(PlayerInputTest, KeysWithoutAMappingOrUnknownToTheEngineRaiseNothing)
{
	// Q is a real key that no mapping uses, so the device accepts it and the key counts as down.
	// The misspelled key, the unknown axis and the unmapped action are turned away with false.
	EXPECT_TRUE(Device->PressKey(EKeys::Q));
	EXPECT_FALSE(Device->PressKey(FKey(TEXT("SpaceBarr"))));
	EXPECT_FALSE(Device->SetAxis(FKey(TEXT("MouseZ")), 1.0f));
	EXPECT_FALSE(Device->PressAction(TEXT("Crouch")));
	RunFrame();
	EXPECT_TRUE(Pawn()->Log.IsEmpty());
	EXPECT_TRUE(Controller()->IsInputKeyDown(EKeys::Q));
}

// One input state and the axis value it should give: the held keys' scales plus the stick value
// times its own scale.
struct FAxisCase
{
	const char* Name;
	TArray<FKey> HeldKeys;
	float StickValue;
	float Expected;
};

class PlayerInputAxisTest : public FPlayerInputTestWorld, public ::testing::WithParamInterface<FAxisCase>
{
};

TEST_P(PlayerInputAxisTest, AxisIsTheSumOfItsKeysTimesTheirScalesEveryFrame)
{
	const FAxisCase& Case = GetParam();
	for (const FKey& Key : Case.HeldKeys)
	{
		Device->PressKey(Key);
	}
	Device->SetAxis(EKeys::Gamepad_LeftY, Case.StickValue);
	// Calls made before this point are left out of the count, so the check below is exactly one
	// call per frame.
	const int32 CallsBefore = Pawn()->MoveForwardValues.Num();
	RunFrames(3);
	// Fatal on failure, because the reads below would index past the end if no call had come.
	ASSERT_EQ(Pawn()->MoveForwardValues.Num(), CallsBefore + 3);
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), Case.Expected);
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues[CallsBefore], Case.Expected);
}

// W counts 1, S counts -1 and the stick 0.5. A stick at 0.8 therefore gives 0.4, and W with the
// stick at -0.5 gives 1 - 0.25 = 0.75. Name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mappings, PlayerInputAxisTest,
                         ::testing::Values(FAxisCase{"NothingHeldStillReportsZero", {}, 0.0f, 0.0f},
                                           FAxisCase{"ForwardKey", {EKeys::W}, 0.0f, 1.0f},
                                           FAxisCase{"BackwardKeyHasANegativeScale", {EKeys::S}, 0.0f, -1.0f},
                                           FAxisCase{"OppositeKeysCancel", {EKeys::W, EKeys::S}, 0.0f, 0.0f},
                                           FAxisCase{"StickIsScaled", {}, 0.8f, 0.4f},
                                           FAxisCase{"StickAndKeyAdd", {EKeys::W}, -0.5f, 0.75f}),
                         [](const ::testing::TestParamInfo<FAxisCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlayerInputTest, MouseMovementLastsOneFrameWhileAStickHoldsItsValue)
{
	Device->SetAxis(EKeys::Gamepad_LeftY, 1.0f);
	Device->SetAxis(EKeys::MouseX, 2.0f);
	Device->SetAxis(EKeys::MouseX, 1.0f);
	UPlayerInput* Input = Controller()->GetPlayerInput();
	// Mouse moves within one frame add up, 2 + 1, and the sum can be read before the frame runs.
	EXPECT_FLOAT_EQ(Input->GetAxisValueFromKeys(TEXT("Turn")), 3.0f);
	RunFrame();
	EXPECT_FLOAT_EQ(Input->GetAxisValueFromKeys(TEXT("Turn")), 0.0f);
	RunFrames(2);
	// The stick was set once, three frames ago, and still gives 1.0 * 0.5. It returns to zero only
	// when the device says so.
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), 0.5f);
	Device->SetAxis(EKeys::Gamepad_LeftY, 0.0f);
	RunFrame();
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), 0.0f);
}

TEST_F(PlayerInputTest, DeviceDrivesNamedActionsAndAxesThroughTheirFirstKeys)
{
	// Jump has two keys, but one pair of events follows, since only one of them is tapped.
	EXPECT_TRUE(Device->TapAction(TEXT("Jump")));
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed", "Jump released"}));

	// "LookUp" is mapped with a scale of -1: the device moves the mouse so that the axis reads the value asked.
	EXPECT_TRUE(Device->SetAxisValue(TEXT("LookUp"), 2.0f));
	EXPECT_FLOAT_EQ(Controller()->GetPlayerInput()->GetAxisValueFromKeys(TEXT("LookUp")), 2.0f);
	EXPECT_FLOAT_EQ(Controller()->GetPlayerInput()->GetKeyValue(EKeys::MouseY), -2.0f);
	// "MoveForward" has a stick among its keys.
	EXPECT_TRUE(Device->SetAxisValue(TEXT("MoveForward"), 0.25f));
	// Whichever key is moved, value times scale must come to 0.25; on the stick, scaled by 0.5,
	// that means 0.5.
	RunFrame();
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), 0.25f);
	EXPECT_FALSE(Device->SetAxisValue(TEXT("Strafe"), 1.0f));
}

TEST_F(PlayerInputTest, WhilePausedOnlyBindingsThatRunWhenPausedHearTheKeys)
{
	ASSERT_TRUE(Controller()->SetPause(true));
	Device->TapKey(EKeys::SpaceBar);
	Device->TapKey(EKeys::Escape);
	Device->PressKey(EKeys::W);
	// Taken after the pause began, so that a single axis call while paused would show as a
	// difference.
	const int32 AxisCallsBefore = Pawn()->MoveForwardValues.Num();
	RunFrames(2);
	// Only the Pause binding has bExecuteWhenPaused set. The space bar's tap is dropped rather
	// than kept for later, as the check after the pause confirms.
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Pause"}));
	EXPECT_EQ(Pawn()->MoveForwardValues.Num(), AxisCallsBefore);

	Controller()->SetPause(false);
	RunFrame();
	// The held key is still held after the pause; its press was spent while paused.
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), 1.0f);
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Pause"}));
}

struct FStackCase
{
	const char* Name;
	bool bConsume;
	TArray<FString> ControllerLog;
	TArray<FString> PawnLog;
};

class PlayerInputStackTest : public FPlayerInputTestWorld, public ::testing::WithParamInterface<FStackCase>
{
protected:
	void SetUp() override
	{
		// The flags must be set before the base SetUp, which starts the engine: the controller
		// reads them while setting up its input, and a later change would not alter the binding.
		// TearDown puts them back.
		AInputTestController::bBindJump = true;
		AInputTestController::bConsumeJump = GetParam().bConsume;
		FPlayerInputTestWorld::SetUp();
	}
};

TEST_P(PlayerInputStackTest, ControllerHearsFirstAndMayKeepTheActionFromThePawn)
{
	Device->PressKey(EKeys::SpaceBar);
	RunFrame();
	EXPECT_EQ(Controller()->Log, GetParam().ControllerLog);
	EXPECT_EQ(Pawn()->Log, GetParam().PawnLog);
}

// The key is pressed and not released, so the pawn's log holds at most the press.
INSTANTIATE_TEST_SUITE_P(Consumption, PlayerInputStackTest,
                         ::testing::Values(FStackCase{"Consumed", true, {"Controller jump"}, {}},
                                           FStackCase{"PassedOn", false, {"Controller jump"}, {"Jump pressed"}}),
                         [](const ::testing::TestParamInfo<FStackCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlayerInputTest, PawnHasItsInputComponentOnlyWhilePossessedByThePlayer)
{
	// Kept in locals because Pawn() asks for the player's current pawn and would no longer find
	// this one after UnPossess.
	AInputTestPawn* OldPawn = Pawn();
	UInputComponent* OldInput = OldPawn->InputComponent.Get();
	ASSERT_NE(OldInput, nullptr);
	// Jump pressed, Jump released and Pause; the three axis bindings are not counted here.
	EXPECT_EQ(OldInput->GetNumActionBindings(), 3);

	Controller()->UnPossess();
	EXPECT_EQ(OldPawn->InputComponent.Get(), nullptr);
	// The component is destroyed with the possession, not merely detached, so a new possession has
	// to build and bind another.
	EXPECT_FALSE(IsValid(OldInput));
	Device->TapKey(EKeys::SpaceBar);
	RunFrame();
	EXPECT_TRUE(OldPawn->Log.IsEmpty());

	AInputTestPawn* NewPawn = GetWorld()->SpawnActor<AInputTestPawn>(AInputTestPawn::StaticClass());
	Controller()->Possess(NewPawn);
	ASSERT_NE(NewPawn->InputComponent.Get(), nullptr);
	Device->TapKey(EKeys::SpaceBar);
	RunFrame();
	EXPECT_EQ(NewPawn->Log, (TArray<FString>{"Jump pressed", "Jump released"}));
}

TEST_F(PlayerInputTest, FlushingReleasesHeldKeysAtTheNextTick)
{
	Device->PressKey(EKeys::SpaceBar);
	Device->PressKey(EKeys::W);
	RunFrame();
	Controller()->FlushPressedKeys();
	// The key reads as up right after the flush, while the release event still waits for the next
	// frame.
	EXPECT_FALSE(Controller()->IsInputKeyDown(EKeys::SpaceBar));
	RunFrame();
	EXPECT_EQ(Pawn()->Log, (TArray<FString>{"Jump pressed", "Jump released"}));
	EXPECT_FLOAT_EQ(Pawn()->MoveForwardValues.Last(), 0.0f);
}
} // namespace

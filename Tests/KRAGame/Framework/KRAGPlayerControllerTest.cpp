#include "Framework/KRAGGameUserSettings.h"
#include "Input/InputCoreTypes.h"
#include "KRAGame/Player/CharacterTestWorld.h"
#include "Math/RotationMatrix.h"
#include "Support/UserSettingsFixture.h"

class KRAGPlayerControllerTest : public FCharacterTestWorld
{
protected:
	void ExpectAim(const FRotator& Expected, const TCHAR* Label) const
	{
		EXPECT_TRUE(Controller()->UnbiasedControlRotation.Equals(Expected, 1.e-3f))
		    << Label << ": aim " << *Controller()->UnbiasedControlRotation.ToString();
	}
};

TEST_F(KRAGPlayerControllerTest, AimStartsFromTheSpawnFacingAndKeepsADeliberateTurn)
{
	// The floor's player start faces yaw 90.
	StartLevel(TEXT("/Game/Levels/Floor"));
	RunFrames(3);
	ExpectAim(FRotator(0.0f, 90.0f, 0.0f), TEXT("spawn"));
	EXPECT_TRUE(Controller()->GetControlRotation().Equals(FRotator(0.0f, 90.0f, 0.0f), 1.e-3f));
	EXPECT_NEAR(FRotator::NormalizeAxis(Character()->GetActorRotation().Yaw), 90.0f, 1.e-3f);

	Controller()->SetControlRotation(FRotator(10.0f, 200.0f, 0.0f));
	RunFrames(3);
	ExpectAim(FRotator(10.0f, 200.0f, 0.0f), TEXT("teleport"));
	EXPECT_NEAR(FRotator::ClampAxis(Character()->GetActorRotation().Yaw), 200.0f, 1.e-3f);
}

// The engine's own settings class here: the game reads no sensitivity from it.
TEST_F(KRAGPlayerControllerTest, LookInputGoesThroughAtTheEngineScalesAndLeavesThemAsTheyWere)
{
	struct FCase
	{
		FKey Key;
		float Value;
		FRotator Turn;
	};
	// "Turn" maps MouseX at 1 and "LookUp" MouseY at -1; the engine scales yaw by 2.5 and pitch by -2.5.
	const FCase Cases[] = {
	    {EKeys::MouseX, 2.0f, FRotator(0.0f, 5.0f, 0.0f)},
	    {EKeys::MouseX, -0.4f, FRotator(0.0f, -1.0f, 0.0f)},
	    {EKeys::MouseY, 1.0f, FRotator(2.5f, 0.0f, 0.0f)},
	    {EKeys::MouseY, -2.0f, FRotator(-5.0f, 0.0f, 0.0f)},
	};
	StartLevel();
	RunFrame();
	AKRAGPlayerController* Player = Controller();
	const float YawScale = Player->InputYawScale;
	const float PitchScale = Player->InputPitchScale;
	for (const FCase& Case : Cases)
	{
		const FRotator Before = Player->UnbiasedControlRotation;
		ASSERT_TRUE(Device->SetAxis(Case.Key, Case.Value));
		RunFrame();
		ExpectAim(Before + Case.Turn, *Case.Key.ToString());
		EXPECT_EQ(Player->InputYawScale, YawScale);
		EXPECT_EQ(Player->InputPitchScale, PitchScale);
	}
}

TEST_F(KRAGPlayerControllerTest, ViewOffsetRidesOnTheAimAndNeverBuildsUpInIt)
{
	StartLevel();
	RunFrame();
	AKRAGPlayerController* Player = Controller();
	// The offset is set by hand here, so the character's own lean, which writes it every frame, stays off.
	Player->GetPawn()->SetActorTickEnabled(false);
	const FRotator Start = Player->UnbiasedControlRotation;
	const FRotator Lean(0.0f, 0.0f, 10.0f);
	Player->ViewOffsetMatrix = FRotationMatrix(Lean);
	constexpr int32 NumFrames = 600;
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		ASSERT_TRUE(Device->SetAxis(EKeys::MouseX, 0.1f));
		RunFrame();
		// The character puts the leaned view back every frame, as its lean does.
		Player->SetControlRotation(Player->GetControlRotation());
	}
	const FRotator Aim = Start + FRotator(0.0f, 0.25f * NumFrames, 0.0f);
	ExpectAim(Aim, TEXT("after the frames"));
	EXPECT_NEAR(Player->UnbiasedControlRotation.Roll, 0.0f, 1.e-3f);
	// The lean turns the view after the aim's rotation.
	const FRotator View = (FRotationMatrix(Aim) * FRotationMatrix(Lean)).Rotator();
	EXPECT_TRUE(Player->GetControlRotation().Equals(View, 1.e-3f)) << *Player->GetControlRotation().ToString();
	EXPECT_FALSE(Player->GetControlRotation().Equals(Aim, 1.0f));

	Player->ViewOffsetMatrix = FMatrix::Identity;
	RunFrame();
	EXPECT_TRUE(Player->GetControlRotation().Equals(Player->UnbiasedControlRotation, 1.e-3f));
}

TEST_F(KRAGPlayerControllerTest, LookInputFollowsTheSensitivityAndInversionOfTheSettingsFile)
{
	const std::filesystem::path File = UserSettingsFile(SavedDirectory.GetPath());
	WriteTextFile(File, "[/Script/KRAGame.KRAGGameUserSettings]\n"
	                    "SavedSettings=(Version=1,Input=(MouseSensitivityYaw=2,MouseSensitivityPitch=3,"
	                    "bInvertYaw=True,bInvertPitch=False))\n");
	GameUserSettingsClass = UKRAGGameUserSettings::StaticClass();
	StartLevel();
	RunFrame();
	AKRAGPlayerController* Player = Controller();
	const float YawScale = Player->InputYawScale;
	const float PitchScale = Player->InputPitchScale;
	const float Delta = 1.0f / 60.0f;
	const struct
	{
		FKey Key;
		float Value;
		FRotator Turn;
	} Cases[] = {
	    // The mouse turns at the engine's scales times the user's factor: yaw 2 inverted, pitch 3.
	    {EKeys::MouseX, 2.0f, FRotator(0.0f, 2.0f * YawScale * -2.0f, 0.0f)},
	    {EKeys::MouseY, 1.0f, FRotator(-1.0f * PitchScale * 3.0f, 0.0f, 0.0f)},
	    // The rate axes take the inverted yaw sensitivity as their rate, then go through the controller as the
	    // mouse does.
	    {EKeys::Gamepad_RightX, 1.0f, FRotator(0.0f, -2.0f * Delta * YawScale * -2.0f, 0.0f)},
	    {EKeys::Gamepad_RightY, 1.0f, FRotator(-1.0f * -2.0f * Delta * PitchScale * 3.0f, 0.0f, 0.0f)},
	};
	for (const auto& Case : Cases)
	{
		const FRotator Before = Player->UnbiasedControlRotation;
		ASSERT_TRUE(Device->SetAxis(Case.Key, Case.Value));
		RunFrame();
		ASSERT_TRUE(Device->SetAxis(Case.Key, 0.0f));
		ExpectAim(Before + Case.Turn, *Case.Key.ToString());
		EXPECT_EQ(Player->InputYawScale, YawScale);
		EXPECT_EQ(Player->InputPitchScale, PitchScale);
	}
}

/*
 * Checks how the player takes gun placement, field of view, motion blur and strafe lean from the
 * game's user settings, and that an unusable settings file leaves the defaults in force. A test
 * that needs a file writes it before StartLevel, because the settings are read as the engine
 * starts. Placement, view and blur reach the player at play start and on ApplySettings, while the
 * strafe lean and a gun's ResetLocation work from LiveSettings directly.
 */
#include "Camera/CameraComponent.h"
#include "CharacterTestWorld.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Framework/KRAGGameUserSettings.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Guns/GunComponent.h"
#include "Support/UserSettingsFixture.h"

namespace
{
const std::string SectionLine = "[/Script/KRAGame.KRAGGameUserSettings]\n";
} // namespace

// The player on its test level with the game's settings object, read from a settings file the test writes.
class CharacterUserSettingsTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		// Only stored here; StartLevel copies it into the engine settings, so it has to be set
		// before a test starts a level.
		GameUserSettingsClass = UKRAGGameUserSettings::StaticClass();
	}
	void TearDown() override
	{
		FCharacterTestWorld::TearDown();
		// GConfig outlives the engine and would otherwise keep this test's file cached for the
		// next one.
		GConfig->UnloadFile(GGameUserSettingsIni);
	}

	void WriteSettingsFile(const std::string& Text) const
	{
		// Clears a directory at this path as well as a file, and does nothing if the path is
		// absent.
		std::filesystem::remove_all(SettingsFile());
		WriteTextFile(SettingsFile(), Text);
	}
	std::filesystem::path SettingsFile() const { return UserSettingsFile(SavedDirectory.GetPath()); }
	static UKRAGGameUserSettings* Settings() { return UKRAGGameUserSettings::Get(); }
};

TEST_F(CharacterUserSettingsTest, ThePlayerTakesGunPlacementViewAndBlurAtPlayStartAndOnEachApply)
{
	WriteSettingsFile(SectionLine + "SavedSettings=(Version=1,Gameplay=(bGunCentered=True),"
	                                "Video=(PlayerFieldOfView=90,MotionBlurIntensity=0.4))\n");
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	const USceneComponent* Guns = Player->GetGunsSceneEmptyComponent();
	const UCameraComponent* Camera = Player->GetCameraComponent();
	EXPECT_EQ(Guns->GetRelativeLocation(), FVector::ZeroVector);
	EXPECT_EQ(Camera->FieldOfView, 90.0f);
	EXPECT_TRUE(Camera->PostProcessSettings.bOverride_MotionBlurAmount);
	EXPECT_EQ(Camera->PostProcessSettings.MotionBlurAmount, 0.4f);

	// Counted after the start, so that three edits followed by one apply must add exactly one
	// capture.
	const int32 Captures = Player->GetGunCaptureComponent()->GetNumCaptures();
	Settings()->LiveSettings.Gameplay.bGunCentered = false;
	Settings()->LiveSettings.Video.PlayerFieldOfView = 105.0f;
	Settings()->LiveSettings.Video.MotionBlurIntensity = 0.0f;
	ASSERT_TRUE(Settings()->ApplySettings(false));
	EXPECT_EQ(Guns->GetRelativeLocation(), FVector(0.0f, Player->RightHandGunOffset, 0.0f));
	EXPECT_EQ(Camera->FieldOfView, 105.0f);
	EXPECT_EQ(Camera->PostProcessSettings.MotionBlurAmount, 0.0f);
	EXPECT_EQ(Player->GetGunCaptureComponent()->GetNumCaptures(), Captures + 1);
}

TEST_F(CharacterUserSettingsTest, TheStrafeLeanFollowsTheLiveScalar)
{
	StartLevel();
	ACharacterTestCharacter* Player = Character();
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	// The lean is 0 in the air, so the player has to land first.
	RunFrames(60);
	ASSERT_TRUE(Movement->IsMovingOnGround());
	// Sideways at exactly the walk speed gives the full lean, which leaves the scalar as the only
	// factor: a base of 5 degrees gives 2.5 at 0.5 and 10 at 2. No frame runs afterwards, so
	// braking cannot change the velocity.
	Movement->Velocity = Player->GetActorRightVector() * Movement->MaxWalkSpeed;
	const float FullLean = Player->BaseStrafeLeanAngle;
	// Read every frame, so an edit counts before it is applied.
	for (const float Scalar : {0.5f, 0.0f, 2.0f})
	{
		Settings()->LiveSettings.Gameplay.StrafeLeanScalar = Scalar;
		EXPECT_NEAR(Player->GetStrafeLean(), FullLean * Scalar, 1.e-4f) << Scalar;
	}
}

TEST_F(CharacterUserSettingsTest, AGunGoesToTheCentreOrTheRightHandAsTheSettingsSay)
{
	StartLevel();
	UGunComponent* Gun = Character()->GetGunComponent();
	for (const bool bCentered : {true, false})
	{
		// Differs from both expected places in X and Z, so a ResetLocation that did nothing would
		// fail the check.
		Gun->SetRelativeLocation(FVector(1.0f, 2.0f, 3.0f));
		Settings()->LiveSettings.Gameplay.bGunCentered = bCentered;
		Gun->ResetLocation();
		EXPECT_EQ(Gun->GetRelativeLocation(),
		          bCentered ? FVector::ZeroVector : FVector(0.0f, Character()->RightHandGunOffset, 0.0f));
	}
}

TEST_F(CharacterUserSettingsTest, ADamagedOrForeignSettingsFileNeverStopsTheStart)
{
	// The first case states its length of 10 because it begins with a zero byte. Without the
	// length the string would end there, come out empty and be taken for the directory case.
	const struct
	{
		const char* Name;
		std::string File;
	} Cases[] = {
	    {"Bytes", std::string("\x00\x01\xfe\xff[]=\n\r\x7f", 10)},
	    {"ForeignClass", "[/Script/Other.GameUserSettings]\nSavedSettings=(Version=5,Audio=(MasterVolume=0))\n"},
	    {"NotARecord", SectionLine + "SavedSettings=12\nResolutionSizeX=(((\nVersion=\"1\n"},
	    {"DeepNesting", SectionLine + "SavedSettings=" + std::string(100000, '(') + std::string(100000, ')') + "\n"},
	    {"HugeLine", SectionLine + "SavedSettings=(Audio=(MasterVolume=" + std::string(1 << 20, '9') + "))\n"},
	    {"Directory", ""},
	};
	const FKRAGSettings Defaults;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (Case.File.empty())
		{
			// The previous case left a file at this path, and a directory cannot be created over
			// it.
			std::filesystem::remove_all(SettingsFile());
			std::filesystem::create_directories(SettingsFile());
		}
		else
		{
			WriteSettingsFile(Case.File);
		}
		StartLevel();
		ASSERT_NE(Settings(), nullptr);
		EXPECT_FALSE(Settings()->LiveSettings.HasDifferentValues(Defaults)) << *Settings()->LiveSettings.ToConfigText();
		// The foreign section carries Version=5, so a 1 here shows that it was not read as the
		// game's own.
		EXPECT_EQ(Settings()->LiveSettings.Version, 1);
		EXPECT_EQ(Character()->GetCameraComponent()->FieldOfView, Defaults.Video.PlayerFieldOfView);
		RunFrames(2);
		// Settings are read at engine start, so each case needs a start of its own.
		StopEngine();
	}
}

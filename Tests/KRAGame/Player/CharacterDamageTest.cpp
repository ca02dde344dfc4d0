/*
 * Checks what a hit does to the player: the view shake, the hurt sound, the loss of health and the
 * report through OnDamagedBy, and that a refused hit leaves only the report. The fixture starts a
 * level, spawns a plain actor as the causer and logs each report into DamagedBy, which the tests
 * then count or read. Two more tests on the same fixture cover pausing, through the input device
 * and through direct calls to PauseGame.
 */
#include "AudioDevice.h"
#include "Camera/CameraShake.h"
#include "Camera/PlayerCameraManager.h"
#include "CharacterTestWorld.h"
#include "Engine/DamageEvents.h"
#include "Framework/HealthComponent.h"
#include "HAL/PlatformRand.h"

#include <iterator>

class CharacterDamageTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		StartLevel();
		Player = Character();
		Causer = GetWorld()->SpawnActor<AActor>(AActor::StaticClass());
		Player->OnDamagedBy.AddLambda(
		    [this](TWeakObjectPtr<AKRAGCharacterBase> Damaged, TWeakObjectPtr<AActor> By) {
			    DamagedBy.Add({Damaged.Get(), By.Get()});
		    });
	}

	TArray<UCameraShake*> GetShakes() const { return Controller()->PlayerCameraManager->GetActiveCameraShakes(); }
	const FPlayedSound* LastHurtSound() const
	{
		const TArray<FPlayedSound>& Played = FAudioDevice::Get(GetWorld())->GetPlayedSounds();
		// Searches from the newest sound back, so a test that hurts the player several times reads
		// the latest hit.
		for (int32 Index = Played.Num() - 1; Index >= 0; --Index)
		{
			if (Played[Index].Sound.Get() == Player->HurtSound.Get())
			{
				return &Played[Index];
			}
		}
		return nullptr;
	}

	ACharacterTestCharacter* Player = nullptr;
	AActor* Causer = nullptr;
	TArray<TPair<AActor*, AActor*>> DamagedBy;
};

TEST_F(CharacterDamageTest, HitsShakeTheViewByTwiceTheirDamageUpToAHundred)
{
	struct FCase
	{
		float Damage;
		float ShakeScale;
	};
	// Twice the damage, capped at 100: 49 gives 98, 50 just reaches the cap, and 60 and 75 stay at
	// it.
	const FCase Cases[] = {{3.0f, 6.0f},    {0.5f, 1.0f},    {49.0f, 98.0f},
	                       {50.0f, 100.0f}, {60.0f, 100.0f}, {75.0f, 100.0f}};
	for (const FCase& Case : Cases)
	{
		// Health is refilled for each case. Without this the first three hits would leave 47.5,
		// the fourth would kill the player, and a dead player's view no longer shakes.
		Player->GetHealthComponent()->CurrentHealth = 100.0f;
		const int32 ShakesBefore = GetShakes().Num();
		EXPECT_EQ(Player->TakeDamage(Case.Damage, FDamageEvent(), nullptr, Causer), Case.Damage);
		const TArray<UCameraShake*> Shakes = GetShakes();
		// No frame runs between the cases, so the test looks for growth by one and takes the last
		// entry as the new shake.
		ASSERT_EQ(Shakes.Num(), ShakesBefore + 1) << Case.Damage;
		EXPECT_TRUE(Shakes.Last()->IsA(Player->CameraShakeClass.Get()));
		EXPECT_FLOAT_EQ(Shakes.Last()->ShakeScale, Case.ShakeScale) << Case.Damage;
		EXPECT_EQ(Shakes.Last()->PlaySpace, ECameraAnimPlaySpace::CameraLocal);
		EXPECT_FLOAT_EQ(Player->GetHealthComponent()->CurrentHealth, 100.0f - Case.Damage);
	}
	EXPECT_EQ(DamagedBy.Num(), static_cast<int32>(std::size(Cases)));
}

TEST_F(CharacterDamageTest, HurtSoundPitchIsAPlatformRandDrawAcrossTheRange)
{
	for (const float Delta : {0.0f, 0.2f, 0.5f})
	{
		Player->PitchMultiplierDelta = Delta;
		FPlatformRand::Seed(7);
		const float Draw = static_cast<float>(FPlatformRand::Rand()) / 32767.0f;
		// Seeding again makes TakeDamage draw the number just read into Draw. This holds only
		// while the pitch is the first draw the hit makes.
		FPlatformRand::Seed(7);
		Player->TakeDamage(1.0f, FDamageEvent(), nullptr, Causer);
		const FPlayedSound* Hurt = LastHurtSound();
		ASSERT_NE(Hurt, nullptr);
		// With a Delta of 0.2 the pitch runs from 0.8 at a draw of 0 to 1.2 at a draw of 1; with 0
		// it is 1 whatever the draw.
		EXPECT_FLOAT_EQ(Hurt->PitchMultiplier, (1.0f - Delta) + Draw * 2.0f * Delta) << Delta;
		EXPECT_GE(Hurt->PitchMultiplier, 1.0f - Delta);
		EXPECT_LE(Hurt->PitchMultiplier, 1.0f + Delta);
		EXPECT_FLOAT_EQ(Hurt->VolumeMultiplier, 1.0f);
		EXPECT_TRUE(Hurt->Location.Equals(Player->GetActorLocation()));
	}
}

TEST_F(CharacterDamageTest, RefusedHitIsStillReportedButHurtsNothing)
{
	Player->GetHealthComponent()->SetInvincible(true);
	const int32 ShakesBefore = GetShakes().Num();
	// The return value is the damage passed in even when the hit is refused, so it does not tell
	// whether the player was hurt.
	EXPECT_EQ(Player->TakeDamage(30.0f, FDamageEvent(), nullptr, Causer), 30.0f);
	EXPECT_FLOAT_EQ(Player->GetHealthComponent()->CurrentHealth, 100.0f);
	EXPECT_EQ(GetShakes().Num(), ShakesBefore);
	EXPECT_EQ(LastHurtSound(), nullptr);
	ASSERT_EQ(DamagedBy.Num(), 1);
	EXPECT_EQ(DamagedBy[0].Key, Player);
	EXPECT_EQ(DamagedBy[0].Value, Causer);

	// Nor does a hit after death, which is reported all the same.
	Player->GetHealthComponent()->SetInvincible(false);
	Player->TakeDamage(500.0f, FDamageEvent(), nullptr, nullptr);
	ASSERT_TRUE(Player->GetHealthComponent()->bDead);
	const int32 ShakesAtDeath = GetShakes().Num();
	EXPECT_EQ(Player->TakeDamage(5.0f, FDamageEvent(), nullptr, Causer), 5.0f);
	EXPECT_EQ(GetShakes().Num(), ShakesAtDeath);
	// The refused hit, the killing hit without a causer and the hit after death make three
	// reports.
	EXPECT_EQ(DamagedBy.Num(), 3);
}

TEST_F(CharacterDamageTest, PauseTwiceOpensOneMenu)
{
	ASSERT_TRUE(Device->TapAction(TEXT("Pause")));
	RunFrame();
	EXPECT_TRUE(GetWorld()->IsPaused());
	EXPECT_EQ(CountWidgets(UCharacterTestPauseMenu::StaticClass()), 1);
	ASSERT_TRUE(Device->TapAction(TEXT("Pause")));
	RunFrames(2);
	// The direct call goes past the input binding, so the single menu does not depend on whether
	// the key still acts while paused.
	Player->PauseGame();
	EXPECT_EQ(CountWidgets(UCharacterTestPauseMenu::StaticClass()), 1);
	EXPECT_TRUE(GetWorld()->IsPaused());
}

TEST_F(CharacterDamageTest, WithoutAPauseMenuTheGameIsNotPaused)
{
	Player->PauseMenuWidgetClass = nullptr;
	Player->PauseGame();
	EXPECT_FALSE(GetWorld()->IsPaused());
	// Nothing but the HUD.
	EXPECT_EQ(CountWidgets(UUserWidget::StaticClass()), CountWidgets(UCharacterTestHud::StaticClass()));
}

/*
 * Starts the game on a level and prints, for the seeds 1 to 399, those rolls of the first gun
 * archetype that have at least one modifier. Apart from the engine start it asserts nothing.
 */
#include "Blueprints/BP_KRAGGameMode.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/RandomUtils.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifier.h"
#include "Support/GameEngineFixture.h"
#include <cstdio>

class SeedSearch : public FGameEngineFixture {};
TEST_F(SeedSearch, Find)
{
	ASSERT_TRUE(StartEngine(UKRAGGameInstance::StaticClass(), ABP_KRAGGameMode::StaticClass(), TEXT("/Game/Levels/Floor")));
	UGunGenManagerComponent* Gen = GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>()->GetGunGenManager();
	const FGunArchetype& Pistol = Gen->GunArchetypesAsset->GunArchetypes[0];
	for (int32 Seed = 1; Seed < 400; ++Seed)
	{
		// Seeding anew before each roll keeps earlier rolls from shifting this stream, so a
		// printed seed can be used by itself.
		URandomUtils::GetNamedStream(TEXT("GunGeneration")).Initialize(Seed);
		FGunRoll Roll;
		Gen->RollGun(Pistol, false, Roll);
		if (Roll.ModifierClasses.Num() >= 1)
		printf("seed %d pts %d mods %d cost %d T %d D %d name '%s'\n", Seed, Roll.GunPoints, Roll.ModifierClasses.Num(), Roll.ModifierCost, Roll.SpendPoints, Roll.DeductPoints, *Roll.GunName);
	}
}

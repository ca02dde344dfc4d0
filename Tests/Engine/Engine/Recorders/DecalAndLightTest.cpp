/*
 * Checks that decal and light components keep the values given to them, and that decals end when
 * their fade or life span runs out. The decal tests make a decal through an actor or through
 * UGameplayStatics; the timed ones then step the world and read IsValid on both sides of the
 * expected end. The light tests step no frames: they call setters and read the results straight
 * back. Both groups rest on RecorderTestWorld, whose SetUp has to build World before a test body
 * spawns into it.
 */
#include "Components/DecalComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SpotLightComponent.h"
#include "Engine/DecalActor.h"
#include "Engine/PointLight.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "RecorderTestWorld.h"

namespace
{
class DecalTest : public RecorderTestWorld
{
protected:
	// Made while the fixture is constructed, which GoogleTest does before SetUp, so it can't
	// depend on World.
	UMaterial* Material = NewObject<UMaterial>();
};

struct FDecalFadeCase
{
	const char* Name;
	// Also decides the last check of the test: the actor must be valid exactly when this is false.
	bool bDestroyOwnerAfterFade;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FDecalFadeCase. With it, a failure shows the case's name instead of the raw bytes of the struct.
void PrintTo(const FDecalFadeCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class DecalFadeTest : public DecalTest, public ::testing::WithParamInterface<FDecalFadeCase>
{
};

TEST_P(DecalFadeTest, FadeOutEndsTheDecalAndItsOwnerWhenAsked)
{
	ADecalActor* Actor = World->SpawnActor<ADecalActor>(ADecalActor::StaticClass());
	UDecalComponent* Decal = Actor->GetDecal();
	ASSERT_NE(Decal, nullptr);
	Decal->SetFadeOut(0.5f, 0.5f, GetParam().bDestroyOwnerAfterFade);
	EXPECT_FLOAT_EQ(Decal->GetFadeStartDelay(), 0.5f);
	EXPECT_FLOAT_EQ(Decal->GetFadeDuration(), 0.5f);

	// The end is due after 0.5 s of delay and 0.5 s of fade, at frame 60. 0.9 s is 54 frames of
	// 1/60 s and the next 0.2 s adds 12, so the checks fall at frames 54 and 66.
	StepSeconds(0.9f);
	EXPECT_TRUE(IsValid(Decal));
	StepSeconds(0.2f);
	EXPECT_FALSE(IsValid(Decal));
	EXPECT_EQ(IsValid(Actor), !GetParam().bDestroyOwnerAfterFade);
}

INSTANTIATE_TEST_SUITE_P(Recorders, DecalFadeTest,
                         ::testing::Values(FDecalFadeCase{"DestroysTheOwner", true},
                                           FDecalFadeCase{"KeepsTheOwner", false}),
                         [](const ::testing::TestParamInfo<FDecalFadeCase>& Info) { return Info.param.Name; });

TEST_F(DecalTest, SpawnedDecalKeepsItsPlaceAndEndsWithItsLifeSpan)
{
	UDecalComponent* Decal = UGameplayStatics::SpawnDecalAtLocation(
	    World, Material, FVector(8.0f, 16.0f, 16.0f), FVector(1.0f, 2.0f, 3.0f), FRotator(-90.0f, 0.0f, 0.0f), 1.0f);
	ASSERT_NE(Decal, nullptr);
	EXPECT_EQ(Decal->GetDecalMaterial(), Material);
	EXPECT_EQ(Decal->DecalSize, FVector(8.0f, 16.0f, 16.0f));
	EXPECT_EQ(Decal->GetComponentLocation(), FVector(1.0f, 2.0f, 3.0f));
	// A pitch of -90 degrees turns the forward axis from +X to straight down, within the rounding
	// of the sine.
	EXPECT_NEAR(Decal->GetForwardVector().Z, -1.0f, 1e-5f);
	StepSeconds(0.9f);
	EXPECT_TRUE(IsValid(Decal));
	StepSeconds(0.2f);
	EXPECT_FALSE(IsValid(Decal));

	// The life span is left out here, and the decal has to outlast 300 frames.
	const UDecalComponent* Lasting =
	    UGameplayStatics::SpawnDecalAtLocation(World, Material, FVector(1.0f), FVector::ZeroVector);
	StepSeconds(5.0f);
	EXPECT_TRUE(IsValid(Lasting));
	EXPECT_EQ(UGameplayStatics::SpawnDecalAtLocation(World, nullptr, FVector(1.0f), FVector::ZeroVector), nullptr);
}

TEST_F(DecalTest, AttachedDecalBelongsToItsParentsActor)
{
	ARecorderTestActor* Parent = SpawnTestActor(FVector(50.0f, 0.0f, 0.0f));
	UDecalComponent* Decal = UGameplayStatics::SpawnDecalAttached(Material, FVector(4.0f), Parent->Root, NAME_None,
	                                                              FVector(0.0f, 0.0f, 10.0f));
	ASSERT_NE(Decal, nullptr);
	EXPECT_EQ(Decal->GetOwner(), Parent);
	// The parent is neither turned nor scaled, so the offset simply adds up: (50, 0, 0) + (0, 0,
	// 10).
	EXPECT_EQ(Decal->GetComponentLocation(), FVector(50.0f, 0.0f, 10.0f));
	EXPECT_EQ(UGameplayStatics::SpawnDecalAttached(Material, FVector(4.0f), nullptr), nullptr);
	Parent->Destroy();
	EXPECT_FALSE(IsValid(Decal));
}

TEST_F(DecalTest, DynamicMaterialIsMadeOnce)
{
	ADecalActor* Actor = World->SpawnActor<ADecalActor>(ADecalActor::StaticClass());
	Actor->SetDecalMaterial(Material);
	UMaterialInstanceDynamic* Dynamic = Actor->GetDecal()->CreateDynamicMaterialInstance();
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->GetParent(), Material);
	EXPECT_EQ(Actor->GetDecalMaterial(), Dynamic);
	// The first call put its instance in the material's place, so the second finds a dynamic
	// instance there and returns it instead of wrapping it in another.
	EXPECT_EQ(Actor->GetDecal()->CreateDynamicMaterialInstance(), Dynamic);
}

class LightComponentTest : public RecorderTestWorld
{
};

TEST_F(LightComponentTest, ColorIsStoredInEightBits)
{
	const FLinearColor Color(0.5f, 0.25f, 1.0f);
	APointLight* Light = World->SpawnActor<APointLight>(APointLight::StaticClass());
	UPointLightComponent* Component = Light->GetLightComponent();
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Light->GetRootComponent(), Component);

	Component->SetLightColor(Color);
	// ToFColor(true) applies the sRGB curve before rounding to a byte: linear 0.25 becomes 137.
	// GetLightColor undoes the curve, so the colour comes back within 0.01.
	EXPECT_EQ(Component->LightColor, Color.ToFColor(true));
	EXPECT_TRUE(Component->GetLightColor().Equals(Color, 0.01f));
	// Without the curve 0.25 is stored as about 64, which GetLightColor still decodes as sRGB, to
	// about 0.05. That is why the round trip has to miss this time.
	Component->SetLightColor(Color, false);
	EXPECT_EQ(Component->LightColor, Color.ToFColor(false));
	EXPECT_FALSE(Component->GetLightColor().Equals(Color, 0.01f));
}

TEST_F(LightComponentTest, SettersRecordWhatTheGameAsked)
{
	USpotLightComponent* Spot = NewObject<USpotLightComponent>(SpawnTestActor());
	Spot->RegisterComponent();
	Spot->SetIntensity(48.0f);
	// Set after the intensity on purpose of the check below: a change of units must leave the
	// number 48 as it is, not convert it.
	Spot->SetIntensityUnits(ELightUnits::Candelas);
	Spot->SetAttenuationRadius(500.0f);
	Spot->SetOuterConeAngle(30.0f);
	Spot->SetCastShadows(false);
	Spot->SetLightingChannels(true, true, true);
	Spot->SetVisibility(false);
	EXPECT_FLOAT_EQ(Spot->Intensity, 48.0f);
	EXPECT_EQ(Spot->IntensityUnits, ELightUnits::Candelas);
	EXPECT_FLOAT_EQ(Spot->AttenuationRadius, 500.0f);
	EXPECT_FLOAT_EQ(Spot->OuterConeAngle, 30.0f);
	EXPECT_FALSE(Spot->CastShadows);
	EXPECT_TRUE(Spot->LightingChannels.bChannel1 && Spot->LightingChannels.bChannel2);
	EXPECT_FALSE(Spot->IsVisible());
}
} // namespace

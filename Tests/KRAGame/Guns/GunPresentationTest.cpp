/*
 * Checks how a gun is shown: where its holder places it, how fast its animations play, how its
 * muzzle light flashes and which material an impact decal takes. The fixture spawns one actor with
 * holder, gun and light, and the tests drive these directly instead of firing shots. Model changes
 * reach the holder through the gun's change broadcast, while flashes start with
 * BlendModifierFlashInfo and then fade as the world is stepped. The decal materials live in a
 * static list that has to be filled before a decal is spawned.
 */
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Components/DecalComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Framework/RandomUtils.h"
#include "GunTestWorld.h"
#include "Guns/GunComponent.h"
#include "Guns/GunHolderComponent.h"
#include "Guns/KRAGBulletImpactDecalBase.h"
#include "Guns/MuzzleFlashLightComponent.h"
#include "Guns/SimpleGunAnimInstance.h"
#include "Materials/Material.h"

namespace
{
const TCHAR* const StandardGunMeshPath = TEXT("/Game/Guns/Meshes/SK_StandardGun.SK_StandardGun");
const TCHAR* const PeashooterMeshPath = TEXT("/Game/Guns/Meshes/SK_Peashooter.SK_Peashooter");
} // namespace

// The parts of the player character that present its gun: a holder with the gun in it and the muzzle-flash light.
class AGunPresentationTestActor : public AActor
{
	DECLARE_CLASS_BODY(AGunPresentationTestActor, AActor)

public:
	AGunPresentationTestActor()
	{
		Holder = CreateDefaultSubobject<UGunHolderComponent>(TEXT("GunHolder"));
		SetRootComponent(Holder);
		Gun = CreateDefaultSubobject<UGunComponent>(TEXT("GunComponent"));
		// The gun goes in through AttachGun and not through plain attachment, because the scale
		// test relies on the holder moving this gun when its model changes.
		Holder->AttachGun(Gun);
		MuzzleFlash = CreateDefaultSubobject<UMuzzleFlashLightComponent>(TEXT("MuzzleFlashLightComponent"));
		MuzzleFlash->SetupAttachment(Holder);
	}

	TObjectPtr<UGunHolderComponent> Holder;
	TObjectPtr<UGunComponent> Gun;
	TObjectPtr<UMuzzleFlashLightComponent> MuzzleFlash;
};
IMPLEMENT_CLASS(AGunPresentationTestActor, "/Script/KRAGameTests")

// A modifier that overrides the muzzle flash with whatever the test gives it.
class UGunFlashOverrideModifier : public UGunModifier
{
	DECLARE_CLASS_BODY(UGunFlashOverrideModifier, UGunModifier)

public:
	// The flag is what makes the blend count this modifier; a plain UGunModifier added to the same
	// gun leaves the average alone.
	UGunFlashOverrideModifier() { bMuzzleFlashOverridden = true; }
};
IMPLEMENT_CLASS(UGunFlashOverrideModifier, "/Script/KRAGameTests")

// Notes the events that content's animation would receive.
class UGunEventRecordingAnimInstance : public USimpleGunAnimInstance
{
	DECLARE_CLASS_BODY(UGunEventRecordingAnimInstance, USimpleGunAnimInstance)

public:
	TArray<float> FireEvents;
	TArray<float> ReloadEvents;

protected:
	// Both overrides store the time exactly as it was handed over, so the arrays show the number
	// of events, their order and their values, even when no animation was played.
	void ReceiveFire(float TimeUntilNextBullet) override { FireEvents.Add(TimeUntilNextBullet); }
	void ReceiveReload(float ReloadTime) override { ReloadEvents.Add(ReloadTime); }
};
IMPLEMENT_CLASS(UGunEventRecordingAnimInstance, "/Script/KRAGameTests")

class AGunTestImpactDecal : public AKRAGBulletImpactDecalBase
{
	DECLARE_CLASS_BODY(AGunTestImpactDecal, AKRAGBulletImpactDecalBase)

public:
	// The list is read during construction, so materials added to it later do not reach a decal
	// that has already been spawned.
	AGunTestImpactDecal() { SetDecalMaterials(Materials); }

	static TArray<TObjectPtr<UMaterialInterface>> Materials;
};
IMPLEMENT_CLASS(AGunTestImpactDecal, "/Script/KRAGameTests")
TArray<TObjectPtr<UMaterialInterface>> AGunTestImpactDecal::Materials;

class GunPresentationTest : public GunTestWorld
{
protected:
	void SetUp() override
	{
		GunTestWorld::SetUp();
		Presenter = Spawn<AGunPresentationTestActor>(FVector(100.0f, 50.0f, 0.0f));
		Gun = Presenter->Gun;
	}

	void TearDown() override
	{
		// The list is static and outlives the fixture, while its materials were created inside
		// this test's world. It is emptied before that world goes, so that no later test starts
		// with them.
		AGunTestImpactDecal::Materials.Empty();
		GunTestWorld::TearDown();
	}

	// Mesh and scale are both set before the broadcast, because listeners work out the gun's place
	// from the two together. Without the broadcast the holder would not learn of the new model.
	void ShowModel(const TCHAR* MeshPath, const FVector& Scale)
	{
		Gun->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, MeshPath));
		Gun->SetRelativeScale3D(Scale);
		Gun->BroadcastGunChanged();
	}

	// The flash values are written after the modifier has been added, so they count only for a
	// blend that is started after this call.
	UGunModifier* AddFlashOverride(const FColor& Color, float Intensity, float FadeOutTime)
	{
		UGunModifier* Modifier = Gun->AddModifier(UGunFlashOverrideModifier::StaticClass());
		Modifier->MuzzleFlashOverrideInfo = FGunMuzzleFlashInfo{Color, Intensity, FadeOutTime};
		return Modifier;
	}

	// The animation has no content but its length, which is set directly because the play rates
	// under test are worked out from it. A montage and a plain sequence take different paths when
	// played, hence the switch.
	UAnimSequenceBase* MakeAnimation(float Length, bool bMontage)
	{
		UAnimSequenceBase* Animation = bMontage ? static_cast<UAnimSequenceBase*>(NewObject<UAnimMontage>(World))
		                                        : NewObject<UAnimSequence>(World);
		Animation->SequenceLength = Length;
		return Animation;
	}

	// Gives null if the gun did not create an instance of the recording class, so callers assert
	// on the result before using it.
	UGunEventRecordingAnimInstance* MakeAnimInstance()
	{
		Gun->SetAnimInstanceClass(UGunEventRecordingAnimInstance::StaticClass());
		return Cast<UGunEventRecordingAnimInstance>(Gun->GetAnimInstance());
	}

	AGunPresentationTestActor* Presenter = nullptr;
	UGunComponent* Gun = nullptr;
};

TEST_F(GunPresentationTest, HolderKeepsTheSizeOriginInPlaceWhateverTheScale)
{
	ASSERT_TRUE(Gun->IsAttachedTo(Presenter->Holder));
	ShowModel(StandardGunMeshPath, FVector(0.5f, 0.5f, 0.5f));
	// The expected places fit a socket at (10, 0, 4) and an offset of socket times one minus
	// scale. Here that is 10 * 0.5 = 5 and 4 * 0.5 = 2; with the scale (2, 1, 0.5) below it is 10
	// * -1 = -10 and again 2. The turn of 30 degrees does not enter into the offset.
	EXPECT_TRUE(Gun->GetRelativeLocation().Equals(FVector(5.0f, 0.0f, 2.0f)));
	const FRotator Turned(0.0f, 30.0f, 0.0f);
	Gun->SetRelativeRotation(Turned);
	ShowModel(StandardGunMeshPath, FVector(2.0f, 1.0f, 0.5f));
	EXPECT_TRUE(Gun->GetRelativeLocation().Equals(FVector(-10.0f, 0.0f, 2.0f)));
	EXPECT_TRUE(Gun->GetRelativeRotation().Equals(Turned));
	ShowModel(StandardGunMeshPath, FVector::OneVector);
	EXPECT_TRUE(Gun->GetRelativeLocation().Equals(FVector::ZeroVector));

	// A model without the socket leaves the gun where it was.
	Gun->SetRelativeLocation(FVector(1.0f, 2.0f, 3.0f));
	ShowModel(PeashooterMeshPath, FVector(0.5f, 0.5f, 0.5f));
	EXPECT_TRUE(Gun->GetRelativeLocation().Equals(FVector(1.0f, 2.0f, 3.0f)));
}

struct FFireRateCase
{
	const char* Name;
	float Length;
	float Interval;
	bool bSquish;
	bool bMontage;
	float ExpectedRate;
};

const FFireRateCase FireRateCases[] = {
    {"ShortAnimationSlowsToFillTheInterval", 0.2f, 0.5f, false, false, 0.4f},
    {"LongAnimationKeepsItsRate", 0.8f, 0.5f, false, false, 1.0f},
    {"LongAnimationIsSquishedToFit", 0.8f, 0.5f, true, false, 1.6f},
    {"NoIntervalPlaysAsMadeEvenSquished", 0.2f, 0.0f, true, false, 1.0f},
    {"MontagePlaysByItself", 0.2f, 0.5f, false, true, 0.4f},
};

class GunFireAnimationTest : public GunPresentationTest, public ::testing::WithParamInterface<FFireRateCase>
{
};

TEST_P(GunFireAnimationTest, FireAnimationFitsTheShotInterval)
{
	const FFireRateCase& Case = GetParam();
	UGunEventRecordingAnimInstance* Animation = MakeAnimInstance();
	ASSERT_NE(Animation, nullptr);
	Animation->FireAnimation = MakeAnimation(Case.Length, Case.bMontage);
	Animation->bSquishFireAnimToFireRate = Case.bSquish;
	Animation->OnFire(Case.Interval);

	// The event carries the raw interval and not the play rate, and it comes exactly once per
	// call.
	EXPECT_EQ(Animation->FireEvents, TArray<float>{Case.Interval});
	UAnimMontage* Playing = Animation->GetCurrentActiveMontage();
	ASSERT_NE(Playing, nullptr);
	EXPECT_NEAR(Animation->Montage_GetPlayRate(Playing), Case.ExpectedRate, 1.0e-6f);
	if (Case.bMontage)
	{
		EXPECT_EQ(Playing, Animation->FireAnimation.Get());
	}
	else
	{
		// A plain sequence is played through a montage made for it in the slot, so the active
		// montage is not the asset itself and the slot has to be asked instead.
		EXPECT_TRUE(Animation->IsPlayingSlotAnimation(Animation->FireAnimation, TEXT("DefaultSlot")));
	}
}

INSTANTIATE_TEST_SUITE_P(Guns, GunFireAnimationTest, ::testing::ValuesIn(FireRateCases),
                         [](const ::testing::TestParamInfo<FFireRateCase>& Info) { return Info.param.Name; });

TEST_F(GunPresentationTest, ReloadAnimationAlwaysFillsTheReloadTime)
{
	UGunEventRecordingAnimInstance* Animation = MakeAnimInstance();
	ASSERT_NE(Animation, nullptr);
	// Both events must still be received while no animations are set; the checks at the end of the
	// test count these two calls as well.
	Animation->OnReload(2.0f);
	Animation->OnFire(0.5f);
	EXPECT_FALSE(Animation->IsAnyMontagePlaying()) << "nothing to play without animations";

	Animation->ReloadAnimation = MakeAnimation(1.0f, false);
	Animation->OnReload(0.0f);
	EXPECT_FALSE(Animation->IsAnyMontagePlaying()) << "no reload time to fill";
	Animation->OnReload(2.0f);
	// One second of animation over two seconds of reload gives 0.5. Passing null asks for
	// whichever montage is active.
	EXPECT_NEAR(Animation->Montage_GetPlayRate(nullptr), 0.5f, 1.0e-6f);
	EXPECT_TRUE(Animation->IsPlayingSlotAnimation(Animation->ReloadAnimation, TEXT("DefaultSlot")));
	// The call with no reload time started no animation but is still reported, as the middle
	// entry.
	EXPECT_EQ(Animation->ReloadEvents, (TArray<float>{2.0f, 0.0f, 2.0f}));
	EXPECT_EQ(Animation->FireEvents, TArray<float>{0.5f});
}

TEST_F(GunPresentationTest, MuzzleLightIsSetUpDarkAndStartsEachFlashAtTheMuzzle)
{
	UMuzzleFlashLightComponent* Light = Presenter->MuzzleFlash;
	EXPECT_TRUE(Light->IsComponentTickEnabled());
	EXPECT_FLOAT_EQ(Light->AttenuationRadius, 500.0f);
	EXPECT_FALSE(Light->CastShadows);
	EXPECT_TRUE(Light->LightingChannels.bChannel0 && Light->LightingChannels.bChannel1 &&
	            Light->LightingChannels.bChannel2);
	StepFrames(1);
	EXPECT_EQ(Light->Intensity, 0.0f) << "no flash before the first shot";

	// The model has to be in place before the flash starts, because the light is moved to a socket
	// of the gun's mesh.
	ShowModel(StandardGunMeshPath, FVector::OneVector);
	Light->BlendModifierFlashInfo(Gun);
	EXPECT_TRUE(Light->GetComponentLocation().Equals(Gun->GetSocketLocation(TEXT("MuzzleFlashLight"))));
	EXPECT_EQ(Light->GetFlashInfo().Color, FColor(255, 255, 100, 255));
	EXPECT_FLOAT_EQ(Light->GetFlashInfo().Intensity, 48.0f);
	EXPECT_FLOAT_EQ(Light->GetRemainingFlashTime(), 0.075f);
	// The blend only sets the flash up; intensity, units and colour are checked after the light
	// has had a frame to take them on.
	StepFrames(1);
	EXPECT_FLOAT_EQ(Light->Intensity, 48.0f);
	EXPECT_EQ(Light->IntensityUnits, ELightUnits::Candelas);
	EXPECT_EQ(Light->LightColor, FColor(255, 255, 100, 255));
}

TEST_F(GunPresentationTest, OverridingModifiersAreAveragedInLinearColour)
{
	AddFlashOverride(FColor(200, 100, 50, 255), 20.0f, 0.1f);
	// This modifier overrides nothing and must not count: the intensity is (20 + 60) / 2 = 40 and
	// the time (0.1 + 0.3) / 2 = 0.2, not a third of the sums.
	Gun->AddModifier(UGunModifier::StaticClass());
	AddFlashOverride(FColor(40, 180, 120, 255), 60.0f, 0.3f);
	Presenter->MuzzleFlash->BlendModifierFlashInfo(Gun);

	const FGunMuzzleFlashInfo& Info = Presenter->MuzzleFlash->GetFlashInfo();
	EXPECT_FLOAT_EQ(Info.Intensity, 40.0f);
	EXPECT_FLOAT_EQ(Info.FadeOutTime, 0.2f);
	// Halfway in linear light, not halfway in sRGB steps, which would be (120, 140, 85).
	EXPECT_EQ(Info.Color, FColor(149, 147, 93, 255));
	EXPECT_FLOAT_EQ(Presenter->MuzzleFlash->GetRemainingFlashTime(), 0.2f);
}

TEST_F(GunPresentationTest, FlashFadesLinearlyToDarkAndStaysDark)
{
	UMuzzleFlashLightComponent* Light = Presenter->MuzzleFlash;
	AddFlashOverride(FColor::White, 60.0f, 0.2f);
	Light->BlendModifierFlashInfo(Gun);
	TArray<float> Intensities;
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		StepFrames(1);
		Intensities.Add(Light->Intensity);
	}
	// The first frame shows the full intensity, so entry N has N frames of fading behind it. At 60
	// frames a second 0.2 seconds are 12 frames: entry 6 is half of 60, and entry 12 is zero but
	// for rounding. From entry 13 on the light must be exactly dark.
	EXPECT_FLOAT_EQ(Intensities[0], 60.0f);
	EXPECT_NEAR(Intensities[6], 30.0f, 0.01f) << "half the fade-out time has passed";
	for (int32 Frame = 1; Frame < Intensities.Num(); ++Frame)
	{
		EXPECT_LE(Intensities[Frame], Intensities[Frame - 1]);
	}
	EXPECT_NEAR(Intensities[12], 0.0f, 1.0e-3f) << "the fade-out time is over";
	EXPECT_EQ(Intensities[13], 0.0f);
	EXPECT_EQ(Intensities.Last(), 0.0f);
}

TEST_F(GunPresentationTest, FlashWithoutFadeOutTimeNeverLightsUp)
{
	// With no fade-out time there is nothing to divide the remaining time by, so the light must
	// stay at zero from the very first frame despite the intensity of 60.
	AddFlashOverride(FColor::White, 60.0f, 0.0f);
	Presenter->MuzzleFlash->BlendModifierFlashInfo(Gun);
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		StepFrames(1);
		EXPECT_EQ(Presenter->MuzzleFlash->Intensity, 0.0f) << "frame " << Frame;
	}
}

TEST_F(GunPresentationTest, ImpactDecalTakesOneOfItsMaterialsFromTheUnnamedStream)
{
	for (int32 Index = 0; Index < 3; ++Index)
	{
		AGunTestImpactDecal::Materials.Add(NewObject<UMaterial>(World));
	}
	// This is a reference to the shared stream, so seeding it here decides what the decal's own
	// draw will be.
	FRandomStream& Stream = URandomUtils::GetNamedStream(NAME_None);
	for (const int32 Seed : {3, 40, 512})
	{
		Stream.Initialize(Seed);
		// The copy makes the draw in advance without using up the real stream. A fraction from 0
		// up to but not including 1, times 3 and truncated, gives an index of 0, 1 or 2.
		FRandomStream Expected = Stream;
		const int32 Pick = FMath::TruncToInt(Expected.GetFraction() * 3.0f);
		const AGunTestImpactDecal* Decal = Spawn<AGunTestImpactDecal>();
		EXPECT_EQ(Decal->GetDecalMaterial(), AGunTestImpactDecal::Materials[Pick].Get()) << "seed " << Seed;
		// Equal seeds show that the decal drew as often as the prediction did, so later users of
		// the stream are not shifted.
		EXPECT_EQ(Stream.GetCurrentSeed(), Expected.GetCurrentSeed());
	}

	// With nothing to choose from the decal must not draw at all, which the unchanged seed shows.
	AGunTestImpactDecal::Materials.Empty();
	const int32 SeedBefore = Stream.GetCurrentSeed();
	EXPECT_EQ(Spawn<AGunTestImpactDecal>()->GetDecalMaterial(), nullptr);
	EXPECT_EQ(Stream.GetCurrentSeed(), SeedBefore);
}

/*
 * Checks the collision profile registry: which profile components start with, how channels map to
 * query types, and how config text adds channels and profiles or edits existing ones. Tests that
 * need config load it as text and then read the effect from the registry, from new components or
 * from traces in a test world. Since the registry outlives a test, the fixture resets it
 * afterwards and collects the objects the test made. Config must be loaded before the objects
 * meant to see it are made.
 */
#include "CollisionTestActors.h"

#include "Collision/CollisionProfile.h"
#include "Collision/HitResult.h"
#include "Engine/StaticMesh.h"
#include "Misc/ConfigFile.h"

#include <gtest/gtest.h>

namespace
{
// Declares a game channel as an object type that overlaps by default, a profile whose objects are
// of that type, and an edit that makes the Pawn profile ignore it. The last two refer to the
// channel by the name given in the first entry.
const TCHAR* const PickupChannelConfig = R"ini(
[/Script/Engine.CollisionProfile]
+DefaultChannelResponses=(Channel=ECC_GameTraceChannel2,DefaultResponse=ECR_Overlap,bTraceType=False,bStaticObject=False,Name="Pickup")
+Profiles=(Name="PickupProfile",CollisionEnabled=QueryOnly,ObjectTypeName="Pickup",CustomResponses=((Channel="Pawn",Response=ECR_Overlap),(Channel="WorldStatic",Response=ECR_Ignore)))
+EditProfiles=(Name="Pawn",CustomResponses=((Channel="Pickup",Response=ECR_Ignore)))
)ini";

// The profile registry is process-wide: every case leaves it as the engine defines it.
class CollisionProfileTest : public ::testing::Test
{
protected:
	// Runs after failed tests too, so a case that stops at an assertion still leaves no channels,
	// profiles or objects behind.
	void TearDown() override
	{
		Profiles()->ResetToDefaults();
		for (UObject* Object : Made)
		{
			Object->MarkPendingKill();
		}
		CollectGarbage();
	}

	// Creates an object and lists it in Made for TearDown to destroy. Passing a class builds a
	// derived type while the caller keeps the base pointer.
	template <typename T> T* Make(UClass* Class = T::StaticClass())
	{
		T* Object = NewObject<T>(nullptr, Class);
		Made.Add(Object);
		return Object;
	}

	static UCollisionProfile* Profiles() { return UCollisionProfile::Get(); }
	// Returns what the registry reports: false if an entry was rejected, although the good entries
	// still take effect. Text that cannot be parsed at all fails the test here, so the two kinds
	// of failure stay apart.
	static bool LoadConfigText(const TCHAR* Text)
	{
		FConfigFile Config;
		EXPECT_TRUE(Config.ParseText(Text));
		return Profiles()->LoadConfig(Config);
	}

	TArray<UObject*> Made;
};

TEST_F(CollisionProfileTest, ComponentsStartWithTheProfileOfTheirKind)
{
	struct FCase
	{
		UClass* ComponentClass;
		FName Profile;
		ECollisionChannel ObjectType;
		ECollisionEnabled::Type Enabled;
		ECollisionResponse ResponseToPawn;
		bool bGeneratesOverlapEvents;
	};
	// The three shapes start as query-only volumes that overlap and raise events. The static mesh
	// starts as a solid static object that raises none.
	const FCase Cases[] = {
	    {UBoxComponent::StaticClass(), UCollisionProfile::OverlapAllDynamic_ProfileName, ECC_WorldDynamic,
	     ECollisionEnabled::QueryOnly, ECR_Overlap, true},
	    {USphereComponent::StaticClass(), UCollisionProfile::OverlapAllDynamic_ProfileName, ECC_WorldDynamic,
	     ECollisionEnabled::QueryOnly, ECR_Overlap, true},
	    {UCapsuleComponent::StaticClass(), UCollisionProfile::OverlapAllDynamic_ProfileName, ECC_WorldDynamic,
	     ECollisionEnabled::QueryOnly, ECR_Overlap, true},
	    {UStaticMeshComponent::StaticClass(), UCollisionProfile::BlockAll_ProfileName, ECC_WorldStatic,
	     ECollisionEnabled::QueryAndPhysics, ECR_Block, false},
	};
	for (const FCase& Case : Cases)
	{
		// Building every kind through the common base lets one loop ask them all the same
		// questions.
		const UPrimitiveComponent* Component = Make<UPrimitiveComponent>(Case.ComponentClass);
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetCollisionProfileName(), Case.Profile) << *Case.ComponentClass->GetName();
		EXPECT_EQ(Component->GetCollisionObjectType(), Case.ObjectType) << *Case.ComponentClass->GetName();
		EXPECT_EQ(Component->GetCollisionEnabled(), Case.Enabled) << *Case.ComponentClass->GetName();
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Pawn), Case.ResponseToPawn)
		    << *Case.ComponentClass->GetName();
		EXPECT_EQ(Component->GetGenerateOverlapEvents(), Case.bGeneratesOverlapEvents)
		    << *Case.ComponentClass->GetName();
	}
}

TEST_F(CollisionProfileTest, PawnProfileBlocksTheWorldButNotVisibility)
{
	UCapsuleComponent* Capsule = Make<UCapsuleComponent>();
	Capsule->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Capsule->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	for (const ECollisionChannel Channel :
	     {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_Camera, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible})
	{
		// The channel number is printed because the assertion is shared by seven channels.
		EXPECT_EQ(Capsule->GetCollisionResponseToChannel(Channel), ECR_Block) << static_cast<int32>(Channel);
	}
	EXPECT_EQ(Capsule->GetCollisionResponseToChannel(ECC_Visibility), ECR_Ignore);

	// Changing a single response takes the component off its named profile, so it reports the
	// custom name from here on.
	Capsule->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
	EXPECT_EQ(Capsule->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
	// An unknown name must leave the responses alone: Camera keeps the ignore set by hand and does
	// not return to the block of the Pawn profile.
	Capsule->SetCollisionProfileName(FName(TEXT("NoSuchProfile")));
	EXPECT_EQ(Capsule->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
}

TEST_F(CollisionProfileTest, ObjectAndTraceTypesListTheirChannelsInOrder)
{
	// The two arrays pair up by index and are shuffled on purpose. Object types are numbered in
	// channel order with the trace channels left out, so WorldStatic is 1, WorldDynamic 2, Pawn 3
	// and PhysicsBody 4.
	const ECollisionChannel ObjectChannels[] = {ECC_WorldStatic, ECC_PhysicsBody, ECC_WorldDynamic,
	                                            ECC_Vehicle,     ECC_Pawn,        ECC_Destructible};
	const EObjectTypeQuery ObjectTypes[] = {ObjectTypeQuery1, ObjectTypeQuery4, ObjectTypeQuery2,
	                                        ObjectTypeQuery5, ObjectTypeQuery3, ObjectTypeQuery6};
	for (int32 Index = 0; Index < 6; ++Index)
	{
		EXPECT_EQ(UEngineTypes::ConvertToObjectType(ObjectChannels[Index]), ObjectTypes[Index]) << Index;
		EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ObjectTypes[Index]), ObjectChannels[Index]) << Index;
	}
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Visibility), TraceTypeQuery1);
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Camera), TraceTypeQuery2);
	// A channel is either an object type or a trace type. Asking for the other kind gives that
	// enumeration's MAX value, as does a query number with no channel behind it.
	EXPECT_EQ(UEngineTypes::ConvertToObjectType(ECC_Visibility), ObjectTypeQuery_MAX);
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Pawn), TraceTypeQuery_MAX);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ObjectTypeQuery32), ECC_MAX);

	ASSERT_TRUE(LoadConfigText(R"ini(
[/Script/Engine.CollisionProfile]
+DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,DefaultResponse=ECR_Block,bTraceType=True,Name="Weapon")
)ini"));
	// Visibility and Camera hold the first two trace numbers, so the configured trace channel
	// becomes the third.
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_GameTraceChannel1), TraceTypeQuery3);
	EXPECT_EQ(UEngineTypes::ConvertToObjectType(ECC_GameTraceChannel1), ObjectTypeQuery_MAX);
	// The six engine object channels come first. Game channel 1 is now a trace type and is passed
	// over, so the seventh number falls to game channel 2, which counts as an object type without
	// being configured.
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ObjectTypeQuery7), ECC_GameTraceChannel2);
}

TEST_F(CollisionProfileTest, ConfiguredGameChannelIsNamedAndTakesItsDefaultResponse)
{
	// Before any config is loaded, a game channel answers with block. This is the value the config
	// has to change.
	EXPECT_EQ(Profiles()->GetDefaultResponse(ECC_GameTraceChannel2), ECR_Block);
	ASSERT_TRUE(LoadConfigText(PickupChannelConfig));

	EXPECT_EQ(Profiles()->GetChannelName(ECC_GameTraceChannel2), FName(TEXT("Pickup")));
	// A channel can be found by its configured name or by its enumerator's name. A name that fits
	// neither gives ECC_MAX.
	EXPECT_EQ(Profiles()->FindChannel(FName(TEXT("Pickup"))), ECC_GameTraceChannel2);
	EXPECT_EQ(Profiles()->FindChannel(FName(TEXT("ECC_GameTraceChannel2"))), ECC_GameTraceChannel2);
	EXPECT_EQ(Profiles()->FindChannel(FName(TEXT("Nothing"))), ECC_MAX);
	EXPECT_EQ(Profiles()->GetDefaultResponse(ECC_GameTraceChannel2), ECR_Overlap);
	EXPECT_FALSE(Profiles()->IsTraceType(ECC_GameTraceChannel2));

	const EObjectTypeQuery PickupType = UEngineTypes::ConvertToObjectType(ECC_GameTraceChannel2);
	ASSERT_NE(PickupType, ObjectTypeQuery_MAX);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(PickupType), ECC_GameTraceChannel2);
	// The entry says the channel is not static, so the channel joins the group of all dynamic
	// objects and stays out of the static one.
	EXPECT_TRUE(
	    FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllDynamicObjects).Contains(ECC_GameTraceChannel2));
	EXPECT_FALSE(
	    FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllStaticObjects).Contains(ECC_GameTraceChannel2));

	// The engine's profiles answer the new channel with its default, except the one that ignores everything.
	UStaticMeshComponent* Mesh = Make<UStaticMeshComponent>();
	// The mesh was made after the load and starts with BlockAll, yet it overlaps the new channel.
	// It still blocks WorldDynamic, so the channel's default has not spread to the others.
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_GameTraceChannel2), ECR_Overlap);
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Block);
	Mesh->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_GameTraceChannel2), ECR_Ignore);

	FCollisionResponseTemplate Pickup;
	ASSERT_TRUE(Profiles()->GetProfileTemplate(FName(TEXT("PickupProfile")), Pickup));
	EXPECT_EQ(Pickup.CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Pickup.ObjectType, ECC_GameTraceChannel2);
	EXPECT_EQ(Pickup.ResponseToChannels.GetResponse(ECC_Pawn), ECR_Overlap);
	EXPECT_EQ(Pickup.ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Ignore);
	// The profile's config does not mention WorldDynamic, so that response falls back to the
	// channel's own default of block.
	EXPECT_EQ(Pickup.ResponseToChannels.GetResponse(ECC_WorldDynamic), ECR_Block);
	FCollisionResponseTemplate Pawn;
	ASSERT_TRUE(Profiles()->GetProfileTemplate(UCollisionProfile::Pawn_ProfileName, Pawn));
	// The edit changes the one response it names and leaves the rest of the Pawn profile as it
	// was.
	EXPECT_EQ(Pawn.ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Ignore);
	EXPECT_EQ(Pawn.ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Block);

	// The reset has to undo both parts of the load: the channel gets its built-in name back, and
	// the added profile is gone.
	Profiles()->ResetToDefaults();
	EXPECT_EQ(Profiles()->GetChannelName(ECC_GameTraceChannel2), FName(TEXT("GameTraceChannel2")));
	EXPECT_FALSE(Profiles()->GetProfileTemplate(FName(TEXT("PickupProfile")), Pickup));
}

TEST_F(CollisionProfileTest, PickupChannelTraceTouchesWhatOverlapsIt)
{
	ASSERT_TRUE(LoadConfigText(PickupChannelConfig));
	// The world is local to the test, so it is destroyed before TearDown resets the registry its
	// components were set up from.
	FCollisionTestWorld TestWorld;
	AStaticMeshTestActor* Statue = TestWorld.Spawn<AStaticMeshTestActor>(TEXT("Statue"), FVector(100, 0, 0));
	UStaticMesh* MeshAsset = Make<UStaticMesh>();
	// Gives the mesh a box from 90 to 110 in X for the trace to meet. The asset is made in the
	// test and has no bounds of its own set before this.
	MeshAsset->SetBoundingBox(FBox(FVector(-10), FVector(10)));
	Statue->Mesh->SetStaticMesh(MeshAsset);
	ABoxTestActor* Pickup =
	    TestWorld.SpawnBox(TEXT("Pickup"), FVector(200, 0, 0), FVector(10), FName(TEXT("PickupProfile")));
	ABoxTestActor* Wall = TestWorld.SpawnBox(TEXT("Wall"), FVector(300, 0, 0), FVector(10));
	// Without this the wall would not stop the trace, as block must be asked for on this channel.
	Wall->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Block);

	TArray<FHitResult> Hits;
	// The call returns true because the trace ends in a blocking hit. The results are in order of
	// distance: the statue at 90 and the pickup at 190 are touched, and the wall at 290 blocks.
	EXPECT_TRUE(TestWorld.Get()->LineTraceMultiByChannel(Hits, FVector::ZeroVector, FVector(1000, 0, 0),
	                                                     ECC_GameTraceChannel2));
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), Statue);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_EQ(Hits[1].GetActor(), Pickup);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	EXPECT_EQ(Hits[2].GetActor(), Wall);
	EXPECT_TRUE(Hits[2].bBlockingHit);

	// The pickup is found as an object of its type.
	FHitResult Hit;
	// The statue is nearer on the same line but is of another object type. A search by type also
	// reports the pickup as a hit, though it merely overlapped in the channel trace.
	EXPECT_TRUE(TestWorld.Get()->LineTraceSingleByObjectType(Hit, FVector::ZeroVector, FVector(1000, 0, 0),
	                                                         FCollisionObjectQueryParams(ECC_GameTraceChannel2)));
	EXPECT_EQ(Hit.GetActor(), Pickup);
}

TEST_F(CollisionProfileTest, EntriesThatDoNotParseAreSkipped)
{
	// Four of the five entries are faulty: an engine channel cannot be redefined, "Sometimes" is
	// no response, and the two edits name an unknown profile and an unknown channel. The third
	// entry is valid and stands among them on purpose.
	const TCHAR* const Config = R"ini(
[/Script/Engine.CollisionProfile]
+DefaultChannelResponses=(Channel=ECC_Pawn,DefaultResponse=ECR_Overlap,Name="Renamed")
+DefaultChannelResponses=(Channel=ECC_GameTraceChannel3,DefaultResponse=Sometimes,Name="Broken")
+DefaultChannelResponses=(Channel=ECC_GameTraceChannel2,DefaultResponse=ECR_Ignore,Name="Pickup")
+EditProfiles=(Name="NoSuchProfile",CustomResponses=((Channel="Pawn",Response=ECR_Ignore)))
+EditProfiles=(Name="BlockAll",CustomResponses=((Channel="Nowhere",Response=ECR_Ignore)))
)ini";
	// One bad entry is enough for the load to report false, but it does not undo or stop the
	// others.
	EXPECT_FALSE(LoadConfigText(Config));
	EXPECT_EQ(Profiles()->GetChannelName(ECC_Pawn), FName(TEXT("Pawn")));
	EXPECT_EQ(Profiles()->GetDefaultResponse(ECC_Pawn), ECR_Block);
	// A bad response discards the whole entry, so the channel does not even take the name that was
	// given with it.
	EXPECT_EQ(Profiles()->GetChannelName(ECC_GameTraceChannel3), FName(TEXT("GameTraceChannel3")));
	EXPECT_EQ(Profiles()->GetDefaultResponse(ECC_GameTraceChannel3), ECR_Block);
	// The valid entry took effect although faulty ones stood both before and after it.
	EXPECT_EQ(Profiles()->GetDefaultResponse(ECC_GameTraceChannel2), ECR_Ignore);
	FCollisionResponseTemplate BlockAll;
	ASSERT_TRUE(Profiles()->GetProfileTemplate(UCollisionProfile::BlockAll_ProfileName, BlockAll));
	// The edit with the unknown channel must leave the profile it names unchanged.
	EXPECT_EQ(BlockAll.ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Block);
}
} // namespace

/*
 * Runs the same checks on static and skeletal mesh components through UMeshComponent, so both
 * kinds must treat slots, overrides, dynamic materials and sockets alike. SetUp picks the
 * component class from the test parameter, and SetMeshAsset hides the difference between the two
 * asset types. Slot and socket data start in the asset and are read through the component, which
 * puts its material overrides on top and applies its own transform. Some tests call SetMeshAsset
 * again to see what a change of mesh does to overrides and attached children.
 */
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "RecorderTestWorld.h"

namespace
{
enum class EMeshKind
{
	Static,
	Skeletal
};

// Mesh components of either kind, on an actor at (100, 0, 0) turned 90 degrees to the left of X (towards +Y).
// Their mesh has the slots "mat_gun" and "mat_element" and a socket "Muzzle" at (10, 0, 5), turned the same way.
class MeshComponentTest : public RecorderTestWorld, public ::testing::WithParamInterface<EMeshKind>
{
protected:
	void SetUp() override
	{
		// Has to come first, as SpawnTestActor needs the World that the base class builds.
		RecorderTestWorld::SetUp();
		Actor = SpawnTestActor(FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
		// The cast gives the conditional a common type; pointers to the two component classes
		// don't convert to each other.
		Mesh = GetParam() == EMeshKind::Static ? static_cast<UMeshComponent*>(NewObject<UStaticMeshComponent>(Actor))
		                                       : NewObject<USkeletalMeshComponent>(Actor);
		Mesh->SetupAttachment(Actor->Root);
		Mesh->RegisterComponent();
		FMeshSocket Muzzle;
		Muzzle.SocketName = TEXT("Muzzle");
		Muzzle.RelativeLocation = FVector(10.0f, 0.0f, 5.0f);
		Muzzle.RelativeRotation = FRotator(0.0f, 90.0f, 0.0f);
		SetMeshAsset({{TEXT("mat_gun"), GunMaterial}, {TEXT("mat_element"), ElementMaterial}}, {Muzzle});
	}

	// Gives the component a new mesh asset of its kind.
	void SetMeshAsset(const TArray<TPair<FName, UMaterialInterface*>>& Slots, const TArray<FMeshSocket>& Sockets)
	{
		// SetUp makes just the two kinds, so when this cast fails the component is skeletal and
		// the unchecked cast at the end holds.
		if (UStaticMeshComponent* StaticComponent = Cast<UStaticMeshComponent>(Mesh))
		{
			// The asset gets its slots and sockets before the component receives it, so the
			// component meets a complete mesh.
			UStaticMesh* Asset = NewObject<UStaticMesh>();
			for (const TPair<FName, UMaterialInterface*>& Slot : Slots)
			{
				Asset->StaticMaterials.Add(FStaticMaterial(Slot.Value, Slot.Key));
			}
			Asset->Sockets = Sockets;
			StaticComponent->SetStaticMesh(Asset);
			return;
		}
		USkeletalMesh* Asset = NewObject<USkeletalMesh>();
		for (const TPair<FName, UMaterialInterface*>& Slot : Slots)
		{
			Asset->Materials.Add(FSkeletalMaterial(Slot.Value, Slot.Key));
		}
		Asset->Sockets = Sockets;
		Cast<USkeletalMeshComponent>(Mesh)->SetSkeletalMesh(Asset);
	}

	UMaterial* GunMaterial = NewObject<UMaterial>();
	UMaterial* ElementMaterial = NewObject<UMaterial>();
	UMaterial* Replacement = NewObject<UMaterial>();
	ARecorderTestActor* Actor = nullptr;
	UMeshComponent* Mesh = nullptr;
};

TEST_P(MeshComponentTest, SlotsComeFromTheMeshAndOverridesWin)
{
	EXPECT_EQ(Mesh->GetNumMaterials(), 2);
	// The parentheses around the array keep the macro from taking the comma inside the braces as
	// the start of another argument.
	EXPECT_EQ(Mesh->GetMaterialSlotNames(), (TArray<FName>{TEXT("mat_gun"), TEXT("mat_element")}));
	EXPECT_EQ(Mesh->GetMaterialIndex(TEXT("mat_element")), 1);
	EXPECT_EQ(Mesh->GetMaterialIndex(TEXT("mat_missing")), INDEX_NONE);
	EXPECT_EQ(Mesh->GetMaterials(), (TArray<UMaterialInterface*>{GunMaterial, ElementMaterial}));

	Mesh->SetMaterialByName(TEXT("mat_element"), Replacement);
	// An unknown slot name changes nothing: the list below still has two entries.
	Mesh->SetMaterialByName(TEXT("mat_missing"), Replacement);
	EXPECT_EQ(Mesh->GetMaterials(), (TArray<UMaterialInterface*>{GunMaterial, Replacement}));
	// An override may lie beyond the mesh's two slots. Index 3 raises the count to 4, and index 2,
	// which has neither a slot nor an override, reads as null.
	Mesh->SetMaterial(3, Replacement);
	EXPECT_EQ(Mesh->GetNumMaterials(), 4);
	EXPECT_EQ(Mesh->GetMaterial(2), nullptr);

	// A new mesh drops the overrides. If they stayed, the one at index 3 would keep the count at
	// 4.
	SetMeshAsset({{TEXT("mat_only"), ElementMaterial}}, {});
	EXPECT_EQ(Mesh->GetMaterials(), TArray<UMaterialInterface*>{ElementMaterial});
	EXPECT_EQ(Mesh->GetMaterialIndex(TEXT("mat_only")), 0);
}

TEST_P(MeshComponentTest, DynamicMaterialIsKeptPerSlotUnlessASourceIsGiven)
{
	UMaterialInstanceDynamic* Dynamic = Mesh->CreateDynamicMaterialInstance(0);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->GetParent(), GunMaterial);
	EXPECT_EQ(Dynamic->GetOuter(), Mesh);
	EXPECT_EQ(Mesh->GetMaterial(0), Dynamic);
	// Slot 0 already holds a dynamic instance, so it is returned as it is.
	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(0), Dynamic);

	// With a source given, a new instance is made even so, and it takes the old one's place in the
	// slot.
	UMaterialInstanceDynamic* FromSource = Mesh->CreateDynamicMaterialInstance(0, GunMaterial);
	EXPECT_NE(FromSource, Dynamic);
	EXPECT_EQ(FromSource->GetParent(), GunMaterial);
	EXPECT_EQ(Mesh->GetMaterial(0), FromSource);
	// There is no material at index 5 to make an instance of.
	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(5), nullptr);

	// Slot 1 still holds the plain ElementMaterial, so the setters have to put a dynamic instance
	// there first, while slot 0 keeps the one it has. The loop below therefore expects a dynamic
	// instance in both slots.
	Mesh->SetScalarParameterValueOnMaterials(TEXT("Glow"), 2.0f);
	Mesh->SetVectorParameterValueOnMaterials(TEXT("Tint"), FVector(1.0f, 0.5f, 0.0f));
	EXPECT_EQ(Mesh->GetMaterial(0), FromSource);
	for (UMaterialInterface* Material : Mesh->GetMaterials())
	{
		const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
		ASSERT_NE(Instance, nullptr);
		EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(TEXT("Glow")), 2.0f);
		// The vector has no alpha, so the colour gets 1.
		EXPECT_EQ(Instance->K2_GetVectorParameterValue(TEXT("Tint")), FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));
	}
}

TEST_P(MeshComponentTest, SocketTransformComposesWithTheComponentOrFallsBackToIt)
{
	EXPECT_TRUE(Mesh->DoesSocketExist(TEXT("Muzzle")));
	EXPECT_FALSE(Mesh->DoesSocketExist(TEXT("Missing")));
	EXPECT_EQ(Mesh->GetAllSocketNames(), TArray<FName>{TEXT("Muzzle")});

	// The component's yaw of 90 degrees turns the offset (10, 0, 5) into (0, 10, 5), and adding
	// (100, 0, 0) gives (100, 10, 5). The yaws of component and socket add up to 180 degrees, so
	// the socket's X axis points along -X.
	const FTransform World = Mesh->GetSocketTransform(TEXT("Muzzle"));
	EXPECT_TRUE(World.GetLocation().Equals(FVector(100.0f, 10.0f, 5.0f), 1e-3f));
	EXPECT_TRUE(World.GetUnitAxis(EAxis::X).Equals(FVector(-1.0f, 0.0f, 0.0f), 1e-4f));
	EXPECT_TRUE(
	    Mesh->GetSocketTransform(TEXT("Muzzle"), RTS_Component).GetLocation().Equals(FVector(10.0f, 0.0f, 5.0f)));
	// The same as in component space, because the mesh sits on the actor's root without an offset.
	EXPECT_TRUE(
	    Mesh->GetSocketTransform(TEXT("Muzzle"), RTS_Actor).GetLocation().Equals(FVector(10.0f, 0.0f, 5.0f), 1e-3f));
	// An unknown socket, or none, gives the component's own transform instead of an error.
	EXPECT_TRUE(Mesh->GetSocketLocation(TEXT("Missing")).Equals(FVector(100.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(Mesh->GetSocketTransform(NAME_None).Equals(Mesh->GetComponentTransform()));
}

TEST_P(MeshComponentTest, ComponentAttachedToASocketFollowsIt)
{
	USceneComponent* Flash = NewObject<USceneComponent>(Actor);
	Flash->RegisterComponent();
	// Snapping discards the child's own location and rotation, so it lands exactly on the socket.
	Flash->AttachToComponent(Mesh, FAttachmentTransformRules::SnapToTargetNotIncludingScale, TEXT("Muzzle"));
	EXPECT_TRUE(Flash->GetComponentLocation().Equals(FVector(100.0f, 10.0f, 5.0f), 1e-3f));

	// With the actor at the origin and unturned, only the socket's own offset and 90-degree yaw
	// remain, so forward is +Y.
	Actor->SetActorLocationAndRotation(FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_TRUE(Flash->GetComponentLocation().Equals(FVector(10.0f, 0.0f, 5.0f), 1e-3f));
	EXPECT_TRUE(Flash->GetForwardVector().Equals(FVector(0.0f, 1.0f, 0.0f), 1e-4f));

	// A mesh without the socket leaves the child at the component's origin.
	SetMeshAsset({}, {});
	EXPECT_TRUE(Flash->GetComponentLocation().Equals(FVector::ZeroVector, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Recorders, MeshComponentTest, ::testing::Values(EMeshKind::Static, EMeshKind::Skeletal),
                         [](const ::testing::TestParamInfo<EMeshKind>& Info)
                         { return Info.param == EMeshKind::Static ? "StaticMesh" : "SkeletalMesh"; });
} // namespace

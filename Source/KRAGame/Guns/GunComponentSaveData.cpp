/*
 * Turns a gun into plain values and asset full names, and turns those names back into loaded
 * assets. The constructor copies the numbers and writes each mesh, material and class by name,
 * Serialize hands the members to an archive under fixed keys, and the two load functions cut the
 * path out of a stored name and load it. A missing asset is written as "None", which has no blank
 * and so loads as nothing on the way back.
 */
#include "Guns/GunComponentSaveData.h"

#include "Animation/AnimInstance.h"
#include "Engine/SkeletalMesh.h"
#include "Guns/BulletBase.h"
#include "Guns/GunComponent.h"
#include "Guns/GunModifier.h"
#include "KRAGame.h"
#include "Materials/MaterialInterface.h"
#include "Serialization/FieldArchive.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_STRUCT(FGunComponentSaveData, KRAGAME_PACKAGE)

namespace
{
FString FullNameOf(const UObject* Object)
{
	return Object ? Object->GetFullName() : FString(TEXT("None"));
}

// A class of another kind than the slot takes is stored as none.
FString FullNameOf(const UClass* Class, const UClass* RequiredBase)
{
	return Class && Class->IsChildOf(RequiredBase) ? Class->GetFullName() : FString(TEXT("None"));
}

FString PathOf(const FString& FullName, bool& bOutHasPath)
{
	int32 Blank = INDEX_NONE;
	// The path starts after the first blank: in "Material /Game/A.A" the blank is at index 8, so
	// RightChop(9) leaves "/Game/A.A".
	bOutHasPath = FullName.FindChar(' ', Blank);
	return bOutHasPath ? FullName.RightChop(Blank + 1) : FString();
}
} // namespace

FGunComponentSaveData::FGunComponentSaveData(const UGunComponent* Gun)
{
	if (!Gun)
	{
		return;
	}
	GunName = Gun->GetGunName();
	MaxAmmo = Gun->MaxAmmo;
	UnloadedAmmo = Gun->UnloadedAmmo;
	MaxLoadedAmmo = Gun->MaxLoadedAmmo;
	LoadedAmmo = Gun->LoadedAmmo;
	NumProjectiles = Gun->NumProjectiles;
	ReloadTime = Gun->ReloadTime;
	FireRate = Gun->FireRate;
	AccuracyAngle = Gun->AccuracyAngle;
	for (const TSubclassOf<ABulletBase>& BulletType : Gun->BulletTypes)
	{
		// An entry that is empty or no bullet class still adds "None", so the list keeps its
		// length and order.
		BulletTypes.Add(FullNameOf(BulletType.Get(), ABulletBase::StaticClass()));
	}
	DamageMultiplier = Gun->DamageMultiplier;
	UIPreview = Gun->UIPreview;
	// The brush's picture is also stored by name, because an object pointer does not outlive the
	// session.
	UIPreviewResourceObject = FullNameOf(Gun->UIPreview.GetResourceObject());
	bAutomatic = Gun->bAutomatic;
	bUniformAccuracy = Gun->bUniformAccuracy;
	PointValue = Gun->GunPoints;
	SkeletalMesh = FullNameOf(Gun->GetSkeletalMeshAsset());
	AnimClass = FullNameOf(Gun->AnimClass.Get(), UAnimInstance::StaticClass());
	Material = FullNameOf(Gun->PrimaryMaterial.Get());
	SecondaryMaterial = FullNameOf(Gun->SecondaryMaterial.Get());
	for (const TSubclassOf<UGunModifier>& ModifierClass : Gun->GetModifierClasses())
	{
		// Only the classes are kept; a modifier object's own state is not recorded.
		ModifierTypes.Add(FullNameOf(ModifierClass.Get(), UGunModifier::StaticClass()));
	}
}

UObject* LoadSavedObject(const FString& FullName, UClass* Class)
{
	bool bHasPath = false;
	const FString Path = PathOf(FullName, bHasPath);
	return bHasPath ? StaticLoadObject(Class, nullptr, *Path) : nullptr;
}

UClass* LoadSavedClass(const FString& FullName)
{
	bool bHasPath = false;
	const FString Path = PathOf(FullName, bHasPath);
	// Without a base class given, this accepts a class of any kind, so the caller has to check the
	// kind before using it.
	return bHasPath ? StaticLoadClass(nullptr, nullptr, *Path) : nullptr;
}

void FGunComponentSaveData::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("GunName"), GunName);
	Archive.Field(TEXT("MaxAmmo"), MaxAmmo);
	Archive.Field(TEXT("UnloadedAmmo"), UnloadedAmmo);
	Archive.Field(TEXT("MaxLoadedAmmo"), MaxLoadedAmmo);
	Archive.Field(TEXT("LoadedAmmo"), LoadedAmmo);
	Archive.Field(TEXT("NumProjectiles"), NumProjectiles);
	Archive.Field(TEXT("ReloadTime"), ReloadTime);
	Archive.Field(TEXT("FireRate"), FireRate);
	Archive.Field(TEXT("AccuracyAngle"), AccuracyAngle);
	Archive.Field(TEXT("BulletTypes"), BulletTypes);
	Archive.Field(TEXT("DamageMultiplier"), DamageMultiplier);
	Archive.Field(TEXT("UIPreview"), UIPreview);
	Archive.Field(TEXT("UIPreviewResourceObject"), UIPreviewResourceObject);
	Archive.Field(TEXT("bAutomatic"), bAutomatic);
	Archive.Field(TEXT("bUniformAccuracy"), bUniformAccuracy);
	Archive.Field(TEXT("PointValue"), PointValue);
	Archive.Field(TEXT("SkeletalMesh"), SkeletalMesh);
	Archive.Field(TEXT("AnimClass"), AnimClass);
	Archive.Field(TEXT("Material"), Material);
	Archive.Field(TEXT("SecondaryMaterial"), SecondaryMaterial);
	Archive.Field(TEXT("ModifierTypes"), ModifierTypes);
}

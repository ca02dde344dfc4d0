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
const TCHAR* const NoObjectName = TEXT("None");

template <typename T> TArray<FString> GetSavedFullNames(const TArray<TSubclassOf<T>>& Classes)
{
	TArray<FString> Names;
	for (const TSubclassOf<T>& Class : Classes)
	{
		Names.Add(GetSavedFullName(Class.Get()));
	}
	return Names;
}
} // namespace

FString GetSavedFullName(const UObject* Object)
{
	return Object ? Object->GetFullName() : FString(NoObjectName);
}

FString GetSavedFullName(const UClass* Class)
{
	return Class ? Class->GetFullName() : FString(NoObjectName);
}

bool GetSavedObjectPath(const FString& FullName, FString& OutPath)
{
	int32 Blank = INDEX_NONE;
	if (!FullName.FindChar(' ', Blank))
	{
		return false;
	}
	OutPath = FullName.RightChop(Blank + 1);
	return true;
}

template <> UClass* LoadSavedObject<UClass>(const FString& FullName)
{
	FString Path;
	return GetSavedObjectPath(FullName, Path) ? StaticLoadClass(nullptr, nullptr, *Path) : nullptr;
}

FGunComponentSaveData::FGunComponentSaveData(const UGunComponent* Gun)
{
	if (!Gun)
	{
		return;
	}
	const FGunStats Stats = Gun->GetBaseStats();
	GunName = Gun->GetGunName();
	MaxAmmo = Stats.MaxAmmo;
	UnloadedAmmo = Gun->UnloadedAmmo;
	MaxLoadedAmmo = Stats.MaxLoadedAmmo;
	LoadedAmmo = Gun->LoadedAmmo;
	NumProjectiles = Stats.NumProjectiles;
	ReloadTime = Stats.ReloadTime;
	FireRate = Stats.FireRate;
	AccuracyAngle = Stats.AccuracyAngle;
	BulletTypes = GetSavedFullNames(Gun->BulletTypes);
	DamageMultiplier = Stats.DamageMultiplier;
	UIPreview = Gun->UIPreview;
	UIPreviewResourceObject = GetSavedFullName(Gun->UIPreview.GetResourceObject());
	bAutomatic = Gun->bAutomatic;
	bUniformAccuracy = Gun->bUniformAccuracy;
	PointValue = Gun->GunPoints;
	SkeletalMesh = GetSavedFullName(Gun->GetSkeletalMeshAsset());
	AnimClass = GetSavedFullName(Gun->AnimClass.Get());
	Material = GetSavedFullName(Gun->PrimaryMaterial.Get());
	SecondaryMaterial = GetSavedFullName(Gun->SecondaryMaterial.Get());
	ModifierTypes = GetSavedFullNames(Gun->GetModifierClasses());
}

FGunStats FGunComponentSaveData::GetBaseStats() const
{
	return FGunStats{MaxAmmo, MaxLoadedAmmo, NumProjectiles, ReloadTime, FireRate, AccuracyAngle, DamageMultiplier};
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

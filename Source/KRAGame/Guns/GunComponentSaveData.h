#pragma once

#include "CoreUObject.h"
#include "Guns/GunStats.h"
#include "Styling/SlateBrush.h"

class FFieldArchive;
class UGunComponent;

// A gun reduced to values and asset full names, so that it outlives its world in the run state and the run save.
// The member names and types are the stored format.
USTRUCT()
struct FGunComponentSaveData
{
	FGunComponentSaveData() = default;
	// The gun's stats as they were before its modifiers changed them, since the modifiers are applied again when
	// the record is loaded. No gun leaves the defaults.
	explicit FGunComponentSaveData(const UGunComponent* Gun);

	UPROPERTY()
	FString GunName;
	UPROPERTY()
	int32 MaxAmmo = 0;
	UPROPERTY()
	int32 UnloadedAmmo = 0;
	UPROPERTY()
	int32 MaxLoadedAmmo = 0;
	UPROPERTY()
	int32 LoadedAmmo = 0;
	UPROPERTY()
	int32 NumProjectiles = 0;
	UPROPERTY()
	float ReloadTime = 0.0f;
	UPROPERTY()
	float FireRate = 0.0f;
	UPROPERTY()
	float AccuracyAngle = 0.0f;
	UPROPERTY()
	TArray<FString> BulletTypes;
	UPROPERTY()
	float DamageMultiplier = 0.0f;
	UPROPERTY()
	FSlateBrush UIPreview;
	UPROPERTY()
	FString UIPreviewResourceObject;
	UPROPERTY()
	bool bAutomatic = false;
	UPROPERTY()
	bool bUniformAccuracy = false;
	UPROPERTY()
	int32 PointValue = 0;
	UPROPERTY()
	FString SkeletalMesh;
	UPROPERTY()
	FString AnimClass;
	UPROPERTY()
	FString Material;
	UPROPERTY()
	FString SecondaryMaterial;
	UPROPERTY()
	TArray<FString> ModifierTypes;

	// The stats the record holds, with the modifiers' effects left out.
	FGunStats GetBaseStats() const;
	void Serialize(FFieldArchive& Archive);
};

// A record names objects by their full name, "Type /Package/Path.Object"; an absent one is "None".
FString GetSavedFullName(const UObject* Object);
FString GetSavedFullName(const UClass* Class);
// The path of a full name: everything after its first blank. False for a name without one ("", "None").
bool GetSavedObjectPath(const FString& FullName, FString& OutPath);

// A record comes from a file that may be damaged or foreign: an object that does not load, or is not a T, is none.
template <typename T> T* LoadSavedObject(const FString& FullName)
{
	FString Path;
	return GetSavedObjectPath(FullName, Path) ? Cast<T>(StaticLoadObject(T::StaticClass(), nullptr, *Path)) : nullptr;
}

template <> UClass* LoadSavedObject<UClass>(const FString& FullName);

// A class that does not load, or is not T or a subclass of it, is none.
template <typename T> TSubclassOf<T> LoadSavedClass(const FString& FullName)
{
	UClass* Class = LoadSavedObject<UClass>(FullName);
	return Class && Class->IsChildOf<T>() ? Class : nullptr;
}

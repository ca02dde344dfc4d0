#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

class FFieldArchive;
class UGunComponent;

// A gun reduced to values and asset full names, so that it outlives its world in the run state and the run save.
// The member names and types are the stored format.
USTRUCT()
struct FGunComponentSaveData
{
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

	FGunComponentSaveData() = default;
	// The gun's values and the full names of its assets; no gun keeps the defaults.
	explicit FGunComponentSaveData(const UGunComponent* Gun);

	void Serialize(FFieldArchive& Archive);
};

// The object a full name ("Class /Game/Path.Name") stands for, when it loads as the class asked for; none for a
// name without a blank, such as "None".
UObject* LoadSavedObject(const FString& FullName, UClass* Class);
template <typename T> T* LoadSavedObject(const FString& FullName)
{
	return static_cast<T*>(LoadSavedObject(FullName, T::StaticClass()));
}
UClass* LoadSavedClass(const FString& FullName);

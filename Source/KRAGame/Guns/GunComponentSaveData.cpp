#include "Guns/GunComponentSaveData.h"

#include "KRAGame.h"
#include "Serialization/FieldArchive.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_STRUCT(FGunComponentSaveData, KRAGAME_PACKAGE)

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

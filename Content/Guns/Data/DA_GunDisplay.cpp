/*
 * Registers what the guns look and sound like: meshes, materials, animations, the reload sound and
 * two display assets that tie them together. The parts refer to each other by asset path rather
 * than through the variables here, so a renamed path must change in its registration and in each
 * load. The standard display names a mesh, an animation class and materials; the starter one sets
 * just a mesh and a preview size. Gun archetypes reach these through the display assets.
 */
#include "Animation/AnimSequence.h"
#include "Engine/SkeletalMesh.h"
#include "Framework/AnimNotify_PlaySoundRandomPitch.h"
#include "Guns/ABP_SimpleGun.h"
#include "Guns/GunDisplayData.h"
#include "Materials/Material.h"
#include "Sound/SoundWave.h"
#include "UObject/AssetRegistry.h"

namespace
{
FMeshSocket MakeSocket(const TCHAR* Name, const FVector& Location)
{
	FMeshSocket Socket;
	Socket.SocketName = Name;
	Socket.RelativeLocation = Location;
	return Socket;
}

// The emissive values that an element modifier tints and the gun puts back when the modifier goes.
void SetEmissiveDefaults(UMaterial& Material, const FLinearColor& Tint)
{
	// Parameters are found by name, so code that tints the material has to use these same names.
	Material.SetVectorParameterDefault(FMaterialParameterInfo(TEXT("EmissiveTint")), Tint);
	Material.SetScalarParameterDefault(FMaterialParameterInfo(TEXT("EmissiveScalar")), 1.0f);
	Material.SetScalarParameterDefault(FMaterialParameterInfo(TEXT("EmissiveRainbow")), 0.0f);
}

// The generated guns' model: both material slots, the muzzle ahead of and above the origin, the point it scales
// about behind the muzzle, and the pivot that a flashlight hangs from.
const TAssetRegistration<USkeletalMesh>
    StandardGunMesh(TEXT("/Game/Guns/Meshes/SK_StandardGun.SK_StandardGun"),
                    [](USkeletalMesh& Mesh)
                    {
	                    // The slots are added without a material and serve as named places; the
	                    // steel, brass and element materials are listed in the display asset
	                    // below. Slot 0 is mat_gun and slot 1 mat_element, in the order added.
	                    Mesh.Materials.Add(FSkeletalMaterial(nullptr, TEXT("mat_gun")));
	                    Mesh.Materials.Add(FSkeletalMaterial(nullptr, TEXT("mat_element")));
	                    // X points forward and Z up, so the muzzle is 40 ahead and 6 above the
	                    // origin. SizeOrigin at X 10 lies 30 behind it.
	                    Mesh.Sockets.Add(MakeSocket(TEXT("MuzzleFlashLight"), FVector(40.0f, 0.0f, 6.0f)));
	                    Mesh.Sockets.Add(MakeSocket(TEXT("SizeOrigin"), FVector(10.0f, 0.0f, 4.0f)));
	                    Mesh.Sockets.Add(MakeSocket(TEXT("Pivot"), FVector(20.0f, 0.0f, 8.0f)));
                    });

// The starter guns' model is a single piece: no named slots and no sockets, so it is painted and placed as is.
const TAssetRegistration<USkeletalMesh> PeashooterMesh(TEXT("/Game/Guns/Meshes/SK_Peashooter.SK_Peashooter"),
                                                       [](USkeletalMesh& Mesh)
                                                       { Mesh.Materials.Add(FSkeletalMaterial(nullptr)); });

// The empty initialiser leaves the material at its defaults; the registration is there so that the
// path can be loaded.
const TAssetRegistration<UMaterial> SteelMaterial(TEXT("/Game/Guns/Materials/M_GunSteel.M_GunSteel"),
                                                  [](UMaterial&) {});
const TAssetRegistration<UMaterial> BrassMaterial(TEXT("/Game/Guns/Materials/M_GunBrass.M_GunBrass"),
                                                  [](UMaterial&) {});
const TAssetRegistration<UMaterial>
    ElementMaterial(TEXT("/Game/Guns/Materials/M_GunElement.M_GunElement"),
                    [](UMaterial& Material) { SetEmissiveDefaults(Material, FLinearColor(0.2f, 0.8f, 1.0f, 1.0f)); });

// At the rifle's base rate of 8 shots a second the shots are 0.125 s apart, less than this 0.2 s,
// so the clip cannot run in full between them at normal speed.
const TAssetRegistration<UAnimSequence> FireAnimation(TEXT("/Game/Guns/Animations/A_GunFire.A_GunFire"),
                                                      [](UAnimSequence& Sequence) { Sequence.SequenceLength = 0.2f; });
const TAssetRegistration<USoundWave> ReloadSound(TEXT("/Game/Guns/Audio/S_GunReload.S_GunReload"),
                                                 [](USoundWave& Sound) { Sound.Duration = 0.4f; });

// The magazine clicks home a little into the reload, at a pitch that differs from one reload to the next.
const TAssetRegistration<UAnimSequence> ReloadAnimation(
    TEXT("/Game/Guns/Animations/A_GunReload.A_GunReload"),
    [](UAnimSequence& Sequence)
    {
	    Sequence.SequenceLength = 1.0f;
	    // The sequence is the notify's outer, so the notify belongs to the asset it is added to.
	    UAnimNotify_PlaySoundRandomPitch* Click = NewObject<UAnimNotify_PlaySoundRandomPitch>(&Sequence);
	    Click->Sound = LoadObject<USoundWave>(nullptr, TEXT("/Game/Guns/Audio/S_GunReload.S_GunReload"));
	    Click->PitchMultiplierVariation = 0.1f;
	    // The sound moves with the gun instead of staying where it started.
	    Click->bFollow = true;
	    // The notify fires 0.6 s into the 1 s clip. At normal speed and pitch the 0.4 s sound then
	    // ends together with the clip.
	    Sequence.Notifies.Add(FAnimNotifyEvent{0.6f, Click});
    });

const TAssetRegistration<UGunDisplayData>
    StandardGunDisplay(TEXT("/Game/Guns/Data/DA_GunDisplay_Standard.DA_GunDisplay_Standard"),
                       [](UGunDisplayData& Display)
                       {
	                       Display.GunBaseMesh = LoadObject<USkeletalMesh>(
	                           nullptr, TEXT("/Game/Guns/Meshes/SK_StandardGun.SK_StandardGun"));
	                       Display.UIPreview.ImageSize = FVector2D(128.0f, 64.0f);
	                       Display.AnimClass = UABP_SimpleGun::StaticClass();
	                       // The order of this list is steel first, then brass; anything that
	                       // picks a material by index depends on it.
	                       Display.PrimaryMaterials.Add(
	                           LoadObject<UMaterial>(nullptr, TEXT("/Game/Guns/Materials/M_GunSteel.M_GunSteel")));
	                       Display.PrimaryMaterials.Add(
	                           LoadObject<UMaterial>(nullptr, TEXT("/Game/Guns/Materials/M_GunBrass.M_GunBrass")));
	                       Display.ElementalMaterial =
	                           LoadObject<UMaterial>(nullptr, TEXT("/Game/Guns/Materials/M_GunElement.M_GunElement"));
                       });

const TAssetRegistration<UGunDisplayData>
    PeashooterDisplay(TEXT("/Game/Guns/Data/DA_GunDisplay_Peashooter.DA_GunDisplay_Peashooter"),
                      [](UGunDisplayData& Display)
                      {
	                      // Nothing is set here for the animation class or the materials, so they
	                      // keep the defaults of UGunDisplayData. That fits the mesh, which has
	                      // one unnamed slot and so no mat_element to paint.
	                      Display.GunBaseMesh =
	                          LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/Guns/Meshes/SK_Peashooter.SK_Peashooter"));
	                      // A square preview, half as wide as the standard gun's 128 by 64.
	                      Display.UIPreview.ImageSize = FVector2D(64.0f, 64.0f);
                      });
} // namespace

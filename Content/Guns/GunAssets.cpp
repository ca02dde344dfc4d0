#include "Engine/SkeletalMesh.h"
#include "Niagara/NiagaraSystem.h"
#include "Sound/SoundWave.h"
#include "UObject/AssetRegistry.h"

namespace
{
// The hand-set gun's mesh: its muzzle socket stands ahead of and above the mesh origin, and it has the two
// material slots the game paints.
const TAssetRegistration<USkeletalMesh>
    HandSetGunMesh(TEXT("/Game/Guns/Meshes/SK_HandSetGun.SK_HandSetGun"),
                   [](USkeletalMesh& Mesh)
                   {
	                   FMeshSocket Muzzle;
	                   Muzzle.SocketName = TEXT("MuzzleFlashLight");
	                   Muzzle.RelativeLocation = FVector(30.0f, 0.0f, 5.0f);
	                   Mesh.Sockets.Add(Muzzle);
	                   Mesh.Materials.Add(FSkeletalMaterial(nullptr, TEXT("mat_gun")));
	                   Mesh.Materials.Add(FSkeletalMaterial(nullptr, TEXT("mat_element")));
                   });

const TAssetRegistration<UNiagaraSystem> Explosion(TEXT("/Game/Guns/FX/NS_Explosion.NS_Explosion"),
                                                   [](UNiagaraSystem& System) { System.Duration = 1.0f; });

const TAssetRegistration<USoundWave> ExplosionSound(TEXT("/Game/Guns/Audio/S_Explosion.S_Explosion"),
                                                    [](USoundWave& Sound) { Sound.Duration = 1.5f; });
} // namespace

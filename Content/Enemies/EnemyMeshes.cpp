/*
 * Registers the enemies' meshes as bounding boxes, sockets and materials set in code. The sockets
 * are the contract with the enemy classes, which look up fire points by name, so renaming one here
 * means renaming it there. Two helpers serve the registrations: one fills a socket and the other
 * loads the layered material that the bodies share.
 */
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Location and rotation are relative to the mesh; a socket given no rotation faces straight ahead.
FMeshSocket MakeSocket(const TCHAR* Name, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
{
	FMeshSocket Socket;
	Socket.SocketName = Name;
	Socket.RelativeLocation = Location;
	Socket.RelativeRotation = Rotation;
	return Socket;
}

UMaterialInterface* LoadLayeredMaterial()
{
	return LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Layered.M_Layered"));
}

// The drill's body, with its tip ahead of it.
const TAssetRegistration<UStaticMesh>
    DrillBody(TEXT("/Game/Enemies/Meshes/SM_DrillBody.SM_DrillBody"),
              [](UStaticMesh& Mesh)
              {
	              Mesh.SetBoundingBox(FBox(FVector(-40.0f, -30.0f, -30.0f), FVector(40.0f, 30.0f, 30.0f)));
	              // The box ends at 40, so the tip sits 20 units in front of it.
	              Mesh.Sockets.Add(MakeSocket(TEXT("DrillTip"), FVector(60.0f, 0.0f, 0.0f)));
	              Mesh.StaticMaterials.Add(FStaticMaterial(LoadLayeredMaterial()));
              });

// The tracked turret's head carries the gun on its attach point; the gun has its two barrels and its aim.
const TAssetRegistration<UStaticMesh>
    TurretHead(TEXT("/Game/Enemies/Meshes/SM_TurretHead.SM_TurretHead"),
               [](UStaticMesh& Mesh)
               {
	               Mesh.SetBoundingBox(FBox(FVector(-25.0f, -25.0f, 0.0f), FVector(25.0f, 25.0f, 30.0f)));
	               // The attach point lies 5 units above the top of the head's box.
	               Mesh.Sockets.Add(MakeSocket(TEXT("GunAttachPoint"), FVector(0.0f, 0.0f, 35.0f)));
               });

const TAssetRegistration<UStaticMesh> TurretGun(
    TEXT("/Game/Enemies/Meshes/SM_TurretGun.SM_TurretGun"),
    [](UStaticMesh& Mesh)
    {
	    Mesh.SetBoundingBox(FBox(FVector(0.0f, -10.0f, -5.0f), FVector(50.0f, 10.0f, 5.0f)));
	    // The barrel ends at 50, so a round that starts at 55 begins clear of the gun's own box.
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePoint"), FVector(55.0f, 0.0f, 0.0f)));
	    // The rotation is pitch, yaw, roll. The left barrel turns 4 degrees left and the right one
	    // 4 degrees right, so their lines of fire spread 8 degrees apart.
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePointLeft"), FVector(55.0f, -8.0f, 0.0f), FRotator(0.0f, -4.0f, 0.0f)));
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePointRight"), FVector(55.0f, 8.0f, 0.0f), FRotator(0.0f, 4.0f, 0.0f)));
    });

const TAssetRegistration<UStaticMesh> TurretBody(TEXT("/Game/Enemies/Meshes/SM_TurretBody.SM_TurretBody"),
                                                 [](UStaticMesh& Mesh)
                                                 {
	                                                 // The box runs from -40 up to 0, which puts the
	                                                 // mesh's origin on its top face. The ranged, large
	                                                 // and tank enemies all use this body, so a change
	                                                 // here alters all three.
	                                                 Mesh.SetBoundingBox(FBox(FVector(-40.0f, -40.0f, -40.0f),
	                                                                          FVector(40.0f, 40.0f, 0.0f)));
	                                                 Mesh.StaticMaterials.Add(FStaticMaterial(LoadLayeredMaterial()));
                                                 });

// The large turret's arm holds its fire points.
const TAssetRegistration<UStaticMesh> LargeArm(
    TEXT("/Game/Enemies/Meshes/SM_LargeArm.SM_LargeArm"),
    [](UStaticMesh& Mesh)
    {
	    Mesh.SetBoundingBox(FBox(FVector(0.0f, -20.0f, -10.0f), FVector(90.0f, 20.0f, 10.0f)));
	    // The three fire points stand 10 units beyond the arm's end at 90.
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePoint"), FVector(100.0f, 0.0f, 0.0f)));
	    // Only the upper barrel is tilted, 3 degrees up; the other two fire level with the arm.
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePointUpper"), FVector(100.0f, 0.0f, 12.0f), FRotator(3.0f, 0.0f, 0.0f)));
	    Mesh.Sockets.Add(MakeSocket(TEXT("FirePointLower"), FVector(100.0f, 0.0f, -12.0f)));
    });

// The runner's skeletal mesh gets just one material, in a slot named "body", with no sockets set
// here.
const TAssetRegistration<USkeletalMesh>
    SpeedBody(TEXT("/Game/Enemies/Meshes/SK_SpeedEnemy.SK_SpeedEnemy"),
              [](USkeletalMesh& Mesh) { Mesh.Materials.Add(FSkeletalMaterial(LoadLayeredMaterial(), TEXT("body"))); });
} // namespace

/*
 * Builds a turret from a chain of meshes and steers it each tick. The base hangs from the root,
 * the body from the base, and the arm and head from the body, so a turn of one part carries those
 * below it. A tick faces the actor, tilts it and then aims the parts; OnFire hands the burst to
 * the shared gun code, which asks back for the fire location.
 */
#include "Enemies/LargeEnemy.h"

#include "Components/StaticMeshComponent.h"
#include "Enemies/EnemyGroundTilt.h"
#include "Enemies/EnemyOutline.h"
#include "Enemies/TurretTreads.h"
#include "Guns/MuzzleFlashLightComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Math/RotationMatrix.h"

IMPLEMENT_CLASS(ALargeEnemy, KRAGAME_PACKAGE)

ALargeEnemy::ALargeEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	BaseMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BaseMeshComponent"));
	BaseMeshComponent->SetupAttachment(GetRootComponent());
	BodyMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BodyMeshComponent"));
	BodyMeshComponent->SetupAttachment(BaseMeshComponent.Get());
	ArmMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ArmMeshComponent"));
	ArmMeshComponent->SetupAttachment(BodyMeshComponent.Get());
	HeadMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HeadMeshComponent"));
	HeadMeshComponent->SetupAttachment(BodyMeshComponent.Get());
	// The outline is set per component and does not pass down the attachments, so each mesh needs
	// its own call.
	for (UStaticMeshComponent* Part :
	     {BaseMeshComponent.Get(), BodyMeshComponent.Get(), ArmMeshComponent.Get(), HeadMeshComponent.Get()})
	{
		Part->SetCanEverAffectNavigation(false);
		EnemyOutline::Outline(*Part);
	}
	MuzzleFlashLightComponent = CreateDefaultSubobject<UMuzzleFlashLightComponent>(TEXT("MuzzleFlashLightComponent"));
	MuzzleFlashLightComponent->SetupAttachment(BodyMeshComponent.Get());
	MuzzleFlashLightComponent->DefaultMuzzleFlashInfo = {FColor(255, 63, 63, 255), 12.0f, 0.15f};
	MuzzleFlashLightComponent->DetailMode = DM_Medium;
}

void ALargeEnemy::BeginPlay()
{
	Super::BeginPlay();
	TurretTreads::StopScrolling(TreadMaterialInstance.Get());
	// Multiplies this enemy's own stats in place, so it must run just once: a multiplier of 1.5
	// applied twice would give 2.25.
	RangedAttackStats.BulletDamageMultiplier *= DamageMultiplier;
}

void ALargeEnemy::Tick(float DeltaSeconds)
{
	if (IsFacingEnabled())
	{
		FaceDirection(DeltaSeconds);
	}
	// Tilting turns the whole actor and its parts with it, so the aim in world space has to come
	// afterwards.
	EnemyGroundTilt::TiltToGround(*this);
	AimAtPlayer();
}

void ALargeEnemy::AimAtPlayer()
{
	const APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
	if (!RangedAttackStats.bAimAtPlayer || !Player)
	{
		return;
	}
	// One direction, measured from the body, serves all three parts.
	FRotator Aim =
	    FRotationMatrix::MakeFromX(Player->GetActorLocation() - BodyMeshComponent->GetComponentLocation()).Rotator();
	Aim.Roll = 0.0f;
	HeadMeshComponent->SetWorldRotation(Aim);
	ArmMeshComponent->SetWorldRotation(Aim);
	// The body takes the yaw alone, so it turns toward the player without leaning up or down.
	Aim.Pitch = 0.0f;
	BodyMeshComponent->SetWorldRotation(Aim);
}

void ALargeEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	Destroy();
}

FVector ALargeEnemy::GetFireLocation()
{
	// The socket changes with the fire point index, so the result moves on after each burst.
	return ArmMeshComponent->GetSocketLocation(GetFirePointName());
}

FRotator ALargeEnemy::GetFireRotation()
{
	return ArmMeshComponent->GetSocketRotation(GetFirePointName());
}

void ALargeEnemy::OnFire()
{
	FlashAndAdvance(*this, MuzzleFlashLightComponent.Get());
}

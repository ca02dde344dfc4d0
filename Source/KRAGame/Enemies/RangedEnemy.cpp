/*
 * Builds a turret of body, head and gun, each attached to the one before, and aims it in two
 * steps: the head takes the yaw and the gun the pitch. Each tick faces the actor, tilts it, aims
 * the parts and scrolls the treads. A burst goes through OnFire to the shared gun code, which
 * reads the fire location and moves the index on.
 */
#include "Enemies/RangedEnemy.h"

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/EnemyGroundTilt.h"
#include "Enemies/EnemyOutline.h"
#include "Enemies/TurretTreads.h"
#include "Framework/RandomUtils.h"
#include "Guns/MuzzleFlashLightComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"

IMPLEMENT_CLASS(ARangedEnemy, KRAGAME_PACKAGE)

namespace
{
const FName GunAttachPointSocketName(TEXT("GunAttachPoint"));
const FName FirePointSocketName(TEXT("FirePoint"));
} // namespace

ARangedEnemy::ARangedEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	BodyMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BodyMeshComponent"));
	BodyMeshComponent->SetupAttachment(GetCapsuleComponent());
	HeadMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HeadMeshComponent"));
	HeadMeshComponent->SetupAttachment(BodyMeshComponent.Get());
	TurretMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TurretMeshComponent"));
	TurretMeshComponent->SetupAttachment(HeadMeshComponent.Get());
	for (UStaticMeshComponent* Part : {BodyMeshComponent.Get(), HeadMeshComponent.Get(), TurretMeshComponent.Get()})
	{
		Part->SetCanEverAffectNavigation(false);
		EnemyOutline::Outline(*Part);
	}
	MuzzleFlashLightComponent = CreateDefaultSubobject<UMuzzleFlashLightComponent>(TEXT("MuzzleFlashLightComponent"));
	MuzzleFlashLightComponent->SetupAttachment(BodyMeshComponent.Get());
	MuzzleFlashLightComponent->DefaultMuzzleFlashInfo = {FColor(118, 166, 255, 255), 96.0f, 0.1f};
	MuzzleFlashLightComponent->DetailMode = DM_Medium;
}

void ARangedEnemy::PostInitProperties()
{
	// Runs the base class first and then moves the gun from the head's origin, where the
	// constructor attached it, to the socket, taking over the socket's scale as well.
	Super::PostInitProperties();
	// Content gives the head its mesh after construction, so the gun finds its socket only now.
	TurretMeshComponent->AttachToComponent(
	    HeadMeshComponent.Get(), FAttachmentTransformRules::SnapToTargetIncludingScale, GunAttachPointSocketName);
}

void ARangedEnemy::BeginPlay()
{
	Super::BeginPlay();
	TurretTreads::StopScrolling(TreadMaterialInstance.Get());
	// Drawn once per enemy, so that enemies of one class differ: a rate of 4 with a deviation of
	// 0.1 lands between 3.9 and 4.1.
	RangedAttackStats.FireRate = URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName)
	                                 .FRandRange(RangedAttackStats.FireRate - RangedAttackStats.FireRateDeviation,
	                                             RangedAttackStats.FireRate + RangedAttackStats.FireRateDeviation);
	RangedAttackStats.BulletDamageMultiplier *= DamageMultiplier;
}

void ARangedEnemy::Tick(float DeltaSeconds)
{
	if (IsFacingEnabled())
	{
		FaceDirection(DeltaSeconds);
	}
	// Comes before the aim, which subtracts the actor's yaw and the head's pitch and so needs this
	// tick's rotation.
	EnemyGroundTilt::TiltToGround(*this);
	AimAtPlayer();
	TurretTreads::ScrollWithSpeed(TreadMaterialInstance.Get(), *this);
}

void ARangedEnemy::AimAtPlayer()
{
	const APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
	if (!RangedAttackStats.bAimAtPlayer || !Player)
	{
		return;
	}
	const FVector Target = Player->GetActorLocation();
	const float HeadYaw = (Target - HeadMeshComponent->GetComponentLocation()).Rotation().Yaw;
	// The rotation is relative, so the actor's yaw is taken off: a player at yaw 90 seen by an
	// actor at yaw 30 gives 60.
	HeadMeshComponent->SetRelativeRotation(FRotator(0.0f, HeadYaw - GetActorRotation().Yaw, 0.0f));
	// Measured after the head has turned, because that turn moves the gun attached to it.
	const float GunPitch = (Target - TurretMeshComponent->GetComponentLocation()).Rotation().Pitch;
	// The head's world pitch, which comes from the ground tilt, is taken off: a target at -10 with
	// the head pitched to 5 gives -15.
	TurretMeshComponent->SetRelativeRotation(
	    FRotator(GunPitch - HeadMeshComponent->GetComponentRotation().Pitch, 0.0f, 0.0f));
}

void ARangedEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	Destroy();
}

FVector ARangedEnemy::GetFireLocation()
{
	// Follows the fire point index, unlike the rotation below, which reads one fixed socket.
	return TurretMeshComponent->GetSocketLocation(GetFirePointName());
}

FRotator ARangedEnemy::GetFireRotation()
{
	return TurretMeshComponent->GetSocketRotation(FirePointSocketName);
}

void ARangedEnemy::OnFire()
{
	FlashAndAdvance(*this, MuzzleFlashLightComponent.Get());
}

/*
 * Launches a speed enemy at the player's camera and then looks, tick by tick, for something in its
 * path. ExecuteTask works out the launch velocity, switches facing off, tilts the body and zeroes
 * the clock. TickTask holds the sweep back until CollisionCheckDelay has passed, and a hit then
 * ends the task with success. Facing is switched on again both there and in AbortTask, so either
 * ending restores it.
 */
#include "Enemies/AI/TJumpAttack.h"

#include "Camera/CameraComponent.h"
#include "Collision/CollisionQueryParams.h"
#include "Collision/HitResult.h"
#include "Components/BoxComponent.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/SpeedEnemy.h"
#include "Engine/DamageEvents.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_CLASS(UTJumpAttack, KRAGAME_PACKAGE)

namespace
{
constexpr float SmallestDirectionSquared = 1.0e-8f;
// The sweep looks this many frames of motion ahead.
constexpr float FramesAhead = 2.0f;
} // namespace

UTJumpAttack::UTJumpAttack()
{
	bNotifyTick = true;
}

uint16 UTJumpAttack::GetInstanceMemorySize() const
{
	return sizeof(FJumpAttackMemory);
}

EBTNodeResult::Type UTJumpAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ASpeedEnemy* Enemy = EnemyTreeContext::GetEnemy<ASpeedEnemy>(OwnerComp);
	if (!Enemy)
	{
		return EBTNodeResult::Failed;
	}
	const AKRAGCharacterBase* Player = Cast<AKRAGCharacterBase>(EnemyTreeContext::GetFirstPlayerPawn(OwnerComp));
	if (!Player)
	{
		return EBTNodeResult::InProgress;
	}
	const UCameraComponent* Camera = Player->GetCameraComponent();
	FVector Direction =
	    (Camera ? Camera->GetComponentLocation() : Player->GetActorLocation()) - Enemy->GetActorLocation();
	// A direction of almost no length is left as it is, which gives a launch of almost no speed.
	if (Direction.SizeSquared() > SmallestDirectionSquared)
	{
		Direction.Normalize();
	}
	// Level and upward parts have separate forces, which shapes the arc: a direction of (0.6, 0,
	// 0.8) with forces of 1000 and 500 gives a velocity of (600, 0, 400).
	const FVector Velocity(Direction.X * Enemy->JumpAttackXYForce, Direction.Y * Enemy->JumpAttackXYForce,
	                       Direction.Z * Enemy->JumpAttackZForce);
	if (Enemy->JumpAttackSound)
	{
		UGameplayStatics::PlaySoundAtLocation(Enemy, Enemy->JumpAttackSound.Get(), Enemy->GetActorLocation(),
		                                      FRotator::ZeroRotator, 1.0f, 1.0f, 0.0f);
	}
	Enemy->SetFacingEnabled(false);
	const FRotator Rotation = Enemy->GetActorRotation();
	// Only the pitch is replaced; yaw and roll stay as they were at take-off.
	Enemy->SetActorRotation(FRotator(Enemy->JumpAttackPitch, Rotation.Yaw, Rotation.Roll));
	// Both flags replace the old velocity, so running speed is not added to the jump.
	Enemy->LaunchCharacter(Velocity, true, true);
	CastInstanceNodeMemory<FJumpAttackMemory>(NodeMemory)->Elapsed = 0.0f;
	return EBTNodeResult::InProgress;
}

void UTJumpAttack::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FJumpAttackMemory& Memory = *CastInstanceNodeMemory<FJumpAttackMemory>(NodeMemory);
	Memory.Elapsed += DeltaSeconds;
	ASpeedEnemy* Enemy = EnemyTreeContext::GetEnemy<ASpeedEnemy>(OwnerComp);
	// The delay has to be tested before CheckCollision, because that call deals the damage itself.
	if (Enemy && Memory.Elapsed >= CollisionCheckDelay && CheckCollision(Enemy, DeltaSeconds))
	{
		Enemy->SetFacingEnabled(true);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

bool UTJumpAttack::CheckCollision(ASpeedEnemy* Enemy, float DeltaSeconds) const
{
	const UBoxComponent* Box = Enemy ? Enemy->GetBoxComponent() : nullptr;
	UWorld* World = Enemy ? Enemy->GetWorld() : nullptr;
	if (!Box || !World)
	{
		return false;
	}
	const FVector Start = Enemy->GetActorLocation();
	// The reach grows with speed and tick time: at a speed of 1200 and a tick of 0.02 seconds the
	// sweep covers 48 units.
	const FVector End = Start + Enemy->GetVelocity() * DeltaSeconds * FramesAhead;
	FCollisionQueryParams Params(NAME_None, false, Enemy);
	// Things the box already overlaps at the start are not reported, so a hit has to come from the
	// movement.
	Params.bFindInitialOverlaps = false;
	Params.bIgnoreTouches = true;
	// The query blocks on all channels, which leaves it to each object's own response whether the
	// sweep stops there.
	const FCollisionResponseParams Responses(ECR_Block);
	FHitResult Hit;
	if (!World->SweepSingleByChannel(Hit, Start, End, Enemy->GetActorQuat(), ECC_WorldDynamic, Box->GetCollisionShape(),
	                                 Params, Responses))
	{
		return false;
	}
	APawn* Player = EnemyTreeContext::GetFirstPlayerPawn(*Enemy);
	if (Player && Hit.GetActor() == Player)
	{
		Player->TakeDamage(Enemy->JumpAttackDamage, FDamageEvent(), Enemy->GetController(), Enemy);
	}
	return true;
}

EBTNodeResult::Type UTJumpAttack::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	if (ASpeedEnemy* Enemy = EnemyTreeContext::GetEnemy<ASpeedEnemy>(OwnerComp))
	{
		Enemy->SetFacingEnabled(true);
	}
	return EBTNodeResult::Aborted;
}

/*
 * Plays a melee enemy's charge over several ticks: a glow during the delay, then a launch repeated
 * each tick until an end test passes. ExecuteTask fixes the target point and zeroes the clock in
 * node memory, TickTask uses both, and finishing or aborting turns the glow off. The target only
 * decides when to stop; the direction comes from the enemy's current facing.
 */
#include "Enemies/AI/TCharge.h"

#include "Components/BoxComponent.h"
#include "Components/MeshComponent.h"
#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/MeleeEnemy.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"

IMPLEMENT_CLASS(UTCharge, KRAGAME_PACKAGE)

namespace
{
const FName EmissiveColorParameterName(TEXT("EmissiveColor"));
// A squared length, so it stands for a distance of 0.0001; a direction no longer than that is used
// as it is.
constexpr float SmallestDirectionSquared = 1.0e-8f;
constexpr float TwoPi = 6.2831855f;
constexpr float QuarterTurn = 1.5707964f;

// The glow of the wind-up: dark at its start, at full strength Frequency times a second.
float GetWindUpGlow(float Elapsed, float Frequency)
{
	// The sine starts a quarter turn back, at -1, and is mapped to the range 0 to 1. With a
	// frequency of 2 the glow is 0 at the start, 0.5 after 0.125 seconds and 1 after 0.25.
	return (FMath::Sin(Elapsed * Frequency * TwoPi - QuarterTurn) + 1.0f) * 0.5f;
}
} // namespace

UTCharge::UTCharge()
{
	// Without this flag the tree would not call TickTask, and the charge would stay in progress.
	bNotifyTick = true;
}

uint16 UTCharge::GetInstanceMemorySize() const
{
	return sizeof(FChargeMemory);
}

EBTNodeResult::Type UTCharge::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FChargeMemory& Memory = *CastInstanceNodeMemory<FChargeMemory>(NodeMemory);
	Memory.Elapsed = 0.0f;
	const AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	const APawn* Player = UGameplayStatics::GetPlayerPawn(&OwnerComp, 0);
	if (Enemy && Player)
	{
		FVector Direction = Player->GetActorLocation() - Enemy->GetActorLocation();
		if (Direction.SizeSquared() > SmallestDirectionSquared)
		{
			Direction.Normalize();
		}
		// The distance is measured from the enemy: with a range of 200 and a ChargeDistance of 3,
		// the target lies 600 units along the line to the player.
		Memory.Target = Enemy->GetActorLocation() + Direction * Enemy->MeleeAttackRange * ChargeDistance;
	}
	return EBTNodeResult::InProgress;
}

void UTCharge::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FChargeMemory& Memory = *CastInstanceNodeMemory<FChargeMemory>(NodeMemory);
	if (Memory.Elapsed < PreChargeDelay)
	{
		Memory.Elapsed += DeltaSeconds;
		SetEmissiveColor(OwnerComp, GetWindUpGlow(Memory.Elapsed, PreChargeFlashFrequency));
		// The tick that uses up the delay goes on to launch at once, and with a delay of 0 the
		// wind-up is skipped altogether.
		if (Memory.Elapsed < PreChargeDelay)
		{
			return;
		}
	}
	AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	if (!Enemy)
	{
		return;
	}
	const FVector Forward = Enemy->GetActorForwardVector();
	const UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement();
	const float Speed = Movement ? Movement->MaxWalkSpeed : 0.0f;
	// Both flags replace the current velocity instead of adding to it, so launching on each tick
	// holds the speed level.
	Enemy->LaunchCharacter(Forward * Speed * SpeedMultiplier, true, true);
	SetEmissiveColor(OwnerComp, 1.0f);
	const APawn* Player = UGameplayStatics::GetPlayerPawn(&OwnerComp, 0);
	if (!Player)
	{
		return;
	}
	const UBoxComponent* Hitbox = Enemy->GetHitboxComponent();
	const bool bTouchesPlayer = Hitbox && Hitbox->IsOverlappingActor(Player);
	// The product turns negative once the target is behind the enemy: facing along X with the
	// target at X 600, it is 50 at X 550 and -10 at X 610, which ends the charge.
	const bool bPassedTarget = FVector::DotProduct(Memory.Target - Enemy->GetActorLocation(), Forward) < 0.0f;
	if (bTouchesPlayer || bPassedTarget)
	{
		SetEmissiveColor(OwnerComp, 0.0f);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

EBTNodeResult::Type UTCharge::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
	SetEmissiveColor(OwnerComp, 0.0f);
	return EBTNodeResult::Aborted;
}

void UTCharge::SetEmissiveColor(UBehaviorTreeComponent& OwnerComp, float Intensity) const
{
	const AMeleeEnemy* Enemy = EnemyTreeContext::GetEnemy<AMeleeEnemy>(OwnerComp);
	if (!Enemy)
	{
		return;
	}
	TArray<UMeshComponent*> Meshes;
	Enemy->GetComponents(Meshes);
	for (const UMeshComponent* Mesh : Meshes)
	{
		for (int32 Slot = 0; Slot < Mesh->GetNumMaterials(); ++Slot)
		{
			UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(Slot));
			FMaterialParameterInfo Info;
			if (Material && UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Material, Enemy->ChargeEmissiveLayer.Get(),
			                                                                 EmissiveColorParameterName, Info))
			{
				// The intensity scales all channels, alpha included, so 0 clears the colour and 1
				// gives ChargeColor itself.
				Material->SetVectorParameterValueByInfo(Info, ChargeColor * Intensity);
			}
		}
	}
}

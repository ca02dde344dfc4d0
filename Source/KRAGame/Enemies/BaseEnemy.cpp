/*
 * Runs an enemy from spawn-in to death. BeginPlay registers it with its room, scales health and
 * damage, gives its meshes their own materials and starts a next-tick timer that advances the
 * dissolve; once the duration has passed, StartBehavior runs the behaviour tree. Damage goes to
 * HealthComponent, whose delegates lead back to HandleOnDamaged and HandleOnDeath, and these do
 * the shared work before calling the hooks a subclass may override. bLogicStopped ties the stages
 * together: either kind of death sets it, and StartBehavior then refuses to start the tree.
 */
#include "Enemies/BaseEnemy.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/ActorSpawner.h"
#include "Enemies/BaseEnemyController.h"
#include "Enemies/EnemyOutline.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Floors/ProcGenRoom.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/KRAGameGameModeBase.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/RotationMatrix.h"
#include "Niagara/NiagaraFunctionLibrary.h"
#include "TimerManager.h"

IMPLEMENT_CLASS(ABaseEnemy, KRAGAME_PACKAGE)

namespace
{
// Neither health nor damage ever falls below half of the enemy's own, however low a floor's curve draws.
constexpr float LeastFloorMultiplier = 0.5f;
constexpr float LeastFacingSpeedSquared = 1.0f;

float ResolveFloorMultiplier(const FDeviatedFloatCurve& Curve, int32 Floor)
{
	return FMath::Max(Curve.Resolve(Floor, KRAGame::EnemySpawningStreamName), LeastFloorMultiplier);
}

// Passes over materials that are not dynamic instances or do not contain Layer, so SetHue has to
// replace the mesh materials before UpdateDissolve can reach them.
template <typename SetterType>
void ForEachLayeredMaterial(const AActor& Actor, UMaterialFunctionInterface* Layer, const SetterType& Setter)
{
	TArray<UMeshComponent*> Meshes;
	Actor.GetComponents(Meshes);
	for (const UMeshComponent* Mesh : Meshes)
	{
		for (UMaterialInterface* Material : Mesh->GetMaterials())
		{
			UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
			FMaterialParameterInfo Info;
			if (Dynamic && UKRAGMiscBPFuncs::FindMaterialLayerParameterInfo(Dynamic, Layer, NAME_None, Info))
			{
				Setter(*Dynamic, Info);
			}
		}
	}
}

// Keeps the association and index, so the new name addresses a parameter of the same layer.
FMaterialParameterInfo Renamed(const FMaterialParameterInfo& Info, const TCHAR* Name)
{
	return FMaterialParameterInfo(Name, Info.Association, Info.Index);
}
} // namespace

ABaseEnemy::ABaseEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	AIControllerClass = ABaseEnemyController::StaticClass();
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	EnemyOutline::Outline(*GetMesh());
	HealthComponent->OnDamaged.AddUObject(this, &ABaseEnemy::HandleOnDamaged);
	// Bound directly, yet an override is still reached, because a call through a pointer to a
	// virtual member is virtual.
	HealthComponent->OnHealed.AddUObject(this, &ABaseEnemy::OnHealed);
	HealthComponent->OnDeath.AddUObject(this, &ABaseEnemy::HandleOnDeath);
}

void ABaseEnemy::BeginPlay()
{
	Super::BeginPlay();
	if (AProcGenRoom* Room = FindRoom())
	{
		Room->AddRoomObjectiveInstance(this, EProcGenRoomObjective::KillAll);
	}
	ScaleWithFloor();
	SetHue();
	SpawnProgressTimer = GetWorld()->GetTimerManager().SetTimerForNextTick(this, &ABaseEnemy::HandleSpawnProgress);
	if (SpawnSound)
	{
		UGameplayStatics::PlaySoundAtLocation(this, SpawnSound.Get(), GetLocationOrOrigin(), FRotator::ZeroRotator);
	}
}

void ABaseEnemy::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Keeps a pending dissolve step from running after play has ended for this enemy.
		World->GetTimerManager().ClearTimer(SpawnProgressTimer);
	}
	Super::EndPlay(EndPlayReason);
}

AProcGenRoom* ABaseEnemy::FindRoom() const
{
	const ULevel* Level = GetLevel();
	if (!Level)
	{
		return nullptr;
	}
	// The first match in the level's actor order wins, and an actor's parent is tried before the
	// actor itself.
	for (AActor* Actor : Level->GetActors())
	{
		if (!Actor)
		{
			continue;
		}
		if (AProcGenRoom* Parent = Cast<AProcGenRoom>(Actor->GetAttachParentActor()))
		{
			return Parent;
		}
		if (AProcGenRoom* Room = Cast<AProcGenRoom>(Actor))
		{
			return Room;
		}
	}
	return nullptr;
}

void ABaseEnemy::ScaleWithFloor()
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* Data = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	if (!Data)
	{
		return;
	}
	const int32 Floor = Difficulty->GetCurrentFloor();
	// Multiplies MaxHealth in place, so a second call would scale it again. A base of 100 with a
	// draw of 1.2 becomes 120, while a draw of 0.3 is raised to 0.5 and gives 50. Health is drawn
	// before damage on the same stream, so swapping the two would change both results.
	HealthComponent->MaxHealth *= ResolveFloorMultiplier(Data->EnemyHealthMultiplierCurve, Floor);
	HealthComponent->CurrentHealth = HealthComponent->MaxHealth;
	DamageMultiplier = ResolveFloorMultiplier(Data->EnemyDamageMultiplierCurve, Floor);
}

void ABaseEnemy::SetHue()
{
	TArray<UMeshComponent*> Meshes;
	GetComponents(Meshes);
	for (UMeshComponent* Mesh : Meshes)
	{
		for (int32 Slot = 0; Slot < Mesh->GetNumMaterials(); ++Slot)
		{
			// Each slot gets an instance created for this enemy, so its hue and dissolve leave the
			// material shared with other actors unchanged.
			UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Mesh->GetMaterial(Slot), this);
			Mesh->SetMaterial(Slot, Dynamic);
		}
	}
	ForEachLayeredMaterial(*this, DiffuseEffectLayer.Get(),
	                       [this](UMaterialInstanceDynamic& Material, const FMaterialParameterInfo& Info)
	                       { Material.SetScalarParameterValueByInfo(Renamed(Info, TEXT("Hue")), HueRotation); });
}

void ABaseEnemy::HandleSpawnProgress()
{
	const float Elapsed = GetGameTimeSinceCreation();
	const float Progress = Elapsed / SpawnEffectDuration;
	// Half a second into a 2-second effect gives 0.25. A zero duration gives 0 / 0 while no time
	// has passed, which counts as 0, and infinity afterwards, which clamps to 1.
	UpdateDissolve(FMath::IsNaN(Progress) ? 0.0f : FMath::Clamp(Progress, 0.0f, 1.0f));
	// The test is strict, so with a positive duration the dissolve has already been set to 1 when
	// the tree starts.
	if (Elapsed > SpawnEffectDuration)
	{
		SpawnProgressTimer.Invalidate();
		StartBehavior();
		return;
	}
	SpawnProgressTimer = GetWorld()->GetTimerManager().SetTimerForNextTick(this, &ABaseEnemy::HandleSpawnProgress);
}

void ABaseEnemy::StartBehavior()
{
	AAIController* AI = GetAIController();
	// Leaving here also means no OnRunBehaviorTree event and no ambient sound.
	if (bLogicStopped || !AI || !BehaviorTree)
	{
		return;
	}
	AI->RunBehaviorTree(BehaviorTree.Get());
	OnRunBehaviorTree();
	if (AmbientSound)
	{
		// The final false keeps the sound from stopping when the component it is attached to is
		// destroyed, so StopAmbientSound needs the stored component to end it.
		AmbientAudioComponent =
		    UGameplayStatics::SpawnSoundAttached(AmbientSound.Get(), GetRootComponent(), NAME_None, FVector::ZeroVector,
		                                         FRotator::ZeroRotator, EAttachLocation::KeepRelativeOffset, false);
	}
}

void ABaseEnemy::StopBehavior(const FString& Reason)
{
	// Set whether or not there is a brain to stop, because during the spawn-in the tree has not
	// been started yet.
	bLogicStopped = true;
	AAIController* AI = GetAIController();
	if (UBrainComponent* Brain = AI ? AI->GetBrainComponent() : nullptr)
	{
		Brain->StopLogic(Reason);
	}
}

AAIController* ABaseEnemy::GetAIController() const
{
	return Cast<AAIController>(GetController());
}

void ABaseEnemy::UpdateDissolve(float Progress)
{
	ForEachLayeredMaterial(
	    *this, SpawnEffectLayer.Get(),
	    [this, Progress](UMaterialInstanceDynamic& Material, const FMaterialParameterInfo& Info)
	    {
		    Material.SetScalarParameterValueByInfo(Renamed(Info, TEXT("HeightGradientProgress")), Progress);
		    Material.SetVectorParameterValueByInfo(Renamed(Info, TEXT("EdgeColor")), SpawnEffectColor);
	    });
}

void ABaseEnemy::Tick(float DeltaSeconds)
{
	if (bFacingEnabled)
	{
		FaceDirection(DeltaSeconds);
	}
}

void ABaseEnemy::FaceDirection(float DeltaSeconds)
{
	const FVector Velocity = GetVelocity();
	if (Velocity.SizeSquared() < LeastFacingSpeedSquared)
	{
		return;
	}
	// Only the yaw of the velocity is kept, so climbing or falling does not tilt the enemy.
	FRotator Target = FRotationMatrix::MakeFromX(Velocity.GetSafeNormal()).Rotator();
	Target.Pitch = 0.0f;
	Target.Roll = 0.0f;
	// RInterpTo jumps straight to the target when TurnSpeed is 0 or less.
	SetActorRotation(FMath::RInterpTo(GetActorRotation(), Target, DeltaSeconds, TurnSpeed));
}

// Returns the full DamageAmount, whatever the base class or the health component made of it.
float ABaseEnemy::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                             AActor* DamageCauser)
{
	Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	HealthComponent->TakeDamageInternal(DamageAmount, DamageEvent, false);
	if (AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this))
	{
		GameMode->OnEnemyDamaged.Broadcast(this, DamageCauser);
	}
	if (GetWorld()->GetAudioDevice())
	{
		UGameplayStatics::PlaySoundAtLocation(this, DamageSound.Get(), GetLocationOrOrigin(), GetRotationOrZero());
	}
	return DamageAmount;
}

void ABaseEnemy::HandleOnDamaged(TWeakObjectPtr<UHealthComponent> Component, float Amount)
{
	// Raised before the hook, so an override of OnDamaged can already read the flag from the
	// blackboard.
	SetDamagedFlag();
	OnDamaged(Component, Amount);
}

void ABaseEnemy::SetDamagedFlag() const
{
	const AController* Controller = GetController();
	if (UBlackboardComponent* Blackboard =
	        Controller ? Controller->FindComponentByClass<UBlackboardComponent>() : nullptr)
	{
		Blackboard->SetValueAsBool(DamagedBlackboardKey, true);
	}
}

// OnDeath comes last because the kinds destroy the actor there, while the steps before it still
// use its level, location and spawner.
void ABaseEnemy::HandleOnDeath(TWeakObjectPtr<UHealthComponent> Component)
{
	StopBehavior(TEXT("Actor died"));
	if (DeathParticleSystem)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, DeathParticleSystem.Get(), GetLocationOrOrigin());
	}
	if (AProcGenRoom* Room = FindRoom())
	{
		Room->CompleteRoomObjectiveInstance(this, EProcGenRoomObjective::KillAll);
	}
	ReturnPointsToSpawner();
	StopAmbientSound();
	if (AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this))
	{
		GameMode->OnEnemyKilled.Broadcast(this);
	}
	OnDeath(Component);
}

void ABaseEnemy::ReturnPointsToSpawner() const
{
	AActorSpawner* Spawner = OwningSpawner.Get();
	if (!Spawner)
	{
		return;
	}
	// A cost of 20 with a multiplier of 0.5 and a minimum of 5 returns 10; a base actor, recorded
	// at cost 0, returns the minimum of 5. The new total is truncated, so 3 + 7.5 becomes 10.
	const float Returned =
	    FMath::Max(static_cast<float>(SpawnCost) * Spawner->RespawnPointMultiplier, Spawner->RespawnPointMinimum);
	Spawner->RespawnPoints = FMath::TruncToInt(static_cast<float>(Spawner->RespawnPoints) + Returned);
}

void ABaseEnemy::StopAmbientSound()
{
	// Stays null when the tree never started or no ambient sound is assigned.
	if (AmbientAudioComponent)
	{
		AmbientAudioComponent->Stop();
	}
}

void ABaseEnemy::HandlePlayerDied()
{
	if (AAIController* AI = GetAIController())
	{
		AI->StopMovement();
	}
	StopBehavior(TEXT("Player Died"));
	StopAmbientSound();
}

// The three hooks are empty here, so an override has no base work to preserve.
void ABaseEnemy::OnDamaged(TWeakObjectPtr<UHealthComponent>, float) {}

void ABaseEnemy::OnHealed(TWeakObjectPtr<UHealthComponent>, float) {}

void ABaseEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>) {}

FVector ABaseEnemy::GetLocationOrOrigin() const
{
	return GetRootComponent() ? GetActorLocation() : FVector::ZeroVector;
}

FRotator ABaseEnemy::GetRotationOrZero() const
{
	return GetRootComponent() ? GetActorRotation() : FRotator::ZeroRotator;
}

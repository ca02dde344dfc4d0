/*
 * Builds the world that enemy tests run in: a map and a waiting behaviour tree registered from
 * code, simple test actors, and a fixture that starts the engine on that map. The registrations
 * are namespace-scope objects, so both paths are known before a test body runs, and the test
 * enemy's constructor loads its tree by path. SetUp starts the engine first and then installs flat
 * difficulty curves through the game mode; the remaining helpers change curves, reseed the
 * spawning stream and place or find actors.
 */
#include "EnemyTestWorld.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Blueprints/BP_KRAGGameMode.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/LevelRegistry.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HealthComponent.h"
#include "Framework/KRAGGameInstance.h"
#include "Framework/KRAGMiscBPFuncs.h"
#include "Framework/RandomUtils.h"
#include "GameFramework/PlayerStart.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Props/BP_Wall.h"

IMPLEMENT_CLASS(AEnemyTestEnemy, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AEnemyTestWideEnemy, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AEnemyTestCrate, "/Script/KRAGameTests")

const FVector EnemyTestWorld::AwayFromPlayer(10000.0f, 0.0f, 100.0f);

namespace
{
const TCHAR* const ArenaMapPath = TEXT("/Game/Tests/EnemyArena");

// A wide floor and the player's start, and no room: a test's own rooms are the only ones.
const FLevelRegistration Arena(ArenaMapPath,
                               [](FLevelBuilder& Builder)
                               {
	                               // The box extent is a half size, so a centre at -10 with a half
	                               // height of 10 puts the floor's top at 0. It reaches 20000
	                               // units each way, which keeps AwayFromPlayer, at 10000, above
	                               // it.
	                               ABP_Wall* Floor = Builder.Place<ABP_Wall>(FTransform(FVector(0.0f, 0.0f, -10.0f)));
	                               Floor->GetWall()->SetBoxExtent(FVector(20000.0f, 20000.0f, 10.0f), false);
	                               Builder.Place<APlayerStart>(FTransform(FVector(0.0f, 0.0f, 100.0f)));
                               });

const TCHAR* const WaitingTreePath = TEXT("/Game/Tests/BT_EnemyTestWaiting.BT_EnemyTestWaiting");

const TAssetRegistration<UBehaviorTree>
    WaitingTree(WaitingTreePath, [](UBehaviorTree& Tree)
                { EnemyTestWorld::FinishWaitingTree(Tree, *NewObject<UBTComposite_Sequence>(&Tree)); });

// A curve with a single key has the same value at every time, so the floor looked up makes no
// difference.
FRuntimeFloatCurve FlatCurve(float Value)
{
	FRuntimeFloatCurve Curve;
	Curve.EditorCurveData.AddKey(0.0f, Value);
	return Curve;
}
} // namespace

AEnemyTestEnemy::AEnemyTestEnemy()
{
	HealthComponent->MaxHealth = 100.0f;
	GetMesh()->SetMaterial(0, LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Layered.M_Layered")));
	DiffuseEffectLayer =
	    LoadObject<UMaterialFunctionMaterialLayer>(nullptr, TEXT("/Game/Materials/Layers/ML_Emissive.ML_Emissive"));
	SpawnEffectLayer =
	    LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, TEXT("/Game/Materials/Layers/MLB_Fade.MLB_Fade"));
	HueRotation = 0.25f;
	// Half a second is 30 frames at FrameStep, long enough to observe the dissolve midway.
	SpawnEffectDuration = 0.5f;
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	BehaviorTree = LoadObject<UBehaviorTree>(nullptr, WaitingTreePath);
	// These names must match keys of the blackboard that FinishWaitingTree gives the tree.
	EnemyStateBlackboardKey = TEXT("EnemyState");
	DamagedBlackboardKey = TEXT("Damaged");
	StunnedBlackboardKey = TEXT("StunTime");
}

// False without an AI controller, without a brain, or with a brain that has stopped.
bool AEnemyTestEnemy::IsTreeRunning() const
{
	const AAIController* AI = Cast<AAIController>(GetController());
	const UBrainComponent* Brain = AI ? AI->GetBrainComponent() : nullptr;
	return Brain && Brain->IsRunning();
}

void AEnemyTestEnemy::OnDamaged(TWeakObjectPtr<UHealthComponent>, float Amount)
{
	DamagedAmounts.Add(Amount);
}

void AEnemyTestEnemy::OnDeath(TWeakObjectPtr<UHealthComponent>)
{
	++Deaths;
	const AActorSpawner* Spawner = OwningSpawner.Get();
	// Read during the death itself, as later frames may change the points. The -1 keeps an enemy
	// without a spawner apart from one whose spawner holds 0.
	SpawnerPointsAtDeath = Spawner ? Spawner->RespawnPoints : -1;
}

UMaterialInstanceDynamic* AEnemyTestEnemy::GetBodyMaterial() const
{
	return Cast<UMaterialInstanceDynamic>(GetMesh()->GetMaterial(0));
}

float AEnemyTestEnemy::GetDissolveProgress() const
{
	// Preset so that a lookup which writes nothing yields -1, a value outside the progress range.
	float Progress = -1.0f;
	UKRAGMiscBPFuncs::GetMaterialLayerScalarParameter(GetBodyMaterial(), SpawnEffectLayer.Get(),
	                                                  TEXT("HeightGradientProgress"), Progress, false);
	return Progress;
}

AEnemyTestCrate::AEnemyTestCrate()
{
	// A bare actor has no root component and so no transform; this gives the crate a place in the
	// world.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void EnemyTestWorld::FinishWaitingTree(UBehaviorTree& Tree, UBTComposite_Sequence& Root)
{
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(&Tree);
	// Equal to 60000 frames at FrameStep. It keeps the sequence from finishing, after which a
	// looping tree would run its tasks again. As it is added last, tasks that must run have to be
	// in Root before this call.
	Wait->WaitTime = 1000.0f;
	Root.AddChild(Wait);
	Tree.RootNode = &Root;
	Tree.BlackboardAsset = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/Enemies/BB_Enemy.BB_Enemy"));
}

// The guard is given the variable that SetFailureLimit writes, and lives as long as the fixture,
// which gtest builds anew for each test.
EnemyTestWorld::EnemyTestWorld() : FailureLimitGuard(KRAGame::CVarSpawnerFailureLimit.AsVariable()) {}

void EnemyTestWorld::SetUp()
{
	// A failed start leaves SetUp here, before the curves are set through a game mode that would
	// not exist.
	ASSERT_TRUE(StartEngine(UKRAGGameInstance::StaticClass(), ABP_KRAGGameMode::StaticClass(), ArenaMapPath));
	// Points default to 0, so a test that wants spawners to buy enemies has to call UseFlatCurves
	// again.
	UseFlatCurves(1.0f, 1.0f);
}

AKRAGameGameModeBase* EnemyTestWorld::GetGameMode() const
{
	return GetWorld()->GetAuthGameMode<AKRAGameGameModeBase>();
}

UDifficultyDataAsset* EnemyTestWorld::UseFlatCurves(float Health, float Damage, float Deviation, int32 Points,
                                                    int32 PointsDeviation)
{
	// Each call replaces the whole asset, so omitted arguments return to their defaults:
	// UseFlatCurves(2, 1) after a call with 10 points sets the points back to 0.
	UDifficultyDataAsset* Data = NewObject<UDifficultyDataAsset>(GetGameMode());
	Data->EnemyHealthMultiplierCurve = FDeviatedFloatCurve{Deviation, FlatCurve(Health)};
	Data->EnemyDamageMultiplierCurve = FDeviatedFloatCurve{Deviation, FlatCurve(Damage)};
	Data->EnemySpawnerPointsCurve = FDeviatedIntCurve{PointsDeviation, FlatCurve(static_cast<float>(Points))};
	GetGameMode()->GetDifficultyManager()->SetDifficultyDataAsset(Data);
	return Data;
}

FRandomStream& EnemyTestWorld::SeedSpawning(int32 Seed)
{
	// This is a reference to the named stream itself, so drawing from the returned value also
	// shifts what the next user of the stream gets.
	FRandomStream& Stream = GetSpawningStream();
	Stream.Initialize(Seed);
	return Stream;
}

FRandomStream& EnemyTestWorld::GetSpawningStream()
{
	return URandomUtils::GetNamedStream(KRAGame::EnemySpawningStreamName);
}

AActorSpawner* EnemyTestWorld::SpawnSpawner(const TFunction<void(AActorSpawner&)>& Configure,
                                            const FTransform& Transform)
{
	AActorSpawner* Spawner = GetWorld()->SpawnActorDeferred<AActorSpawner>(AActorSpawner::StaticClass(), Transform);
	// Called without a check, so Configure must be set; pass an empty lambda when nothing needs
	// changing.
	Configure(*Spawner);
	// Play begins in here, and a spawner that does not suit its room destroys itself then, so the
	// pointer returned may be to a destroyed actor.
	Spawner->FinishSpawning(Transform);
	return Spawner;
}

void EnemyTestWorld::SetFailureLimit(int32 Limit)
{
	KRAGame::CVarSpawnerFailureLimit->Set(*FString::Printf(TEXT("%d"), Limit));
}

TArray<AActor*> EnemyTestWorld::GetActorsOfClass(UClass* Class) const
{
	TArray<AActor*> Actors;
	// Subclasses are included: asking for AEnemyTestEnemy also finds each AEnemyTestWideEnemy.
	UGameplayStatics::GetAllActorsOfClass(GetWorld(), Class, Actors);
	return Actors;
}

/*
 * Supplies the pieces that tests of single enemy kinds are put together from: a target that logs
 * damage, behaviour trees built in code, walls, and access to an enemy's blackboard. A tree made
 * here runs the given tasks in order and then sits in a long wait, so a state written by a marker
 * task can still be read afterwards. Marker and state helpers use the same blackboard key, which
 * the helpers reach through the pawn's AI controller.
 */
#include "EnemyKindTestWorld.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "Collision/CollisionProfile.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Enemies/AI/TChangeEnemyState.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "KRAGame.h"
#include "Kismet/GameplayStatics.h"
#include "Props/BP_Wall.h"

IMPLEMENT_CLASS(AEnemyKindTestTarget, "/Script/KRAGameTests")

AEnemyKindTestTarget::AEnemyKindTestTarget()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

float AEnemyKindTestTarget::TakeDamage(float DamageAmount, const FDamageEvent&, AController*, AActor*)
{
	// The base implementation is not called, so Hits holds the unmodified amounts, one entry per
	// call in order of arrival.
	Hits.Add(DamageAmount);
	return DamageAmount;
}

void AEnemyKindTestTarget::AddSphere(float Radius, bool bTagged)
{
	USphereComponent* Sphere = NewObject<USphereComponent>(this);
	Sphere->InitSphereRadius(Radius);
	// Both sorts of sphere block alike, which leaves the tag as their only difference.
	Sphere->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	if (bTagged)
	{
		Sphere->ComponentTags.Add(KRAGame::DamageableComponentTag);
	}
	Sphere->SetupAttachment(GetRootComponent());
	Sphere->RegisterComponent();
}

UBehaviorTree* EnemyKindTestWorld::MakeTree(std::initializer_list<UBTTaskNode*> Tasks)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>();
	UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
	// A sequence goes on only while its children succeed: a failing task keeps the later ones and
	// the closing wait from running.
	for (UBTTaskNode* Task : Tasks)
	{
		Root->AddChild(Task);
	}
	FinishWaitingTree(*Tree, *Root);
	return Tree;
}

UTChangeEnemyState* EnemyKindTestWorld::MakeStateMarker(EEnemyState State, UObject* Outer)
{
	UTChangeEnemyState* Marker = NewObject<UTChangeEnemyState>(Outer);
	Marker->EnemyStateKey = FBlackboardKeySelector(EnemyTreeBuilder::EnemyStateKeyName);
	Marker->NewState = State;
	return Marker;
}

APawn* EnemyKindTestWorld::GetPlayer() const
{
	return UGameplayStatics::GetPlayerPawn(GetWorld(), 0);
}

void EnemyKindTestWorld::MovePlayer(const FVector& Location) const
{
	GetPlayer()->SetActorLocation(Location, false, nullptr, ETeleportType::TeleportPhysics);
}

void EnemyKindTestWorld::PlaceWall(const FVector& Location, const FVector& Extent) const
{
	ABP_Wall* Wall = GetWorld()->SpawnActor<ABP_Wall>(ABP_Wall::StaticClass(), Location);
	Wall->GetWall()->SetBoxExtent(Extent);
}

UBehaviorTreeComponent* EnemyKindTestWorld::GetTreeComponent(const APawn& Enemy)
{
	const AAIController* Controller = Cast<AAIController>(Enemy.GetController());
	// Null for a pawn without an AI controller, and also when the controller's brain is no
	// behaviour tree.
	return Controller ? Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()) : nullptr;
}

UBlackboardComponent* EnemyKindTestWorld::GetBlackboard(const APawn& Enemy)
{
	const AAIController* Controller = Cast<AAIController>(Enemy.GetController());
	return Controller ? Controller->GetBlackboardComponent() : nullptr;
}

uint8 EnemyKindTestWorld::GetState(const APawn& Enemy)
{
	// Needs a blackboard, so check GetBlackboard first for an enemy whose tree may not have
	// started.
	return GetBlackboard(Enemy)->GetValueAsEnum(EnemyTreeBuilder::EnemyStateKeyName);
}

void EnemyKindTestWorld::SetState(const APawn& Enemy, EEnemyState State)
{
	GetBlackboard(Enemy)->SetValueAsEnum(EnemyTreeBuilder::EnemyStateKeyName, static_cast<uint8>(State));
}

#include "Enemies/TankEnemy.h"

#include "BehaviorTree/BehaviorTree.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/TankEnemyController.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(ATankEnemy, KRAGAME_PACKAGE)

ATankEnemy::ATankEnemy()
{
	PrimaryActorTick.bCanEverTick = false;
	AIControllerClass = ATankEnemyController::StaticClass();
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Cube"));
	StaticMeshComponent->SetupAttachment(GetCapsuleComponent());
	// The body moves with the tank, so it leaves the navigation mesh alone.
	StaticMeshComponent->SetCanEverAffectNavigation(false);
}

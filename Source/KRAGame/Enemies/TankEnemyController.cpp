/*
 * Gives the tank crowd path following and starts the behaviour tree its pawn carries on
 * possession.
 */
#include "Enemies/TankEnemyController.h"

#include "Enemies/TankEnemy.h"
#include "KRAGame.h"
#include "Navigation/CrowdFollowingComponent.h"

IMPLEMENT_CLASS(ATankEnemyController, KRAGAME_PACKAGE)

ATankEnemyController::ATankEnemyController() : ATankEnemyController(*FObjectInitializer::GetCurrent()) {}

ATankEnemyController::ATankEnemyController(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UCrowdFollowingComponent>(PathFollowingComponentName))
{
}

void ATankEnemyController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	const ATankEnemy* Tank = Cast<ATankEnemy>(InPawn);
	// A pawn of another class, or a tank with no tree set, is possessed without starting one.
	if (Tank && Tank->BT)
	{
		RunBehaviorTree(Tank->BT.Get());
	}
}

#include "Enemies/BaseEnemyController.h"

#include "KRAGame.h"
#include "Navigation/CrowdFollowingComponent.h"

IMPLEMENT_CLASS(ABaseEnemyController, KRAGAME_PACKAGE)

ABaseEnemyController::ABaseEnemyController() : ABaseEnemyController(*FObjectInitializer::GetCurrent()) {}

// Enemies walk through the crowd, so that a room full of them steers round one another.
ABaseEnemyController::ABaseEnemyController(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UCrowdFollowingComponent>(PathFollowingComponentName))
{
}

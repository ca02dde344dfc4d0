#include "Enemies/BaseEnemyController.h"

#include "KRAGame.h"

IMPLEMENT_CLASS(ABaseEnemyController, KRAGAME_PACKAGE)

ABaseEnemyController::ABaseEnemyController() : ABaseEnemyController(*FObjectInitializer::GetCurrent()) {}

ABaseEnemyController::ABaseEnemyController(const FObjectInitializer& Initializer) : Super(Initializer) {}

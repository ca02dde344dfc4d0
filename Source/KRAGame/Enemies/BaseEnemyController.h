#pragma once

#include "AIController.h"

// The AI controller that possesses enemies; they move with the crowd's avoidance.
UCLASS(Config = Engine)
class ABaseEnemyController : public AAIController
{
	DECLARE_CLASS_BODY(ABaseEnemyController, AAIController)

public:
	ABaseEnemyController();
	explicit ABaseEnemyController(const FObjectInitializer& Initializer);
};

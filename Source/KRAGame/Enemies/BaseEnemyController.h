#pragma once

#include "AIController.h"

// The AI controller that possesses enemies.
UCLASS(Config = Engine)
class ABaseEnemyController : public AAIController
{
	DECLARE_CLASS_BODY(ABaseEnemyController, AAIController)

public:
	ABaseEnemyController();
	explicit ABaseEnemyController(const FObjectInitializer& Initializer);
};

#pragma once

#include "AIController.h"

// Runs its tank's tree once it has the tank; tanks steer round each other through the crowd.
UCLASS(Config = Engine)
class ATankEnemyController : public AAIController
{
	DECLARE_CLASS_BODY(ATankEnemyController, AAIController)

public:
	ATankEnemyController();
	explicit ATankEnemyController(const FObjectInitializer& Initializer);

protected:
	void OnPossess(APawn* InPawn) override;
};

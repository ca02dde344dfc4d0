#pragma once

#include "Enemies/BaseEnemy.h"

// The floor's plain enemy: it dissolves in, walks to the player and waits there, and goes when it dies.
class ABP_SimpleEnemy : public ABaseEnemy
{
	DECLARE_CLASS_BODY(ABP_SimpleEnemy, ABaseEnemy)

public:
	ABP_SimpleEnemy();

	void OnDeath(TWeakObjectPtr<UHealthComponent> Component) override;
};

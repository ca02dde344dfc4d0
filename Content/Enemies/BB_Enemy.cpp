#include "BehaviorTree/BlackboardData.h"
#include "UObject/AssetRegistry.h"

namespace
{
// The three keys every enemy tree shares with its enemy, its monitor service, its tasks and the stun damage type.
const TAssetRegistration<UBlackboardData>
    EnemyBlackboard(TEXT("/Game/Enemies/BB_Enemy.BB_Enemy"),
                    [](UBlackboardData& Blackboard)
                    {
	                    Blackboard.AddKey(TEXT("EnemyState"), EBlackboardKeyType::Enum);
	                    Blackboard.AddKey(TEXT("Damaged"), EBlackboardKeyType::Bool);
	                    Blackboard.AddKey(TEXT("StunTime"), EBlackboardKeyType::Float);
                    });
} // namespace

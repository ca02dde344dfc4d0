/*
 * Registers the plain enemy's behaviour tree, a sequence of a seek and a wait, with the shared
 * enemy blackboard. The seek finishes before the wait begins, and a seek that fails ends the
 * sequence without the wait.
 */
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Enemies/BTT_SeekPlayer.h"
#include "UObject/AssetRegistry.h"

namespace
{
// Walk to the player, then stand a moment before walking on to wherever the player has gone.
const TAssetRegistration<UBehaviorTree> SimpleEnemyTree(TEXT("/Game/Enemies/BT_SimpleEnemy.BT_SimpleEnemy"),
                                                        [](UBehaviorTree& Tree)
                                                        {
	                                                        UBTComposite_Sequence* Root =
	                                                            NewObject<UBTComposite_Sequence>(&Tree);
	                                                        // The seek keeps its default acceptance radius of
	                                                        // 80.
	                                                        Root->AddChild(NewObject<UBTT_SeekPlayer>(&Tree));
	                                                        UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(&Tree);
	                                                        Wait->WaitTime = 1.0f;
	                                                        // The deviation goes both ways, so the wait lasts
	                                                        // between 0.75 and 1.25 seconds and enemies that
	                                                        // arrive together drift out of step.
	                                                        Wait->RandomDeviation = 0.25f;
	                                                        Root->AddChild(Wait);
	                                                        Tree.RootNode = Root;
	                                                        // BB_Enemy holds the keys that ABP_SimpleEnemy names
	                                                        // in its constructor.
	                                                        Tree.BlackboardAsset = LoadObject<UBlackboardData>(
	                                                            nullptr, TEXT("/Game/Enemies/BB_Enemy.BB_Enemy"));
                                                        });
} // namespace

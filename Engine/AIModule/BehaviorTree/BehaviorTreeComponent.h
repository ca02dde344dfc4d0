#pragma once

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BrainComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SharedPointer.h"

#include <type_traits>

class UBehaviorTree;
class UBTCompositeNode;
class UBTDecorator;
class UBTNode;
class UBTService;
class UBTTaskNode;

// Runs one instance of a behaviour tree for its AI controller.
//
// When things happen. The flow moves only in StartTree and in this component's tick; one tick runs, in order:
// 1. the messages sent since the last tick (move completions among them) reach the tasks that wait for them;
// 2. the requests made since the last tick are handled in the order they came: a latent task's finish, a
//    decorator's abort of its own branch or of a lower-priority one, and the restart of a tree that ran through;
// 3. the services of the active branch that are due tick, outermost first;
// 4. the active task ticks.
// A request made in steps 3 and 4, by a timer or by a blackboard write between ticks waits for the next tick; a
// finish reported inside ExecuteTask ends the task at once. A node made active in this tick waits for the next one
// before it ticks. Stopping the tree (StopLogic, unpossession, the pawn destroyed, the controller's end of play when
// its level unloads or its world ends) aborts the active task at once, then lets go of the tree's node memory.
class UBehaviorTreeComponent : public UBrainComponent
{
	DECLARE_CLASS_BODY(UBehaviorTreeComponent, UBrainComponent)

public:
	UBehaviorTreeComponent();
	explicit UBehaviorTreeComponent(const FObjectInitializer& Initializer);

	// Stops what runs, then starts the asset with fresh node memory; false when the asset cannot run.
	bool StartTree(UBehaviorTree& Asset);
	void StopTree();
	void StopLogic(const FString& Reason) override;
	bool IsRunning() const override;

	UBehaviorTree* GetCurrentTree() const;
	UBTTaskNode* GetActiveTask() const;
	// This instance's memory of a node of the running tree; none when the tree is not running.
	uint8* GetNodeMemory(const UBTNode& Node) const;
	bool IsNodeActive(const UBTNode& Node) const;

	// What nodes ask of the flow.
	void OnTaskFinished(const UBTTaskNode& Task, EBTNodeResult::Type TaskResult);
	void RequestBranchEvaluation(const UBTDecorator& Decorator);
	void RegisterMessageObserver(const UBTTaskNode& Task, FName MessageType, uint32 RequestID);
	void UnregisterMessageObserversFrom(const UBTTaskNode& Task);

	// A callback that reaches the node's memory only while the node stays active as it is now: once the task ends,
	// its branch is left or the tree stops, calling it does nothing. Timers and delegates that outlive a task bind
	// through this, so none of them can reach memory of a task or a tree that is gone.
	template <typename... ArgTypes>
	TFunction<void(ArgTypes...)>
	MakeNodeCallback(const UBTNode& Node,
	                 std::type_identity_t<TFunction<void(UBehaviorTreeComponent&, uint8*, ArgTypes...)>> Callback)
	{
		const FNodeActivation Activation = GetNodeActivation(Node);
		return [Activation, Callback = std::move(Callback)](ArgTypes... Arguments)
		{
			uint8* NodeMemory = nullptr;
			if (UBehaviorTreeComponent* Owner = Activation.Resolve(NodeMemory))
			{
				Callback(*Owner, NodeMemory, Arguments...);
			}
		};
	}
	// A timer of the world's timer manager bound as above, and cleared when the node stops being active.
	void SetNodeTimer(const UBTNode& Node, FTimerHandle& OutHandle,
	                  TFunction<void(UBehaviorTreeComponent&, uint8*)> Callback, float Rate, bool bLoop = false);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

private:
	// One activation of one node: the node's number and the serial its activation was given.
	struct FNodeActivation
	{
		TWeakObjectPtr<UBehaviorTreeComponent> Owner;
		uint16 NodeIndex = 0;
		uint32 Serial = 0;

		UBehaviorTreeComponent* Resolve(uint8*& OutNodeMemory) const;
	};

	enum class ETaskState : uint8
	{
		None,
		Executing,
		Latent,
		Aborting
	};

	struct FCompositeFrame
	{
		uint16 NodeIndex = 0;
		int32 ChildIndex = BTSpecialChild::NotInitialized;
	};

	struct FActiveService
	{
		uint16 NodeIndex = 0;
		// The composite or task whose services these are.
		uint16 OwnerIndex = 0;
		float NextTickRemaining = 0.0f;
		float AccumulatedDelta = 0.0f;
		uint64 ActivatedOnTick = 0;
	};

	struct FPendingRequest
	{
		uint16 NodeIndex = 0;
		// The task's activation for a finish; zero for a decorator's evaluation.
		uint32 TaskSerial = 0;
		EBTNodeResult::Type Result = EBTNodeResult::Failed;
	};

	struct FMessageWait
	{
		uint16 TaskIndex = 0;
		FName MessageType;
		uint32 RequestID = FAIMessage::AnyRequestID;

		bool operator==(const FMessageWait& Other) const = default;
	};

	struct FNodeTimer
	{
		uint16 NodeIndex = 0;
		FTimerHandle Handle;
	};

	FNodeActivation GetNodeActivation(const UBTNode& Node) const;
	bool IsRunningNode(const UBTNode& Node) const;
	void ActivateNode(uint16 NodeIndex);
	void DeactivateNode(uint16 NodeIndex);

	// The flow.
	void RunSearch(int32 NextChild, EBTNodeResult::Type LastResult);
	bool PassesDecorators(const UBTCompositeNode& Composite, int32 ChildIndex);
	void EnterComposite(UBTCompositeNode& Composite);
	void LeaveComposite();
	bool ExecuteTask(UBTTaskNode& Task, EBTNodeResult::Type& OutResult);
	void EndActiveTask();
	void AbortActiveTask();
	void ActivateServices(const TArray<TObjectPtr<UBTService>>& Services, uint16 OwnerIndex);
	void DeactivateServicesOf(uint16 OwnerIndex);
	// Aborts what runs below the composite, which then goes on from its child ChildIndex: into it, or past it as if
	// it had failed.
	void UnwindTo(const UBTCompositeNode& Composite, int32 ChildIndex, bool bEnterChild);

	void ProcessPendingRequests();
	void ProcessTaskFinish(const FPendingRequest& Request);
	void ProcessBranchEvaluation(const UBTDecorator& Decorator);
	void TickServices(float DeltaSeconds);
	void TickActiveTask(float DeltaSeconds);
	void OnMessageDelivered(const FAIMessage& Message) override;
	void ClearNodeTimers(uint16 NodeIndex);
	UBTCompositeNode* GetCompositeAt(int32 FrameIndex) const;

	TObjectPtr<UBehaviorTree> TreeAsset;
	TArray<uint8> InstanceMemory;
	// The serial of each node's current activation, zero while it is not active.
	TArray<uint32> NodeActivations;
	TArray<FCompositeFrame> ExecutionStack;
	TArray<FActiveService> ActiveServices;
	TArray<FPendingRequest> PendingRequests;
	TArray<FMessageWait> MessageWaits;
	TArray<FNodeTimer> NodeTimers;
	int32 ActiveTaskIndex = INDEX_NONE;
	ETaskState TaskState = ETaskState::None;
	uint64 ActiveTaskActivatedOnTick = 0;
	EBTNodeResult::Type ResultFinishedWhileExecuting = EBTNodeResult::InProgress;
	uint32 LastActivationSerial = 0;
	// Changes with every start and stop, so a flow step can tell that a node it called stopped the tree.
	uint32 InstanceSerial = 0;
	uint64 TickCount = 0;
	bool bRunning = false;
	bool bRestartPending = false;
	bool bStopping = false;
};

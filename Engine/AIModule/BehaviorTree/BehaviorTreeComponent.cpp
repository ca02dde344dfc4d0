/*
 * Runs one behaviour tree for one AI. RunSearch walks a stack of entered composites until a task
 * stays in progress; later finishes and decorator changes are only queued, and TickComponent acts
 * on them before it ticks the services and then the task. The node objects are shared, so memory,
 * activation serials, timers and message waits are kept here. Node code called from here may stop
 * or restart the tree, so the search, the unwinding and the service ticks compare InstanceSerial
 * before and after and give up when it has changed.
 */
#include "BehaviorTree/BehaviorTreeComponent.h"

#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BehaviorTree.h"
#include "Engine/World.h"
#include "TimerManager.h"

#include <limits>

IMPLEMENT_CLASS(UBehaviorTreeComponent, "/Script/AIModule")

namespace
{
// The search asks the composite for its next child unless it is told which child to enter.
constexpr int32 NoForcedChild = std::numeric_limits<int32>::min();
// Frame steps do not add up to a service's interval exactly; a tick that far early counts as due.
constexpr float ServiceTickTolerance = 1.0e-4f;

EBTNodeResult::Type ToFlowResult(EBTNodeResult::Type Result)
{
	return Result == EBTNodeResult::Succeeded ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
}
} // namespace

UBehaviorTreeComponent::UBehaviorTreeComponent() : UBehaviorTreeComponent(*FObjectInitializer::GetCurrent()) {}

UBehaviorTreeComponent::UBehaviorTreeComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

// Whatever ran before is stopped first, even when the new asset is then refused. True means the
// tree was started, not that a task is waiting.
bool UBehaviorTreeComponent::StartTree(UBehaviorTree& Asset)
{
	StopTree();
	if (!Asset.LayOutNodes())
	{
		return false;
	}
	TreeAsset = &Asset;
	bRunning = true;
	++InstanceSerial;
	// Sized once for the whole run: nodes receive raw pointers into this block, and growing it
	// later could leave them dangling.
	InstanceMemory.AddDefaulted(Asset.GetInstanceMemorySize());
	NodeActivations.AddDefaulted(Asset.GetNumNodes());
	// Needs the state set above, since RequestBranchEvaluation ignores a decorator whose tree is
	// not yet running.
	for (const TObjectPtr<UBTDecorator>& Decorator : Asset.GetAbortingDecorators())
	{
		Decorator->StartObserving(*this);
	}
	EnterComposite(*Asset.RootNode);
	RunSearch(NoForcedChild, EBTNodeResult::Failed);
	return true;
}

// Nodes are told to let go while their memory, serials and asset still exist: first the task, then
// the composites from the innermost out, then the observers. Only then is the state dropped.
void UBehaviorTreeComponent::StopTree()
{
	UBehaviorTree* Asset = TreeAsset.Get();
	if (!bRunning || bStopping || !Asset)
	{
		return;
	}
	// An abort or cease handler that calls StopTree again returns at the check above instead of
	// unwinding a stack already being unwound.
	bStopping = true;
	AbortActiveTask();
	while (!ExecutionStack.IsEmpty())
	{
		LeaveComposite();
	}
	for (const TObjectPtr<UBTDecorator>& Decorator : Asset->GetAbortingDecorators())
	{
		Decorator->StopObserving(*this);
	}
	PendingRequests.Reset();
	MessageWaits.Reset();
	NodeTimers.Reset();
	ActiveServices.Reset();
	NodeActivations.Reset();
	InstanceMemory = TArray<uint8>();
	TreeAsset = nullptr;
	bRestartPending = false;
	bRunning = false;
	bStopping = false;
	// Tells a search or tick still on the call stack that its instance is gone.
	++InstanceSerial;
}

void UBehaviorTreeComponent::StopLogic(const FString& Reason)
{
	StopTree();
	Super::StopLogic(Reason);
}

bool UBehaviorTreeComponent::IsRunning() const
{
	return bRunning;
}

UBehaviorTree* UBehaviorTreeComponent::GetCurrentTree() const
{
	return bRunning ? TreeAsset.Get() : nullptr;
}

UBTTaskNode* UBehaviorTreeComponent::GetActiveTask() const
{
	return ActiveTaskIndex == INDEX_NONE ? nullptr : static_cast<UBTTaskNode*>(TreeAsset->GetNode(ActiveTaskIndex));
}

bool UBehaviorTreeComponent::IsRunningNode(const UBTNode& Node) const
{
	const UBehaviorTree* Asset = TreeAsset.Get();
	return bRunning && Asset && Node.GetTreeAsset() == Asset && Node.GetExecutionIndex() < NodeActivations.Num() &&
	       Asset->GetNode(Node.GetExecutionIndex()) == &Node;
}

uint8* UBehaviorTreeComponent::GetNodeMemory(const UBTNode& Node) const
{
	return IsRunningNode(Node) ? const_cast<uint8*>(InstanceMemory.GetData()) + Node.GetMemoryOffset() : nullptr;
}

bool UBehaviorTreeComponent::IsNodeActive(const UBTNode& Node) const
{
	return IsRunningNode(Node) && NodeActivations[Node.GetExecutionIndex()] != 0;
}

UBehaviorTreeComponent::FNodeActivation UBehaviorTreeComponent::GetNodeActivation(const UBTNode& Node) const
{
	const uint16 Index = Node.GetExecutionIndex();
	return FNodeActivation{const_cast<UBehaviorTreeComponent*>(this), Index,
	                       IsRunningNode(Node) ? NodeActivations[Index] : 0};
}

// Turns a stored activation back into the component and memory, or null when it is stale. A
// callback bound under serial 7 fails once its node has ended, and still fails when the node runs
// again as 12. After StopTree the activation list is empty, so the index check fails.
UBehaviorTreeComponent* UBehaviorTreeComponent::FNodeActivation::Resolve(uint8*& OutNodeMemory) const
{
	UBehaviorTreeComponent* Component = Owner.Get();
	if (!Component || Serial == 0 || NodeIndex >= Component->NodeActivations.Num() ||
	    Component->NodeActivations[NodeIndex] != Serial)
	{
		return nullptr;
	}
	OutNodeMemory = Component->InstanceMemory.GetData() + Component->TreeAsset->GetNode(NodeIndex)->GetMemoryOffset();
	return Component;
}

void UBehaviorTreeComponent::ActivateNode(uint16 NodeIndex)
{
	// Serials are never reused, so a callback bound to an earlier activation can never match a later one.
	NodeActivations[NodeIndex] = ++LastActivationSerial;
}

void UBehaviorTreeComponent::DeactivateNode(uint16 NodeIndex)
{
	NodeActivations[NodeIndex] = 0;
	ClearNodeTimers(NodeIndex);
}

UBTCompositeNode* UBehaviorTreeComponent::GetCompositeAt(int32 FrameIndex) const
{
	return static_cast<UBTCompositeNode*>(TreeAsset->GetNode(ExecutionStack[FrameIndex].NodeIndex));
}

// Each pass asks the top composite for a child. An index outside its children ends that composite
// and hands its result to the parent below it; a valid one is entered or executed if its
// decorators pass. The loop stops when a task stays in progress, when the stack runs empty, or
// when node code replaced the instance. ForcedChild bypasses the composite's choice for the first
// pass only.
void UBehaviorTreeComponent::RunSearch(int32 ForcedChild, EBTNodeResult::Type LastResult)
{
	const uint32 Instance = InstanceSerial;
	while (InstanceSerial == Instance && !ExecutionStack.IsEmpty())
	{
		const UBTCompositeNode* Composite = GetCompositeAt(ExecutionStack.Num() - 1);
		const int32 ChildIndex = ForcedChild != NoForcedChild
		                             ? ForcedChild
		                             : Composite->GetNextChildHandler(ExecutionStack.Last().ChildIndex, LastResult);
		ForcedChild = NoForcedChild;
		if (ChildIndex < 0 || ChildIndex >= Composite->GetChildrenNum())
		{
			LeaveComposite();
			LastResult = ToFlowResult(LastResult);
			continue;
		}
		ExecutionStack.Last().ChildIndex = ChildIndex;
		// A child refused by its decorators counts as failed, and so does a composite that is
		// entered but runs no child.
		LastResult = EBTNodeResult::Failed;
		if (!PassesDecorators(*Composite, ChildIndex))
		{
			continue;
		}
		const FBTCompositeChild& Child = Composite->GetChild(ChildIndex);
		if (UBTCompositeNode* ChildComposite = Child.ChildComposite.Get())
		{
			EnterComposite(*ChildComposite);
		}
		else if (!ExecuteTask(*Child.ChildTask, LastResult))
		{
			return;
		}
	}
	if (InstanceSerial == Instance)
	{
		bRestartPending = true;
	}
}

bool UBehaviorTreeComponent::PassesDecorators(const UBTCompositeNode& Composite, int32 ChildIndex)
{
	for (const TObjectPtr<UBTDecorator>& Decorator : Composite.GetChild(ChildIndex).Decorators)
	{
		if (!Decorator->EvaluateCondition(*this))
		{
			return false;
		}
	}
	return true;
}

void UBehaviorTreeComponent::EnterComposite(UBTCompositeNode& Composite)
{
	const uint16 Index = Composite.GetExecutionIndex();
	ExecutionStack.Add(FCompositeFrame{Index, BTSpecialChild::NotInitialized});
	ActivateNode(Index);
	ActivateServices(Composite.GetServices(), Index);
}

void UBehaviorTreeComponent::LeaveComposite()
{
	const uint16 Index = ExecutionStack.Last().NodeIndex;
	DeactivateServicesOf(Index);
	DeactivateNode(Index);
	ExecutionStack.RemoveAt(ExecutionStack.Num() - 1);
}

// True hands the result back for the search to continue; false means the search must stop, because
// the task waits or the tree was stopped or restarted under it.
bool UBehaviorTreeComponent::ExecuteTask(UBTTaskNode& Task, EBTNodeResult::Type& OutResult)
{
	const uint16 Index = Task.GetExecutionIndex();
	ActivateNode(Index);
	ActivateServices(Task.GetServices(), Index);
	// Set before the call so that a finish reported from inside ExecuteTask is recognised as this
	// task's and held, not queued.
	ActiveTaskIndex = Index;
	TaskState = ETaskState::Executing;
	ActiveTaskActivatedOnTick = TickCount;
	ResultFinishedWhileExecuting = EBTNodeResult::InProgress;
	const uint32 Instance = InstanceSerial;
	const EBTNodeResult::Type Returned = Task.ExecuteTask(*this, GetNodeMemory(Task));
	if (Instance != InstanceSerial)
	{
		return false;
	}
	// InProgress stands for no report: a task that reports Failed and then returns InProgress ends
	// as Failed.
	const EBTNodeResult::Type Result =
	    ResultFinishedWhileExecuting != EBTNodeResult::InProgress ? ResultFinishedWhileExecuting : Returned;
	if (Result == EBTNodeResult::InProgress)
	{
		TaskState = ETaskState::Latent;
		return false;
	}
	EndActiveTask();
	OutResult = ToFlowResult(Result);
	return true;
}

void UBehaviorTreeComponent::EndActiveTask()
{
	const uint16 Index = static_cast<uint16>(ActiveTaskIndex);
	MessageWaits.RemoveAll([Index](const FMessageWait& Wait) { return Wait.TaskIndex == Index; });
	DeactivateServicesOf(Index);
	DeactivateNode(Index);
	ActiveTaskIndex = INDEX_NONE;
	TaskState = ETaskState::None;
}

// The Aborting state keeps AbortTask from being entered twice: if that handler stops the tree, the
// nested call skips straight to EndActiveTask. A finish reported meanwhile is ignored, as
// OnTaskFinished accepts only Executing and Latent.
void UBehaviorTreeComponent::AbortActiveTask()
{
	if (ActiveTaskIndex == INDEX_NONE)
	{
		return;
	}
	if (TaskState != ETaskState::Aborting)
	{
		TaskState = ETaskState::Aborting;
		UBTTaskNode* Task = GetActiveTask();
		const uint32 Instance = InstanceSerial;
		Task->AbortTask(*this, GetNodeMemory(*Task));
		if (Instance != InstanceSerial || ActiveTaskIndex == INDEX_NONE)
		{
			return;
		}
	}
	EndActiveTask();
}

void UBehaviorTreeComponent::ActivateServices(const TArray<TObjectPtr<UBTService>>& Services, uint16 OwnerIndex)
{
	for (const TObjectPtr<UBTService>& Service : Services)
	{
		const uint16 Index = Service->GetExecutionIndex();
		ActivateNode(Index);
		ActiveServices.Add(FActiveService{Index, OwnerIndex, Service->DrawNextTickInterval(), 0.0f, TickCount});
		Service->OnBecomeRelevant(*this, GetNodeMemory(*Service));
	}
}

void UBehaviorTreeComponent::DeactivateServicesOf(uint16 OwnerIndex)
{
	// Backwards, so removal does not shift entries still to be visited, and services end in the
	// reverse of their start order.
	for (int32 Position = ActiveServices.Num() - 1; Position >= 0; --Position)
	{
		if (ActiveServices[Position].OwnerIndex != OwnerIndex)
		{
			continue;
		}
		const uint16 Index = ActiveServices[Position].NodeIndex;
		ActiveServices.RemoveAt(Position);
		UBTService* Service = static_cast<UBTService*>(TreeAsset->GetNode(Index));
		Service->OnCeaseRelevant(*this, GetNodeMemory(*Service));
		DeactivateNode(Index);
	}
}

// Ends everything below Composite and searches on from there. With bEnterChild the search tries
// ChildIndex itself; without it ChildIndex counts as just failed and the composite picks what
// follows.
void UBehaviorTreeComponent::UnwindTo(const UBTCompositeNode& Composite, int32 ChildIndex, bool bEnterChild)
{
	const uint32 Instance = InstanceSerial;
	AbortActiveTask();
	if (Instance != InstanceSerial)
	{
		return;
	}
	while (!ExecutionStack.IsEmpty() && ExecutionStack.Last().NodeIndex != Composite.GetExecutionIndex())
	{
		LeaveComposite();
	}
	if (ExecutionStack.IsEmpty())
	{
		return;
	}
	ExecutionStack.Last().ChildIndex = ChildIndex;
	RunSearch(bEnterChild ? ChildIndex : NoForcedChild, EBTNodeResult::Failed);
}

// A latent task's result is only queued, so the tree does not move on inside the task's own code.
// A report from a task that is no longer active does nothing, and of several reports the first
// counts.
void UBehaviorTreeComponent::OnTaskFinished(const UBTTaskNode& Task, EBTNodeResult::Type TaskResult)
{
	const uint16 Index = Task.GetExecutionIndex();
	if (!IsNodeActive(Task) || ActiveTaskIndex != Index || TaskResult == EBTNodeResult::InProgress)
	{
		return;
	}
	if (TaskState == ETaskState::Executing)
	{
		if (ResultFinishedWhileExecuting == EBTNodeResult::InProgress)
		{
			ResultFinishedWhileExecuting = TaskResult;
		}
		return;
	}
	const uint32 Serial = NodeActivations[Index];
	const bool bAlreadyFinished = PendingRequests.ContainsByPredicate([Serial](const FPendingRequest& Request)
	                                                                  { return Request.TaskSerial == Serial; });
	if (TaskState == ETaskState::Latent && !bAlreadyFinished)
	{
		PendingRequests.Add(FPendingRequest{Index, Serial, TaskResult});
	}
}

// Serial 0 marks a branch evaluation. The condition is read when the request is processed, so
// several changes before then lead to one evaluation of the final state.
void UBehaviorTreeComponent::RequestBranchEvaluation(const UBTDecorator& Decorator)
{
	const uint16 Index = Decorator.GetExecutionIndex();
	const bool bAlreadyAsked = PendingRequests.ContainsByPredicate(
	    [Index](const FPendingRequest& Request) { return Request.TaskSerial == 0 && Request.NodeIndex == Index; });
	if (IsRunningNode(Decorator) && !bAlreadyAsked)
	{
		PendingRequests.Add(FPendingRequest{Index, 0, EBTNodeResult::Failed});
	}
}

void UBehaviorTreeComponent::RegisterMessageObserver(const UBTTaskNode& Task, FName MessageType, uint32 RequestID)
{
	const FMessageWait Wait{Task.GetExecutionIndex(), MessageType, RequestID};
	if (IsNodeActive(Task) && ActiveTaskIndex == Wait.TaskIndex && !MessageWaits.Contains(Wait))
	{
		MessageWaits.Add(Wait);
	}
}

void UBehaviorTreeComponent::UnregisterMessageObserversFrom(const UBTTaskNode& Task)
{
	if (IsRunningNode(Task))
	{
		const uint16 Index = Task.GetExecutionIndex();
		MessageWaits.RemoveAll([Index](const FMessageWait& Wait) { return Wait.TaskIndex == Index; });
	}
}

void UBehaviorTreeComponent::OnMessageDelivered(const FAIMessage& Message)
{
	// A copy, since handlers may add or remove waits. Waits for any id and for id 7 both match a
	// message with id 7, so a task holding both can be called twice.
	const TArray<FMessageWait> Waits = MessageWaits;
	for (const FMessageWait& Wait : Waits)
	{
		const bool bMatches = Wait.MessageType == Message.MessageName &&
		                      (Wait.RequestID == FAIMessage::AnyRequestID || Wait.RequestID == Message.RequestID);
		// A task that stopped waiting, or ended, in an earlier handler of this message hears no more of it.
		if (!bMatches || !MessageWaits.Contains(Wait) || ActiveTaskIndex != Wait.TaskIndex ||
		    TaskState != ETaskState::Latent)
		{
			continue;
		}
		UBTTaskNode* Task = GetActiveTask();
		Task->OnMessage(*this, GetNodeMemory(*Task), Message.MessageName, Message.RequestID, Message.bSuccess);
	}
}

void UBehaviorTreeComponent::SetNodeTimer(const UBTNode& Node, FTimerHandle& OutHandle,
                                          TFunction<void(UBehaviorTreeComponent&, uint8*)> Callback, float Rate,
                                          bool bLoop)
{
	const UWorld* World = GetWorld();
	if (!IsNodeActive(Node) || !World || !World->GetGameInstance())
	{
		OutHandle.Invalidate();
		return;
	}
	FTimerManager& TimerManager = World->GetTimerManager();
	// Entries of timers that no longer exist are dropped here, or a node that sets timers again
	// and again would grow the list.
	NodeTimers.RemoveAll([&TimerManager](const FNodeTimer& Timer) { return !TimerManager.TimerExists(Timer.Handle); });
	TimerManager.SetTimer(OutHandle, MakeNodeCallback<>(Node, std::move(Callback)), Rate, bLoop);
	if (OutHandle.IsValid())
	{
		NodeTimers.Add(FNodeTimer{Node.GetExecutionIndex(), OutHandle});
	}
}

void UBehaviorTreeComponent::ClearNodeTimers(uint16 NodeIndex)
{
	const UWorld* World = GetWorld();
	for (int32 Position = NodeTimers.Num() - 1; Position >= 0; --Position)
	{
		if (NodeTimers[Position].NodeIndex != NodeIndex)
		{
			continue;
		}
		if (World && World->GetGameInstance())
		{
			World->GetTimerManager().ClearTimer(NodeTimers[Position].Handle);
		}
		NodeTimers.RemoveAt(Position);
	}
}

void UBehaviorTreeComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
	// Counted first, so whatever this tick activates carries the new number and is not ticked
	// until the next one.
	++TickCount;
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bRunning)
	{
		ProcessPendingRequests();
	}
	// Checked again before each step because the one before may have stopped the tree.
	if (bRunning)
	{
		TickServices(DeltaTime);
	}
	if (bRunning)
	{
		TickActiveTask(DeltaTime);
	}
}

void UBehaviorTreeComponent::ProcessPendingRequests()
{
	// Read before the requests run, since they may themselves end the tree and set the flag.
	const bool bRestart = bRestartPending;
	// Taken out of the member so that requests raised while these are handled wait for the next
	// tick.
	const TArray<FPendingRequest> Requests = std::move(PendingRequests);
	PendingRequests.Reset();
	const uint32 Instance = InstanceSerial;
	for (const FPendingRequest& Request : Requests)
	{
		if (Instance != InstanceSerial)
		{
			return;
		}
		if (Request.TaskSerial != 0)
		{
			ProcessTaskFinish(Request);
		}
		else
		{
			ProcessBranchEvaluation(*static_cast<UBTDecorator*>(TreeAsset->GetNode(Request.NodeIndex)));
		}
	}
	// A tree that ran through before this tick starts over; one that ran through just now waits for the next tick,
	// so a tree whose every branch ends at once cannot spin.
	if (bRestart && bRestartPending && Instance == InstanceSerial && ExecutionStack.IsEmpty())
	{
		bRestartPending = false;
		EnterComposite(*TreeAsset->RootNode);
		RunSearch(NoForcedChild, EBTNodeResult::Failed);
	}
}

void UBehaviorTreeComponent::ProcessTaskFinish(const FPendingRequest& Request)
{
	// An earlier request of the same batch may have aborted the task or started it anew.
	if (ActiveTaskIndex != Request.NodeIndex || TaskState != ETaskState::Latent ||
	    NodeActivations[Request.NodeIndex] != Request.TaskSerial)
	{
		return;
	}
	EndActiveTask();
	RunSearch(NoForcedChild, ToFlowResult(Request.Result));
}

void UBehaviorTreeComponent::ProcessBranchEvaluation(const UBTDecorator& Decorator)
{
	const UBTCompositeNode* Parent = Decorator.GetParentNode();
	if (ActiveTaskIndex == INDEX_NONE || TaskState != ETaskState::Latent || !Parent || !IsNodeActive(*Parent))
	{
		return;
	}
	const int32 ChildIndex = Decorator.GetChildIndex();
	const UBTNode* Child = Parent->GetChild(ChildIndex).GetNode();
	// With the child at 3 to 6 and the parent ending at 10, a task at 5 is inside the branch and
	// one at 8 in a lower one; a task at 2 is neither, so higher branches are not interrupted.
	const bool bInBranch =
	    ActiveTaskIndex >= Child->GetExecutionIndex() && ActiveTaskIndex <= Child->GetLastExecutionIndex();
	const bool bInLowerBranch =
	    ActiveTaskIndex > Child->GetLastExecutionIndex() && ActiveTaskIndex <= Parent->GetLastExecutionIndex();
	const EBTFlowAbortMode::Type Mode = Decorator.FlowAbortMode;
	const bool bAbortsSelf = Mode == EBTFlowAbortMode::Self || Mode == EBTFlowAbortMode::Both;
	const bool bAbortsLower = Mode == EBTFlowAbortMode::LowerPriority || Mode == EBTFlowAbortMode::Both;
	if (bInBranch && bAbortsSelf && !Decorator.EvaluateCondition(*this))
	{
		UnwindTo(*Parent, ChildIndex, false);
	}
	else if (bInLowerBranch && bAbortsLower && PassesDecorators(*Parent, ChildIndex))
	{
		// All the child's decorators were checked, not just the changed one, so the running task
		// is not aborted for a branch that would be refused.
		UnwindTo(*Parent, ChildIndex, true);
	}
}

// With an interval drawn as 0.5 and ticks of 0.2, the remainder goes 0.3, 0.1, -0.1; the service
// then ticks with 0.6 elapsed, and a new draw of 0.5 leaves 0.4.
void UBehaviorTreeComponent::TickServices(float DeltaSeconds)
{
	const uint32 Instance = InstanceSerial;
	for (int32 Position = 0; Position < ActiveServices.Num(); ++Position)
	{
		FActiveService& Entry = ActiveServices[Position];
		if (Entry.ActivatedOnTick == TickCount)
		{
			continue;
		}
		Entry.AccumulatedDelta += DeltaSeconds;
		Entry.NextTickRemaining -= DeltaSeconds;
		if (Entry.NextTickRemaining > ServiceTickTolerance)
		{
			continue;
		}
		UBTService* Service = static_cast<UBTService*>(TreeAsset->GetNode(Entry.NodeIndex));
		const float SinceLastTick = Entry.AccumulatedDelta;
		// Settled before TickNode, which may change the list or stop the tree and leave Entry
		// dangling.
		Entry.AccumulatedDelta = 0.0f;
		// The overshoot carries into the next interval, so the ticks keep their rate on average.
		Entry.NextTickRemaining = FMath::Max(Entry.NextTickRemaining + Service->DrawNextTickInterval(), 0.0f);
		Service->TickNode(*this, GetNodeMemory(*Service), SinceLastTick);
		if (Instance != InstanceSerial)
		{
			return;
		}
	}
}

void UBehaviorTreeComponent::TickActiveTask(float DeltaSeconds)
{
	UBTTaskNode* Task = GetActiveTask();
	// A task started earlier in this tick is skipped, as this tick's time passed before it began.
	if (Task && Task->bNotifyTick && TaskState == ETaskState::Latent && ActiveTaskActivatedOnTick != TickCount)
	{
		Task->TickTask(*this, GetNodeMemory(*Task), DeltaSeconds);
	}
}

void UBehaviorTreeComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	// Ends the nodes before the base class takes the component out of play.
	StopTree();
	Super::EndPlay(EndPlayReason);
}

#pragma once

#include "AIController.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BrainComponent.h"
#include "Engine/Navigation/NavigationTestRoom.h"
#include "GameFramework/Character.h"

// A brain that writes down each message it is handed, as "<message> <request id> <success>".
class URecordingBrainComponent : public UBrainComponent
{
	DECLARE_CLASS_BODY(URecordingBrainComponent, UBrainComponent)

public:
	URecordingBrainComponent();
	explicit URecordingBrainComponent(const FObjectInitializer& Initializer);

	TArray<FString> Messages;

protected:
	void OnMessageDelivered(const FAIMessage& Message) override;
};

// An AI controller with a recording brain, which writes down every move's end as it is announced.
class APathFollowingTestController : public AAIController
{
	DECLARE_CLASS_BODY(APathFollowingTestController, AAIController)

public:
	APathFollowingTestController();
	explicit APathFollowingTestController(const FObjectInitializer& Initializer);

	void UseRecordingBrain();
	URecordingBrainComponent* GetRecordingBrain() const { return Cast<URecordingBrainComponent>(GetBrainComponent()); }

	struct FFinishedMove
	{
		uint32 RequestID = 0;
		EPathFollowingResult::Type Code = EPathFollowingResult::Invalid;
		bool operator==(const FFinishedMove&) const = default;
	};
	TArray<FFinishedMove> FinishedMoves;

protected:
	void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result) override;
};

// The same with the crowd's path following.
class ACrowdTestController : public APathFollowingTestController
{
	DECLARE_CLASS_BODY(ACrowdTestController, APathFollowingTestController)

public:
	ACrowdTestController();
	explicit ACrowdTestController(const FObjectInitializer& Initializer);
};

// Moves its tree's pawn to Goal and waits for the move's end, which finishes the task as it went.
class UBTTask_TestMoveTo : public UBTTaskNode
{
	DECLARE_CLASS_BODY(UBTTask_TestMoveTo, UBTTaskNode)

public:
	UBTTask_TestMoveTo();

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	FVector Goal = FVector::ZeroVector;
	TArray<FPathFollowingRequestResult> Requests;
};

// The navigation test room with walking characters driven by test controllers.
class FPathFollowingTestRoom : public FNavigationTestRoom
{
public:
	static constexpr float FrameStep = 1.0f / 60.0f;

	// A character standing on the floor at (X, Y), possessed by a controller of the class.
	ACharacter* SpawnWalker(const FVector2D& Where, UClass* ControllerClass);
	template <typename T = APathFollowingTestController> T* GetController(const ACharacter* Walker) const
	{
		return Cast<T>(Walker->GetController());
	}
};

#pragma once

#include "Components/ActorComponent.h"

class AAIController;
class AController;
class UBlackboardComponent;

// A note to the brain of an AI controller, such as the end of a move it asked for. Request ids name the request a
// message answers; a wait for AnyRequestID accepts every id.
struct FAIMessage
{
	static constexpr uint32 AnyRequestID = 0;

	FAIMessage() = default;
	FAIMessage(FName InMessage, UObject* InSender, uint32 InRequestID, bool bInSuccess)
	    : MessageName(InMessage), Sender(InSender), RequestID(InRequestID), bSuccess(bInSuccess)
	{
	}

	// Queues the message on the brain of the controller; nothing happens without an AI controller or a brain.
	static void Send(AController* Controller, const FAIMessage& Message);

	FName MessageName;
	TWeakObjectPtr<UObject> Sender;
	uint32 RequestID = AnyRequestID;
	bool bSuccess = true;
};

// The thinking part of an AI controller. Messages it is sent wait for its next tick, so that whoever sends one (a
// move finishing inside the path follower's update) never re-enters the logic in the middle of its own work.
class UBrainComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UBrainComponent, UActorComponent)

public:
	static const FName AIMessage_MoveFinished;

	UBrainComponent();
	explicit UBrainComponent(const FObjectInitializer& Initializer);

	virtual void StopLogic(const FString& Reason);
	virtual bool IsRunning() const { return false; }

	void HandleMessage(const FAIMessage& Message);
	AAIController* GetAIOwner() const;
	UBlackboardComponent* GetBlackboardComponent() const;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	// Hands the messages queued so far to the logic, in the order they were sent.
	void DeliverQueuedMessages();
	virtual void OnMessageDelivered(const FAIMessage&) {}

private:
	TArray<FAIMessage> MessagesToProcess;
};

/*
 * Queues messages for an AI controller's brain and hands them over on its tick. Send finds the
 * brain through the controller, HandleMessage stores a copy, and TickComponent passes the batch to
 * OnMessageDelivered in order of arrival.
 */
#include "BrainComponent.h"

#include "AIController.h"

IMPLEMENT_ABSTRACT_CLASS(UBrainComponent, "/Script/AIModule")

const FName UBrainComponent::AIMessage_MoveFinished(TEXT("MoveFinished"));

void FAIMessage::Send(AController* Controller, const FAIMessage& Message)
{
	const AAIController* AIController = Cast<AAIController>(Controller);
	if (UBrainComponent* Brain = AIController ? AIController->GetBrainComponent() : nullptr)
	{
		Brain->HandleMessage(Message);
	}
}

UBrainComponent::UBrainComponent() : UBrainComponent(*FObjectInitializer::GetCurrent()) {}

UBrainComponent::UBrainComponent(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UBrainComponent::StopLogic(const FString&)
{
	// Called from a handler, this drops what was queued since delivery began; the batch already
	// taken out is still delivered.
	MessagesToProcess.Reset();
}

void UBrainComponent::HandleMessage(const FAIMessage& Message)
{
	MessagesToProcess.Add(Message);
}

AAIController* UBrainComponent::GetAIOwner() const
{
	return GetOwner<AAIController>();
}

UBlackboardComponent* UBrainComponent::GetBlackboardComponent() const
{
	const AAIController* Owner = GetAIOwner();
	return Owner ? Owner->GetBlackboardComponent() : nullptr;
}

void UBrainComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*)
{
	DeliverQueuedMessages();
}

void UBrainComponent::DeliverQueuedMessages()
{
	// A message handled now may send another; that one waits for the next tick.
	const TArray<FAIMessage> Messages = std::move(MessagesToProcess);
	// A moved-from array has no promised content, so the reset makes sure the queue starts empty.
	MessagesToProcess.Reset();
	for (const FAIMessage& Message : Messages)
	{
		OnMessageDelivered(Message);
	}
}

/*
 * Turns raw key and axis input into action and axis calls once a frame. Incoming input only
 * updates the key states and the event queue; nothing reaches a component until ProcessInputStack
 * runs. Actions therefore follow the queued events one by one, while axes read the key states as
 * they stand after those events.
 */
#include "Input/PlayerInput.h"

#include "Input/InputSettings.h"

IMPLEMENT_CLASS(UPlayerInput, "/Script/Engine")

UPlayerInput::UPlayerInput() : UPlayerInput(*FObjectInitializer::GetCurrent()) {}

UPlayerInput::UPlayerInput(const FObjectInitializer& Initializer) : Super(Initializer) {}

bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed)
{
	if (!Key.IsValid() || (Event != IE_Pressed && Event != IE_Released))
	{
		return false;
	}
	FKeyState& State = KeyStates.FindOrAdd(Key);
	const bool bPressing = Event == IE_Pressed;
	// Events are queued only on a change, so the presses and releases of a key alternate in the
	// queue.
	if (State.bDown == bPressing)
	{
		return false;
	}
	State.bDown = bPressing;
	State.Value = bPressing ? AmountDepressed : 0.0f;
	QueuedEvents.Add(FQueuedKeyEvent{Key, Event});
	return true;
}

bool UPlayerInput::InputAxis(const FKey& Key, float Delta)
{
	if (!Key.IsValid())
	{
		return false;
	}
	FKeyState& State = KeyStates.FindOrAdd(Key);
	if (Key.IsRelativeAxis())
	{
		// Moves of 2 and 3 within one frame read as 5.
		State.FrameDelta += Delta;
	}
	else
	{
		State.Value = Delta;
	}
	return true;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	const FKeyState* State = KeyStates.Find(Key);
	return State && State->bDown;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
	const FKeyState* State = KeyStates.Find(Key);
	// InputAxis fills FrameDelta for a relative axis and Value for any other, so the sum reads
	// both kinds.
	return State ? State->Value + State->FrameDelta : 0.0f;
}

float UPlayerInput::GetAxisValueFromKeys(FName AxisName) const
{
	float Value = 0.0f;
	for (const FInputAxisKeyMapping& Mapping : UInputSettings::GetInputSettings()->GetAxisMappings())
	{
		if (Mapping.AxisName == AxisName)
		{
			Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
		}
	}
	return Value;
}

void UPlayerInput::FlushPressedKeys()
{
	for (TPair<FKey, FKeyState>& Entry : KeyStates)
	{
		if (Entry.Value.bDown)
		{
			QueuedEvents.Add(FQueuedKeyEvent{Entry.Key, IE_Released});
		}
		// Drops unread mouse movement too. Events queued earlier stay and are delivered before
		// these releases.
		Entry.Value = FKeyState();
	}
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, bool bGamePaused)
{
	// A handler may press keys of its own; those wait for the next frame.
	const TArray<FQueuedKeyEvent> Events = QueuedEvents;
	QueuedEvents.Empty();
	for (const FQueuedKeyEvent& KeyEvent : Events)
	{
		ProcessKeyEvent(KeyEvent, InputComponentStack, bGamePaused);
	}
	ProcessAxes(InputComponentStack, bGamePaused);
	// Only after the axes have been read: cleared earlier, the mouse would report nothing, and
	// left in place, its movement would count again.
	for (TPair<FKey, FKeyState>& Entry : KeyStates)
	{
		Entry.Value.FrameDelta = 0.0f;
	}
}

void UPlayerInput::ProcessKeyEvent(const FQueuedKeyEvent& KeyEvent, const TArray<UInputComponent*>& InputComponentStack,
                                   bool bGamePaused) const
{
	TArray<FName> ActionNames;
	// The names are gathered first, so a handler that changes the mappings does not disturb this
	// walk.
	for (const FInputActionKeyMapping& Mapping : UInputSettings::GetInputSettings()->GetActionMappings())
	{
		if (Mapping.Key == KeyEvent.Key)
		{
			ActionNames.AddUnique(Mapping.ActionName);
		}
	}
	for (const FName& ActionName : ActionNames)
	{
		for (int32 Index = InputComponentStack.Num() - 1; Index >= 0; --Index)
		{
			UInputComponent* Component = InputComponentStack[Index];
			if (!IsValid(Component))
			{
				continue;
			}
			// Asked before the dispatch, so a handler that changes the bindings cannot alter the
			// answer.
			const bool bConsumed = Component->ConsumesAction(ActionName, KeyEvent.Event, bGamePaused);
			Component->DispatchAction(ActionName, KeyEvent.Event, bGamePaused);
			if (bConsumed)
			{
				break;
			}
		}
	}
}

void UPlayerInput::ProcessAxes(const TArray<UInputComponent*>& InputComponentStack, bool bGamePaused) const
{
	TArray<FName> ConsumedAxes;
	for (int32 Index = InputComponentStack.Num() - 1; Index >= 0; --Index)
	{
		UInputComponent* Component = InputComponentStack[Index];
		if (!IsValid(Component))
		{
			continue;
		}
		for (const FName& AxisName : Component->GetBoundAxisNames())
		{
			// Components below a consumer still get the call, with 0, so their handlers see the
			// axis at rest.
			const float Value = ConsumedAxes.Contains(AxisName) ? 0.0f : GetAxisValueFromKeys(AxisName);
			const bool bConsumes = Component->ConsumesAxis(AxisName, bGamePaused);
			Component->DispatchAxis(AxisName, Value, bGamePaused);
			if (bConsumes)
			{
				ConsumedAxes.AddUnique(AxisName);
			}
		}
	}
}

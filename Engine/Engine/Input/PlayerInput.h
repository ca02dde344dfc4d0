#pragma once

#include "Components/InputComponent.h"
#include "CoreUObject.h"
#include "Input/InputCoreTypes.h"

// The player's keys: what is held, the events that arrived since the last frame, and, through the project's
// mappings, the actions and axes they raise on the bound input components.
class UPlayerInput : public UObject
{
	DECLARE_CLASS_BODY(UPlayerInput, UObject)

public:
	UPlayerInput();
	explicit UPlayerInput(const FObjectInitializer& Initializer);

	// Queues a press or release for the next frame. Pressing a held key or releasing a free one changes nothing;
	// an unknown key or another kind of event is refused.
	bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f);
	// A relative axis (the mouse) adds the movement to the next frame only; any other axis holds the value until it
	// is set again.
	bool InputAxis(const FKey& Key, float Delta);
	bool IsPressed(const FKey& Key) const;
	float GetKeyValue(const FKey& Key) const;
	// The sum of the axis's mapped key values, each times its scale.
	float GetAxisValueFromKeys(FName AxisName) const;
	// Every held key is released (delivered with the next frame) and every held axis returns to 0.
	void FlushPressedKeys();

	// Delivers the queued events in arrival order to the action bindings, then every bound axis its value. The
	// stack's last component is served first; a binding that consumes its input keeps it from those below.
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, bool bGamePaused);

private:
	struct FKeyState
	{
		bool bDown = false;
		float Value = 0.0f;
		float FrameDelta = 0.0f;
	};
	struct FQueuedKeyEvent
	{
		FKey Key;
		EInputEvent Event = IE_Pressed;
	};

	void ProcessKeyEvent(const FQueuedKeyEvent& KeyEvent, const TArray<UInputComponent*>& InputComponentStack,
	                     bool bGamePaused) const;
	void ProcessAxes(const TArray<UInputComponent*>& InputComponentStack, bool bGamePaused) const;

	TMap<FKey, FKeyState> KeyStates;
	TArray<FQueuedKeyEvent> QueuedEvents;
};

#pragma once

#include "CoreUObject.h"
#include "Input/InputCoreTypes.h"

class APlayerController;

// The player's keyboard, mouse and gamepad in a headless run: tests and the autopilot press keys and move axes
// through it. Keys pass the player's focused widgets first, then reach the game through the engine's viewport
// client when it shows the player's world, else the player controller directly; either way they take effect at the
// controller's next tick.
class FInputDevice
{
public:
	explicit FInputDevice(APlayerController* InPlayer) : Player(InPlayer) {}

	bool PressKey(const FKey& Key);
	bool ReleaseKey(const FKey& Key);
	// Pressed and released within one frame: both events arrive with the next tick.
	bool TapKey(const FKey& Key);
	// A mouse axis moves by Value for one frame; a stick holds Value until set again.
	bool SetAxis(const FKey& Key, float Value);

	// The first key the project maps to the action, pressed or released as a player would; false for an action
	// without a key.
	bool PressAction(FName ActionName);
	bool ReleaseAction(FName ActionName);
	bool TapAction(FName ActionName);
	// Moves the first axis key mapped to the axis so that the axis reads Value; false without such a key.
	bool SetAxisValue(FName AxisName, float Value);

private:
	bool SendKey(const FKey& Key, EInputEvent Event) const;
	FKey FindActionKey(FName ActionName) const;

	TWeakObjectPtr<APlayerController> Player;
};

/*
 * Plays a scripted player's input: named actions and axes are first turned into keys through the
 * project's mappings, then key events go through SendKey and axis values through SetAxis. Both
 * return false once the player is gone, because the device holds it weakly.
 */
#include "Input/InputDevice.h"

#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Input/InputSettings.h"

namespace
{
// The viewport client that shows this player's world, when the engine runs one.
UGameViewportClient* ViewportClientFor(const APlayerController* Controller)
{
	UGameViewportClient* Client = GEngine ? GEngine->GameViewport.Get() : nullptr;
	// A client showing another world is passed over, since its input would not reach this player.
	return Client && Client->GetWorld() == Controller->GetWorld() ? Client : nullptr;
}
} // namespace

bool FInputDevice::PressKey(const FKey& Key)
{
	return SendKey(Key, IE_Pressed);
}

bool FInputDevice::ReleaseKey(const FKey& Key)
{
	return SendKey(Key, IE_Released);
}

bool FInputDevice::TapKey(const FKey& Key)
{
	// A refused press ends the tap, so no stray release follows.
	return PressKey(Key) && ReleaseKey(Key);
}

bool FInputDevice::SetAxis(const FKey& Key, float Value)
{
	APlayerController* Controller = Player.Get();
	if (!Controller)
	{
		return false;
	}
	// Axes, unlike keys, are not offered to the widgets first.
	if (UGameViewportClient* Client = ViewportClientFor(Controller))
	{
		return Client->InputAxis(Client->Viewport, 0, Key, Value, 0.0f);
	}
	return Controller->InputAxis(Key, Value, 0.0f, 1, false);
}

bool FInputDevice::PressAction(FName ActionName)
{
	return PressKey(FindActionKey(ActionName));
}

bool FInputDevice::ReleaseAction(FName ActionName)
{
	return ReleaseKey(FindActionKey(ActionName));
}

bool FInputDevice::TapAction(FName ActionName)
{
	return TapKey(FindActionKey(ActionName));
}

bool FInputDevice::SetAxisValue(FName AxisName, float Value)
{
	TArray<FInputAxisKeyMapping> Mappings;
	UInputSettings::GetInputSettings()->GetAxisMappingByName(AxisName, Mappings);
	const FInputAxisKeyMapping* Mapping = Mappings.FindByPredicate(
	    [](const FInputAxisKeyMapping& Candidate) { return Candidate.Key.IsAxis1D() && Candidate.Scale != 0.0f; });
	// Dividing by the scale undoes the multiplication done on reading: with a scale of -2, asking
	// for 1 sets the key to -0.5, which reads as 1. The filter above keeps zero out of the
	// division.
	return Mapping && SetAxis(Mapping->Key, Value / Mapping->Scale);
}

bool FInputDevice::SendKey(const FKey& Key, EInputEvent Event) const
{
	APlayerController* Controller = Player.Get();
	if (!Controller)
	{
		return false;
	}
	// The focused widgets hear a key before the game does.
	if (Controller->InputKeyToWidgets(Key, Event))
	{
		return true;
	}
	if (UGameViewportClient* Client = ViewportClientFor(Controller))
	{
		return Client->InputKey(Client->Viewport, 0, Key, Event);
	}
	// Standing in for the viewport, the controller keeps the keys from the game while the interface alone has input.
	return Controller->GetInputMode().Mode != EInputMode::UIOnly && Controller->InputKey(Key, Event, 1.0f, false);
}

FKey FInputDevice::FindActionKey(FName ActionName) const
{
	TArray<FInputActionKeyMapping> Mappings;
	UInputSettings::GetInputSettings()->GetActionMappingByName(ActionName, Mappings);
	// The first mapping wins, in the order they were added.
	return Mappings.IsEmpty() ? EKeys::Invalid : Mappings[0].Key;
}

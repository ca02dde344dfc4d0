#pragma once

#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Input/InputCoreTypes.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

struct FInputActionBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;
	// The event does not reach input components lower in the player's stack.
	bool bConsumeInput = true;
	// Runs while the game is paused too.
	bool bExecuteWhenPaused = false;
};

struct FInputAxisBinding
{
	FName AxisName;
	FInputAxisHandlerSignature AxisDelegate;
	float AxisValue = 0.0f;
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

// Named action and axis bindings of a pawn or controller; the player's input is delivered through them by name.
class UInputComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UInputComponent, UActorComponent)

public:
	UInputComponent();
	explicit UInputComponent(const FObjectInitializer& Initializer);

	template <typename ObjectType, typename MethodClass>
	FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, ObjectType* Object,
	                                void (MethodClass::*Method)())
	{
		FInputActionBinding& Binding = ActionBindings.Add_GetRef(FInputActionBinding{ActionName, KeyEvent, {}});
		Binding.ActionDelegate.BindUObject(Object, Method);
		return Binding;
	}
	template <typename ObjectType, typename MethodClass>
	FInputAxisBinding& BindAxis(FName AxisName, ObjectType* Object, void (MethodClass::*Method)(float))
	{
		FInputAxisBinding& Binding = AxisBindings.Add_GetRef(FInputAxisBinding{AxisName, {}, 0.0f});
		Binding.AxisDelegate.BindUObject(Object, Method);
		return Binding;
	}

	// Runs every live binding of the action for that event, in binding order; the number of bindings run. While the
	// game is paused only the bindings that execute when paused run.
	int32 DispatchAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused = false) const;
	// Hands the axis value to every live binding of the axis, with the same rule for a paused game.
	void DispatchAxis(FName AxisName, float Value, bool bGamePaused = false);
	// Whether a binding that would run keeps the event or axis from the components below this one.
	bool ConsumesAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused) const;
	bool ConsumesAxis(FName AxisName, bool bGamePaused) const;
	// Each bound axis once, in binding order.
	TArray<FName> GetBoundAxisNames() const;
	float GetAxisValue(FName AxisName) const;
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	void ClearActionBindings() { ActionBindings.Empty(); }
	void ClearAxisBindings() { AxisBindings.Empty(); }

private:
	TArray<FInputActionBinding> ActionBindings;
	TArray<FInputAxisBinding> AxisBindings;
};

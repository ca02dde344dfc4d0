/*
 * Finds bindings by name and runs their handlers for actions and axes. Dispatching and the
 * Consumes queries share the pause rule in RunsNow, so what is reported as consumed matches what
 * would run. Handlers are called from copies, so they may change the binding lists.
 */
#include "Components/InputComponent.h"

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine")

UInputComponent::UInputComponent() : UInputComponent(*FObjectInitializer::GetCurrent()) {}

UInputComponent::UInputComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

namespace
{
// While paused, a binding runs just when it asked to; unpaused, the flag does not matter.
template <typename BindingType> bool RunsNow(const BindingType& Binding, bool bGamePaused)
{
	return !bGamePaused || Binding.bExecuteWhenPaused;
}
} // namespace

int32 UInputComponent::DispatchAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused) const
{
	// A handler may bind more actions; only the bindings present when the key arrived run.
	const TArray<FInputActionBinding> Bindings = ActionBindings;
	int32 Handled = 0;
	for (const FInputActionBinding& Binding : Bindings)
	{
		// The execute call stands last, so it runs only for a full match, and an unbound delegate
		// is not counted.
		if (Binding.ActionName == ActionName && Binding.KeyEvent == KeyEvent && RunsNow(Binding, bGamePaused) &&
		    Binding.ActionDelegate.ExecuteIfBound())
		{
			++Handled;
		}
	}
	return Handled;
}

void UInputComponent::DispatchAxis(FName AxisName, float Value, bool bGamePaused)
{
	// A handler may bind or clear axes, which moves the bindings; only those present when the value arrived run.
	TArray<FInputAxisHandlerSignature> Handlers;
	for (FInputAxisBinding& Binding : AxisBindings)
	{
		if (Binding.AxisName == AxisName && RunsNow(Binding, bGamePaused))
		{
			// Values are stored before the first handler runs, so a handler that calls
			// GetAxisValue sees the new one. A binding held back by the pause keeps its old value.
			Binding.AxisValue = Value;
			Handlers.Add(Binding.AxisDelegate);
		}
	}
	for (const FInputAxisHandlerSignature& Handler : Handlers)
	{
		Handler.ExecuteIfBound(Value);
	}
}

// With several bindings of one axis the first answers; an unbound axis gives 0.
float UInputComponent::GetAxisValue(FName AxisName) const
{
	const FInputAxisBinding* Binding = AxisBindings.FindByPredicate([AxisName](const FInputAxisBinding& Candidate)
	                                                                { return Candidate.AxisName == AxisName; });
	return Binding ? Binding->AxisValue : 0.0f;
}

bool UInputComponent::ConsumesAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused) const
{
	return ActionBindings.ContainsByPredicate(
	    [&](const FInputActionBinding& Binding)
	    {
		    // A binding whose delegate is unbound consumes nothing, just as it would run nothing.
		    return Binding.ActionName == ActionName && Binding.KeyEvent == KeyEvent && Binding.bConsumeInput &&
		           RunsNow(Binding, bGamePaused) && Binding.ActionDelegate.IsBound();
	    });
}

bool UInputComponent::ConsumesAxis(FName AxisName, bool bGamePaused) const
{
	return AxisBindings.ContainsByPredicate(
	    [&](const FInputAxisBinding& Binding)
	    {
		    return Binding.AxisName == AxisName && Binding.bConsumeInput && RunsNow(Binding, bGamePaused) &&
		           Binding.AxisDelegate.IsBound();
	    });
}

TArray<FName> UInputComponent::GetBoundAxisNames() const
{
	TArray<FName> Names;
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		Names.AddUnique(Binding.AxisName);
	}
	return Names;
}

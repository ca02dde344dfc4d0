#pragma once

#include "HAL/IConsoleManager.h"

// Puts a console variable's value and its last setter back when the scope ends, so that a test that changes it
// leaves it as it found it, even when a failed assertion ends the test early.
class FScopedConsoleVariable
{
public:
	explicit FScopedConsoleVariable(IConsoleVariable* InVariable)
	    : Variable(InVariable), SavedValue(InVariable->GetString()),
	      SavedSetBy(static_cast<EConsoleVariableFlags>(InVariable->GetFlags() & ECVF_SetByMask))
	{
	}
	~FScopedConsoleVariable() { Variable->Set(*SavedValue, SavedSetBy); }
	FScopedConsoleVariable(const FScopedConsoleVariable&) = delete;
	FScopedConsoleVariable& operator=(const FScopedConsoleVariable&) = delete;

private:
	IConsoleVariable* Variable;
	FString SavedValue;
	EConsoleVariableFlags SavedSetBy;
};

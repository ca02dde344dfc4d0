/*
 * Connects the console interface to its one registry and supplies the typed setters and the
 * self-registering wrappers. Typed values are turned into text and sent through the virtual Set,
 * so each variable has a single place where values are checked and stored.
 */
#include "HAL/IConsoleManager.h"

#include "HAL/ConsoleManager.h"
#include "Misc/ValueText.h"

IConsoleManager& IConsoleManager::Get()
{
	// A static wrapper calls this from its constructor, so the manager is complete before the
	// wrapper is and is destroyed after it. The wrapper's destructor can therefore still
	// unregister.
	static FConsoleManager Manager;
	return Manager;
}

void IConsoleVariable::Set(int32 Value, EConsoleVariableFlags SetBy)
{
	// Going through text lets the types differ: setting 5 on a bool variable stores true.
	Set(*FString::FromInt(Value), SetBy);
}

void IConsoleVariable::Set(float Value, EConsoleVariableFlags SetBy)
{
	Set(*FValueText::FromFloat(Value), SetBy);
}

void IConsoleVariable::Set(bool Value, EConsoleVariableFlags SetBy)
{
	Set(*FValueText::FromBool(Value), SetBy);
}

template <typename T>
TAutoConsoleVariable<T>::TAutoConsoleVariable(const TCHAR* Name, const T& Default, const TCHAR* Help, uint32 Flags)
    : Variable(IConsoleManager::Get().RegisterConsoleVariable(Name, Default, Help, Flags))
{
}

template <typename T> TAutoConsoleVariable<T>::~TAutoConsoleVariable()
{
	IConsoleManager::Get().UnregisterConsoleObject(Variable);
}

template <typename T> T TAutoConsoleVariable<T>::GetValueOnGameThread() const
{
	// Each instantiation compiles only the getter whose return type matches T.
	if constexpr (std::is_same_v<T, int32>)
	{
		return Variable->GetInt();
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return Variable->GetFloat();
	}
	else if constexpr (std::is_same_v<T, bool>)
	{
		return Variable->GetBool();
	}
	else
	{
		return Variable->GetString();
	}
}

template class TAutoConsoleVariable<int32>;
template class TAutoConsoleVariable<float>;
template class TAutoConsoleVariable<bool>;
template class TAutoConsoleVariable<FString>;

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgs& Function,
                                         uint32 Flags)
    : Command(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Function, Flags))
{
}

FAutoConsoleCommand::~FAutoConsoleCommand()
{
	IConsoleManager::Get().UnregisterConsoleObject(Command);
}

#pragma once

#include "Containers/Array.h"
#include "Containers/String.h"
#include "Templates/SharedPointer.h"

#include <type_traits>

enum EConsoleVariableFlags : uint32
{
	ECVF_Default = 0,
	// Meant for testing; nothing in a shipped game should depend on it.
	ECVF_Cheat = 1 << 0,
	// The console may read it but not change it; code and configuration still can.
	ECVF_ReadOnly = 1 << 2,

	// Who set the current value, kept in the flags as the last setter.
	ECVF_SetByConstructor = 0,
	ECVF_SetByConfig = 1 << 8,
	ECVF_SetByCommandline = 1 << 9,
	ECVF_SetByCode = 1 << 10,
	ECVF_SetByConsole = 1 << 11,
	ECVF_SetByMask = ECVF_SetByConfig | ECVF_SetByCommandline | ECVF_SetByCode | ECVF_SetByConsole,
};

class IConsoleVariable;
class IConsoleCommand;

using FConsoleCommandWithArgs = TFunction<void(const TArray<FString>& Args)>;

class IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;

	virtual const TCHAR* GetHelp() const = 0;
	virtual EConsoleVariableFlags GetFlags() const = 0;
	bool TestFlags(EConsoleVariableFlags Flags) const { return (GetFlags() & Flags) != 0; }

	virtual IConsoleVariable* AsVariable() { return nullptr; }
	virtual IConsoleCommand* AsCommand() { return nullptr; }
};

class IConsoleVariable : public IConsoleObject
{
public:
	// Text that does not read as the variable's type leaves the value unchanged.
	virtual void Set(const TCHAR* Value, EConsoleVariableFlags SetBy = ECVF_SetByCode) = 0;
	void Set(int32 Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	void Set(float Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	void Set(bool Value, EConsoleVariableFlags SetBy = ECVF_SetByCode);

	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	virtual bool GetBool() const = 0;
	virtual FString GetString() const = 0;

	IConsoleVariable* AsVariable() override { return this; }
};

class IConsoleCommand : public IConsoleObject
{
public:
	virtual void Execute(const TArray<FString>& Args) = 0;

	IConsoleCommand* AsCommand() override { return this; }
};

// The registry of console variables and commands. Names are case-insensitive.
class IConsoleManager
{
public:
	// A function-local instance, so that registrations from static initialisers find it ready.
	static IConsoleManager& Get();

	virtual ~IConsoleManager() = default;

	// A name registered twice keeps both objects; lookups find the latest until it is unregistered.
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 Default, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float Default, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool Default, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& Default, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                                const FConsoleCommandWithArgs& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	// Destroys the object; pointers to it are dangling afterwards.
	virtual void UnregisterConsoleObject(IConsoleObject* Object) = 0;

	virtual IConsoleObject* FindConsoleObject(const TCHAR* Name) const = 0;
	virtual IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const = 0;
	// Visits the matching objects in case-insensitive name order.
	virtual void ForEachConsoleObjectThatStartsWith(const TFunction<void(const TCHAR* Name, IConsoleObject*)>& Visitor,
	                                                const TCHAR* Prefix = TEXT("")) const = 0;

	// "Name Value" (or "Name=Value") sets a variable; "Name Arg Arg ..." runs a command with its arguments, which
	// may be quoted. Returns false when the input names nothing registered or the variable refuses the console.
	virtual bool ProcessUserConsoleInput(const TCHAR* Input) = 0;
};

// A console variable owned by a global or member: registered on construction, unregistered on destruction.
template <typename T> class TAutoConsoleVariable
{
	static_assert(std::is_same_v<T, int32> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
	                  std::is_same_v<T, FString>,
	              "Console variables hold int32, float, bool or FString");

public:
	TAutoConsoleVariable(const TCHAR* Name, const T& Default, const TCHAR* Help, uint32 Flags = ECVF_Default);
	~TAutoConsoleVariable();
	TAutoConsoleVariable(const TAutoConsoleVariable&) = delete;
	TAutoConsoleVariable& operator=(const TAutoConsoleVariable&) = delete;

	// Reads the variable itself, so a value set from the console is seen by the next read.
	T GetValueOnGameThread() const;
	T GetValueOnAnyThread() const { return GetValueOnGameThread(); }

	IConsoleVariable* AsVariable() const { return Variable; }
	IConsoleVariable* operator->() const { return Variable; }

private:
	IConsoleVariable* Variable;
};

// Defined for the four value types in IConsoleManager.cpp.
extern template class TAutoConsoleVariable<int32>;
extern template class TAutoConsoleVariable<float>;
extern template class TAutoConsoleVariable<bool>;
extern template class TAutoConsoleVariable<FString>;

// A console command owned by a global or member: registered on construction, unregistered on destruction.
class FAutoConsoleCommand
{
public:
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgs& Function,
	                    uint32 Flags = ECVF_Default);
	~FAutoConsoleCommand();
	FAutoConsoleCommand(const FAutoConsoleCommand&) = delete;
	FAutoConsoleCommand& operator=(const FAutoConsoleCommand&) = delete;

	IConsoleCommand* AsCommand() const { return Command; }

private:
	IConsoleCommand* Command;
};

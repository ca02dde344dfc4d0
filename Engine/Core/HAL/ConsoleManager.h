/*
 * Declares the concrete registry, which keeps variables and commands together in a single array of
 * named, owned objects. Registration appends to that array, and lookups, prefix visits and console
 * input all read from it.
 */
#pragma once

#include "HAL/IConsoleManager.h"

// The registry behind IConsoleManager::Get(). It owns every registered object.
class FConsoleManager final : public IConsoleManager
{
public:
	FConsoleManager();
	~FConsoleManager() override;

	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 Default, const TCHAR* Help,
	                                          uint32 Flags) override;
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float Default, const TCHAR* Help,
	                                          uint32 Flags) override;
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool Default, const TCHAR* Help,
	                                          uint32 Flags) override;
	// Pass a real FString for the default: a bare string literal would select the bool overload,
	// because the language prefers pointer-to-bool over a user-defined conversion.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& Default, const TCHAR* Help,
	                                          uint32 Flags) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                        const FConsoleCommandWithArgs& Command, uint32 Flags) override;
	void UnregisterConsoleObject(IConsoleObject* Object) override;

	IConsoleObject* FindConsoleObject(const TCHAR* Name) const override;
	IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const override;
	// Being const protects only the registry's own code; the visitor receives mutable objects.
	void ForEachConsoleObjectThatStartsWith(const TFunction<void(const TCHAR* Name, IConsoleObject*)>& Visitor,
	                                        const TCHAR* Prefix) const override;

	bool ProcessUserConsoleInput(const TCHAR* Input) override;

private:
	struct FEntry
	{
		FString Name;
		TUniquePtr<IConsoleObject> Object;
	};

	// Returns the pointer in its concrete type, so the register functions need no cast after the
	// object is stored through its base.
	template <typename ObjectType> ObjectType* Add(const TCHAR* Name, TUniquePtr<ObjectType> Object);

	// In registration order; a lookup takes the latest entry of a name.
	TArray<FEntry> Entries;
};

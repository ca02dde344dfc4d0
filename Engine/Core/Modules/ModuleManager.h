/*
 * Lets modules register themselves from static objects and be created later by name.
 * IMPLEMENT_MODULE defines a registrant whose constructor passes a factory to the one manager; the
 * module itself is not built until LoadModule or StartupModules calls that factory. The primary
 * game form also sets the project name.
 */
#pragma once

#include "Containers/Map.h"
#include "Misc/App.h"
#include "Modules/ModuleInterface.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

// Modules linked into the program register a factory before the engine starts; the engine creates and starts them.
class FModuleManager
{
public:
	using FModuleFactory = TFunction<TUniquePtr<IModuleInterface>()>;

	// Built on first use, so registrants in other source files can reach it in any initialisation
	// order.
	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(FName ModuleName, FModuleFactory Factory, bool bIsPrimaryGameModule);
	// Null for an unregistered name; a module already loaded is returned without being started
	// again.
	IModuleInterface* LoadModule(FName ModuleName);
	// Null both for an unknown name and for a module registered but not loaded.
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	// Creates and starts every registered module, in registration order.
	void StartupModules();
	// Stops the modules that allow it, in reverse start order.
	void ShutdownModules();
	TArray<FName> GetRegisteredModuleNames() const;
	FName GetPrimaryGameModuleName() const { return PrimaryGameModule; }

private:
	struct FModuleEntry
	{
		FModuleFactory Factory;
		// Null until the module is loaded, and again after its shutdown.
		TSharedPtr<IModuleInterface> Module;
	};

	TMap<FName, FModuleEntry> Modules;
	TArray<FName> StartOrder;
	// The last registration flagged as primary wins.
	FName PrimaryGameModule;
};

struct FStaticallyLinkedModuleRegistrant
{
	FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName, FModuleManager::FModuleFactory Factory,
	                                  bool bIsPrimaryGameModule)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(ModuleName), std::move(Factory),
		                                                     bIsPrimaryGameModule);
	}
};

struct FProjectNameRegistrant
{
	explicit FProjectNameRegistrant(const TCHAR* ProjectName) { FApp::SetProjectName(ProjectName); }
};

// ModuleName is a bare identifier, because it is both turned into the registered string and pasted
// into the variable's name.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
	static const FStaticallyLinkedModuleRegistrant ModuleRegistrant##ModuleName(                                       \
	    TEXT(#ModuleName), [] { return TUniquePtr<IModuleInterface>(new ModuleImplClass()); }, false);

// GameName, unlike ModuleName, is given as a string literal.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
	static const FStaticallyLinkedModuleRegistrant ModuleRegistrant##ModuleName(                                       \
	    TEXT(#ModuleName), [] { return TUniquePtr<IModuleInterface>(new ModuleImplClass()); }, true);                  \
	static const FProjectNameRegistrant ProjectNameRegistrant##ModuleName(TEXT(GameName));

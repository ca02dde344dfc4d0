/*
 * Keeps one table of module factories and turns an entry into a running module on its first load.
 * LoadModule creates, starts and records it in StartOrder, which ShutdownModules walks backwards.
 * GetModule only looks up and never creates.
 */
#include "Modules/ModuleManager.h"

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, FModuleFactory Factory, bool bIsPrimaryGameModule)
{
	Modules.Add(ModuleName, FModuleEntry{std::move(Factory), nullptr});
	if (bIsPrimaryGameModule)
	{
		PrimaryGameModule = ModuleName;
	}
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	FModuleEntry* Entry = Modules.Find(ModuleName);
	if (!Entry)
	{
		return nullptr;
	}
	if (!Entry->Module)
	{
		// Stored before StartupModule runs, so a nested load of the same name gets this instance,
		// not a second one.
		Entry->Module = TSharedPtr<IModuleInterface>(Entry->Factory().release());
		Entry->Module->StartupModule();
		// Recorded after start-up: if A loads B while starting, the order is B, A, and A stops
		// first.
		StartOrder.Add(ModuleName);
	}
	return Entry->Module.get();
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const FModuleEntry* Entry = Modules.Find(ModuleName);
	return Entry ? Entry->Module.get() : nullptr;
}

void FModuleManager::StartupModules()
{
	for (const FName& ModuleName : GetRegisteredModuleNames())
	{
		LoadModule(ModuleName);
	}
}

void FModuleManager::ShutdownModules()
{
	for (int32 Index = StartOrder.Num() - 1; Index >= 0; --Index)
	{
		FModuleEntry* Entry = Modules.Find(StartOrder[Index]);
		if (Entry->Module->SupportsAutomaticShutdown())
		{
			Entry->Module->ShutdownModule();
			Entry->Module.reset();
		}
	}
	StartOrder.Empty();
}

TArray<FName> FModuleManager::GetRegisteredModuleNames() const
{
	TArray<FName> Names;
	Modules.GetKeys(Names);
	return Names;
}

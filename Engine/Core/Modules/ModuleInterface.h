#pragma once

// What a module does when the engine starts and stops it.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual bool IsGameModule() const { return false; }
	virtual bool SupportsAutomaticShutdown() const { return true; }
	virtual bool SupportsDynamicReloading() const { return true; }
};

// A game module without a module class of its own: start-up and shutdown do nothing.
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};

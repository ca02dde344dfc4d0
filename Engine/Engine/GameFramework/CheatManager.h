#pragma once

#include "CoreUObject.h"

class APlayerController;

// The player's developer commands. The player controller makes one of its CheatClass, with itself as the outer,
// when cheats are allowed; subclasses add the commands.
class UCheatManager : public UObject
{
	DECLARE_CLASS_BODY(UCheatManager, UObject)

public:
	UCheatManager();
	explicit UCheatManager(const FObjectInitializer& Initializer);

	// Called once the controller has made this cheat manager.
	virtual void InitCheatManager() {}
	APlayerController* GetOuterAPlayerController() const;
};

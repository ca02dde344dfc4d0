#pragma once

#include "CoreUObject.h"
#include "Input/InputCoreTypes.h"

class FConfigFile;

// A key that raises a named action when pressed and released.
struct FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;

	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key;
	}
};

// A key that feeds a named axis, its value multiplied by Scale.
struct FInputAxisKeyMapping
{
	FName AxisName;
	FKey Key;
	float Scale = 1.0f;

	bool operator==(const FInputAxisKeyMapping& Other) const
	{
		return AxisName == Other.AxisName && Key == Other.Key && Scale == Other.Scale;
	}
};

// The project's action and axis mappings, read from the input configuration (Config/DefaultInput.ini).
class UInputSettings : public UObject
{
	DECLARE_CLASS_BODY(UInputSettings, UObject)

public:
	static UInputSettings* GetInputSettings();

	// Replaces the mappings with those of the file. An entry that is not a mapping of a named action or axis to a
	// known key is skipped, and the result is false.
	bool LoadConfig(const FConfigFile& ConfigFile);

	const TArray<FInputActionKeyMapping>& GetActionMappings() const { return ActionMappings; }
	const TArray<FInputAxisKeyMapping>& GetAxisMappings() const { return AxisMappings; }
	void GetActionMappingByName(FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const;
	void GetAxisMappingByName(FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const;
	// A mapping already present is not added twice.
	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);
	void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping);
	void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping);

	static const TCHAR* const ConfigSection;

private:
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
};

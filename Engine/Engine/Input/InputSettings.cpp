/*
 * Keeps the project's mappings from names to keys, loaded from configuration text and open to
 * change at run time. Each entry goes through a parser for its kind, and both parsers share the
 * check of name and key; entries that pass join the arrays that the input device and the player's
 * input read. All of them share the one object from GetInputSettings.
 */
#include "Input/InputSettings.h"

#include "Misc/ConfigFile.h"
#include "Misc/ConfigStructValue.h"
#include "Misc/ValueText.h"

IMPLEMENT_CLASS(UInputSettings, "/Script/Engine")

const TCHAR* const UInputSettings::ConfigSection = TEXT("/Script/Engine.InputSettings");

namespace
{
// The named field and a known key, or nothing.
bool ParseMappingFields(const FString& Entry, const TCHAR* NameField, TMap<FString, FString>& OutFields, FName& OutName,
                        FKey& OutKey)
{
	if (!FConfigStructValue::Parse(Entry, OutFields))
	{
		return false;
	}
	// These point into OutFields, so they hold only while the map is unchanged.
	const FString* Name = OutFields.Find(NameField);
	const FString* Key = OutFields.Find(TEXT("Key"));
	if (!Name || Name->IsEmpty() || !Key)
	{
		return false;
	}
	OutName = FName(**Name);
	OutKey = FKey(FName(**Key));
	// OutName and OutKey are already written when the key proves unknown, so the caller must go by
	// the result.
	return OutKey.IsValid();
}

bool ParseActionMapping(const FString& Entry, FInputActionKeyMapping& OutMapping)
{
	TMap<FString, FString> Fields;
	return ParseMappingFields(Entry, TEXT("ActionName"), Fields, OutMapping.ActionName, OutMapping.Key);
}

bool ParseAxisMapping(const FString& Entry, FInputAxisKeyMapping& OutMapping)
{
	TMap<FString, FString> Fields;
	if (!ParseMappingFields(Entry, TEXT("AxisName"), Fields, OutMapping.AxisName, OutMapping.Key))
	{
		return false;
	}
	const FString* Scale = Fields.Find(TEXT("Scale"));
	// Scale may be left out and then counts as 1; present but unreadable, it fails the whole
	// entry.
	OutMapping.Scale = 1.0f;
	return !Scale || FValueText::TryParseFloat(*Scale, OutMapping.Scale);
}
// Adds each entry of the key that parses, once; false when any entry did not.
template <typename MappingType>
bool LoadMappings(const FConfigFile& ConfigFile, const TCHAR* Key, bool (*Parse)(const FString&, MappingType&),
                  TArray<MappingType>& OutMappings)
{
	TArray<FString> Entries;
	ConfigFile.GetArray(UInputSettings::ConfigSection, Key, Entries);
	bool bAllUnderstood = true;
	for (const FString& Entry : Entries)
	{
		MappingType Mapping;
		const bool bUnderstood = Parse(Entry, Mapping);
		if (bUnderstood)
		{
			// Entries equal in every field collapse into one, but the same key with another scale
			// stays as a second mapping.
			OutMappings.AddUnique(Mapping);
		}
		bAllUnderstood &= bUnderstood;
	}
	return bAllUnderstood;
}
} // namespace

UInputSettings* UInputSettings::GetInputSettings()
{
	// The weak pointer does not keep the object alive; once it is gone, the next call makes a new
	// one with empty mappings.
	static TWeakObjectPtr<UInputSettings> Instance;
	if (!Instance.IsValid())
	{
		Instance = NewObject<UInputSettings>(GetTransientPackage(), StaticClass());
	}
	return Instance.Get();
}

bool UInputSettings::LoadConfig(const FConfigFile& ConfigFile)
{
	ActionMappings.Empty();
	AxisMappings.Empty();
	// Both lists load before the results are joined, so a bad action entry does not stop the axes
	// from loading.
	const bool bActionsUnderstood =
	    LoadMappings(ConfigFile, TEXT("ActionMappings"), &ParseActionMapping, ActionMappings);
	const bool bAxesUnderstood = LoadMappings(ConfigFile, TEXT("AxisMappings"), &ParseAxisMapping, AxisMappings);
	return bActionsUnderstood && bAxesUnderstood;
}

void UInputSettings::GetActionMappingByName(FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const
{
	OutMappings = ActionMappings.FilterByPredicate([InActionName](const FInputActionKeyMapping& Mapping)
	                                               { return Mapping.ActionName == InActionName; });
}

void UInputSettings::GetAxisMappingByName(FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const
{
	OutMappings = AxisMappings.FilterByPredicate([InAxisName](const FInputAxisKeyMapping& Mapping)
	                                             { return Mapping.AxisName == InAxisName; });
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	ActionMappings.AddUnique(KeyMapping);
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	AxisMappings.AddUnique(KeyMapping);
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	ActionMappings.Remove(KeyMapping);
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	// The scale must match too, or the mapping stays.
	AxisMappings.Remove(KeyMapping);
}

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
	const FString* Name = OutFields.Find(NameField);
	const FString* Key = OutFields.Find(TEXT("Key"));
	if (!Name || Name->IsEmpty() || !Key)
	{
		return false;
	}
	OutName = FName(**Name);
	OutKey = FKey(FName(**Key));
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
	OutMapping.Scale = 1.0f;
	return !Scale || FValueText::TryParseFloat(*Scale, OutMapping.Scale);
}
} // namespace

UInputSettings* UInputSettings::GetInputSettings()
{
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
	bool bAllUnderstood = true;
	TArray<FString> Entries;
	ConfigFile.GetArray(ConfigSection, TEXT("ActionMappings"), Entries);
	for (const FString& Entry : Entries)
	{
		FInputActionKeyMapping Mapping;
		const bool bUnderstood = ParseActionMapping(Entry, Mapping);
		if (bUnderstood)
		{
			AddActionMapping(Mapping);
		}
		bAllUnderstood &= bUnderstood;
	}
	Entries.Empty();
	ConfigFile.GetArray(ConfigSection, TEXT("AxisMappings"), Entries);
	for (const FString& Entry : Entries)
	{
		FInputAxisKeyMapping Mapping;
		const bool bUnderstood = ParseAxisMapping(Entry, Mapping);
		if (bUnderstood)
		{
			AddAxisMapping(Mapping);
		}
		bAllUnderstood &= bUnderstood;
	}
	return bAllUnderstood;
}

void UInputSettings::GetActionMappingByName(FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const
{
	OutMappings.Empty();
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if (Mapping.ActionName == InActionName)
		{
			OutMappings.Add(Mapping);
		}
	}
}

void UInputSettings::GetAxisMappingByName(FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const
{
	OutMappings.Empty();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName == InAxisName)
		{
			OutMappings.Add(Mapping);
		}
	}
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
	AxisMappings.Remove(KeyMapping);
}

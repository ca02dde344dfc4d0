/*
 * Turns the settings record into config text and back, and tells whether two records differ, by
 * walking the field lists the groups give through VisitFields. Formatting and parsing recurse: the
 * record is handled as a group, its fields as groups in turn, down to the overloads for single
 * values. Parsing overwrites a default record, so partial text still gives a whole one.
 */
#include "Framework/KRAGSettings.h"

#include "KRAGame.h"
#include "Misc/ConfigStructValue.h"
#include "Misc/ValueText.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_ENUM(EScalabilityLevel, KRAGAME_PACKAGE, TEXT("Low"), TEXT("Medium"), TEXT("High"), TEXT("Epic"),
               TEXT("Cinematic"), TEXT("Custom"))
IMPLEMENT_ENUM(EScalabilityOpt, KRAGAME_PACKAGE, TEXT("Overall"), TEXT("AntiAliasing"), TEXT("PostProcessing"),
               TEXT("Shadows"), TEXT("Effects"), TEXT("Shading"), TEXT("Destruction"))
IMPLEMENT_STRUCT(FKRAGAudioSettings, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FKRAGInputSettings, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FKRAGGameplaySettings, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FKRAGVideoSettings, KRAGAME_PACKAGE)
IMPLEMENT_STRUCT(FKRAGSettings, KRAGAME_PACKAGE)

namespace
{
// Serves both directions, so a written name reads back; pairs are used because Custom is 255 and
// cannot index a six-entry array.
const TPair<EScalabilityLevel, const TCHAR*> LevelNames[] = {
    {EScalabilityLevel::Low, TEXT("Low")},
    {EScalabilityLevel::Medium, TEXT("Medium")},
    {EScalabilityLevel::High, TEXT("High")},
    {EScalabilityLevel::Epic, TEXT("Epic")},
    {EScalabilityLevel::Cinematic, TEXT("Cinematic")},
    {EScalabilityLevel::Custom, TEXT("Custom")},
};

FString FormatValue(int32 Value)
{
	return FString::FromInt(Value);
}

FString FormatValue(float Value)
{
	return FValueText::FromFloat(Value);
}

FString FormatValue(bool bValue)
{
	return FValueText::FromBool(bValue);
}

FString FormatValue(EScalabilityLevel Level)
{
	for (const TPair<EScalabilityLevel, const TCHAR*>& Entry : LevelNames)
	{
		if (Entry.Key == Level)
		{
			return Entry.Value;
		}
	}
	// A level outside the table is written as its number, which the parser refuses: 7 becomes "7"
	// and reads back as the field's default.
	return FString::FromInt(static_cast<int32>(Level));
}

bool ParseValue(const FString& Text, float& OutValue)
{
	return FValueText::TryParseFloat(Text, OutValue);
}

bool ParseValue(const FString& Text, bool& bOutValue)
{
	return FValueText::TryParseBool(Text, bOutValue);
}

bool ParseValue(const FString& Text, int32& OutValue)
{
	return FValueText::TryParseInt32(Text, OutValue);
}

// By name only, so that a level read from a file is always one the enumeration holds.
bool ParseValue(const FString& Text, EScalabilityLevel& OutLevel)
{
	for (const TPair<EScalabilityLevel, const TCHAR*>& Entry : LevelNames)
	{
		if (Text.Equals(Entry.Value, ESearchCase::IgnoreCase))
		{
			OutLevel = Entry.Key;
			return true;
		}
	}
	return false;
}

// Exact matches go to the plain overloads above; a field type without one lands here and fails to
// compile unless it has VisitFields.
template <typename GroupType> FString FormatValue(const GroupType& Group)
{
	TArray<TPair<FString, FString>> Fields;
	GroupType::VisitFields(
	    [&Group, &Fields](const TCHAR* Name, auto Member) {
		    Fields.Add({FString(Name), FormatValue(Group.*Member)});
	    });
	return FConfigStructValue::Format(Fields);
}

template <typename GroupType> bool ParseValue(const FString& Text, GroupType& OutGroup)
{
	TMap<FString, FString> Fields;
	if (!FConfigStructValue::Parse(Text, Fields))
	{
		// Leaves OutGroup as it came, so a broken nested group keeps its defaults while its
		// siblings are still read.
		return false;
	}
	GroupType::VisitFields(
	    [&Fields, &OutGroup](const TCHAR* Name, auto Member)
	    {
		    if (const FString* const Value = Fields.Find(FString(Name)))
		    {
			    ParseValue(*Value, OutGroup.*Member);
		    }
	    });
	return true;
}

bool ValuesDiffer(float First, float Second)
{
	// Floats from 0.125 up lie about 1.5e-8 or more apart, so there any change counts; the
	// tolerance can only absorb changes in smaller values.
	return FMath::Abs(First - Second) > FKRAGSettings::ValueTolerance;
}

template <typename ValueType> bool ValuesDiffer(ValueType First, ValueType Second)
{
	return First != Second;
}

template <typename GroupType> bool GroupsDiffer(const GroupType& First, const GroupType& Second)
{
	bool bDiffer = false;
	GroupType::VisitFields([&](const TCHAR*, auto Member)
	                       { bDiffer = bDiffer || ValuesDiffer(First.*Member, Second.*Member); });
	return bDiffer;
}
} // namespace

FString FKRAGSettings::ToConfigText() const
{
	return FormatValue(*this);
}

FKRAGSettings FKRAGSettings::FromConfigText(const FString& Text)
{
	FKRAGSettings Settings;
	ParseValue(Text, Settings);
	return Settings;
}

bool FKRAGSettings::HasDifferentValues(const FKRAGSettings& Other) const
{
	// Compared group by group, since the groups have no != of their own; a new group has to be
	// added here as well as to VisitFields.
	return GroupsDiffer(Audio, Other.Audio) || GroupsDiffer(Input, Other.Input) ||
	       GroupsDiffer(Gameplay, Other.Gameplay) || GroupsDiffer(Video, Other.Video);
}

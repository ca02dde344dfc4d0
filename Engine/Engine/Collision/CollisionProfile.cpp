/*
 * Holds the collision channels and named profiles, starting from built-in tables and overlaying
 * what the configuration says. LoadConfig runs in a fixed order: reset, channel entries, rebuild
 * of the engine profiles and type mappings, new profiles, then profile edits. Each stage reads
 * state left by the one before it, mainly Channels, DefaultResponses and Profiles. The Parse
 * helpers turn configuration text into enum values and report failure, so that an entry is applied
 * whole or not at all. The query methods only read the resulting tables, and answer out-of-range
 * channels with a neutral value.
 */
#include "Collision/CollisionProfile.h"

#include "CoreUObject.h"
#include "Misc/ConfigFile.h"
#include "Misc/ConfigStructValue.h"

IMPLEMENT_CLASS(UCollisionProfile, "/Script/Engine")

const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAll_ProfileName(TEXT("OverlapAll"));
const FName UCollisionProfile::OverlapAllDynamic_ProfileName(TEXT("OverlapAllDynamic"));
const FName UCollisionProfile::IgnoreOnlyPawn_ProfileName(TEXT("IgnoreOnlyPawn"));
const FName UCollisionProfile::OverlapOnlyPawn_ProfileName(TEXT("OverlapOnlyPawn"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Spectator_ProfileName(TEXT("Spectator"));
const FName UCollisionProfile::CharacterMesh_ProfileName(TEXT("CharacterMesh"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Destructible_ProfileName(TEXT("Destructible"));
const FName UCollisionProfile::InvisibleWall_ProfileName(TEXT("InvisibleWall"));
const FName UCollisionProfile::InvisibleWallDynamic_ProfileName(TEXT("InvisibleWallDynamic"));
const FName UCollisionProfile::Trigger_ProfileName(TEXT("Trigger"));
const FName UCollisionProfile::Projectile_ProfileName(TEXT("Projectile"));
// MakeEngineProfiles has no row for this name, so GetProfileTemplate fails for it unless the
// configuration adds a profile called "Custom".
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));

namespace
{
const TCHAR* const ProfileSection = TEXT("/Script/Engine.CollisionProfile");

// Enum spellings in channel order; the engine's channels are also named by their short form.
const TCHAR* const ChannelEnumNames[ECC_MAX] = {"ECC_WorldStatic",
                                                "ECC_WorldDynamic",
                                                "ECC_Pawn",
                                                "ECC_Visibility",
                                                "ECC_Camera",
                                                "ECC_PhysicsBody",
                                                "ECC_Vehicle",
                                                "ECC_Destructible",
                                                "ECC_EngineTraceChannel1",
                                                "ECC_EngineTraceChannel2",
                                                "ECC_EngineTraceChannel3",
                                                "ECC_EngineTraceChannel4",
                                                "ECC_EngineTraceChannel5",
                                                "ECC_EngineTraceChannel6",
                                                "ECC_GameTraceChannel1",
                                                "ECC_GameTraceChannel2",
                                                "ECC_GameTraceChannel3",
                                                "ECC_GameTraceChannel4",
                                                "ECC_GameTraceChannel5",
                                                "ECC_GameTraceChannel6",
                                                "ECC_GameTraceChannel7",
                                                "ECC_GameTraceChannel8",
                                                "ECC_GameTraceChannel9",
                                                "ECC_GameTraceChannel10",
                                                "ECC_GameTraceChannel11",
                                                "ECC_GameTraceChannel12",
                                                "ECC_GameTraceChannel13",
                                                "ECC_GameTraceChannel14",
                                                "ECC_GameTraceChannel15",
                                                "ECC_GameTraceChannel16",
                                                "ECC_GameTraceChannel17",
                                                "ECC_GameTraceChannel18",
                                                "ECC_OverlapAll_Deprecated"};

// Counts the channels ahead of the first reserved one: WorldStatic at 0 to Destructible at 7,
// which makes 8.
constexpr int32 NumEngineChannels = ECC_EngineTraceChannel1;

// Project channels sit at indices 14 to 31, and they are the only ones ApplyChannelEntry lets the
// configuration change.
bool IsProjectChannel(ECollisionChannel Channel)
{
	return Channel >= ECC_GameTraceChannel1 && Channel <= ECC_GameTraceChannel18;
}

bool IsReservedChannel(ECollisionChannel Channel)
{
	return Channel >= ECC_EngineTraceChannel1 && Channel <= ECC_EngineTraceChannel6;
}

// Matches the full spelling with its "ECC_" prefix. Unknown text gives ECC_MAX, which callers
// reject through their own range checks.
ECollisionChannel ChannelFromEnumName(const FString& Text)
{
	for (int32 Index = 0; Index < ECC_MAX; ++Index)
	{
		if (Text == ChannelEnumNames[Index])
		{
			return static_cast<ECollisionChannel>(Index);
		}
	}
	return ECC_MAX;
}

bool ParseResponse(const FString& Text, ECollisionResponse& OutResponse)
{
	const TCHAR* const Names[] = {"ECR_Ignore", "ECR_Overlap", "ECR_Block"};
	for (int32 Index = 0; Index < ECR_MAX; ++Index)
	{
		// Both spellings are accepted: dropping the first 4 characters turns "ECR_Block" into
		// "Block". The order of Names must follow the enum, because the index is cast straight to
		// a response.
		if (Text == Names[Index] || Text == FString(Names[Index]).RightChop(4))
		{
			OutResponse = static_cast<ECollisionResponse>(Index);
			return true;
		}
	}
	return false;
}

bool ParseCollisionEnabled(const FString& Text, ECollisionEnabled::Type& OutEnabled)
{
	// The prefix "ECollisionEnabled::" is 19 characters long, so "ECollisionEnabled::QueryOnly"
	// and plain "QueryOnly" compare alike.
	const FString Value = Text.StartsWith(TEXT("ECollisionEnabled::")) ? Text.RightChop(19) : Text;
	const TCHAR* const Names[] = {"NoCollision", "QueryOnly", "PhysicsOnly", "QueryAndPhysics"};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		if (Value == Names[Index])
		{
			OutEnabled = static_cast<ECollisionEnabled::Type>(Index);
			return true;
		}
	}
	return false;
}

// OutValue is written only on success, so a caller's earlier value survives text that is not
// understood.
bool ParseBool(const FString& Text, bool& OutValue)
{
	if (Text == TEXT("True") || Text == TEXT("1"))
	{
		OutValue = true;
		return true;
	}
	if (Text == TEXT("False") || Text == TEXT("0"))
	{
		OutValue = false;
		return true;
	}
	return false;
}

// Splits "((A=1),(B=2))" into its parenthesised items; refuses anything else.
bool SplitStructArray(const FString& Text, TArray<FString>& OutItems)
{
	OutItems.Reset();
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.Len() < 2 || Trimmed[0] != '(' || Trimmed[Trimmed.Len() - 1] != ')')
	{
		return false;
	}
	// The outer parentheses are removed first, so commas between items are met at depth 0 and
	// commas inside an item at depth 1 or more.
	const FString Inner = Trimmed.Mid(1, Trimmed.Len() - 2);
	int32 Depth = 0;
	bool bInQuotes = false;
	int32 ItemStart = 0;
	for (int32 Index = 0; Index < Inner.Len(); ++Index)
	{
		const TCHAR Character = Inner[Index];
		// A quote after a backslash does not open or close a string. Parentheses and commas within
		// quotes are plain text and leave the depth alone.
		if (Character == '"' && (Index == 0 || Inner[Index - 1] != '\\'))
		{
			bInQuotes = !bInQuotes;
		}
		else if (!bInQuotes && Character == '(')
		{
			++Depth;
		}
		else if (!bInQuotes && Character == ')')
		{
			--Depth;
		}
		else if (!bInQuotes && Depth == 0 && Character == ',')
		{
			// For "(A=1),(B=2)" the comma at index 5 yields "(A=1)", and the next item starts at
			// index 6.
			OutItems.Add(Inner.Mid(ItemStart, Index - ItemStart).TrimStartAndEnd());
			ItemStart = Index + 1;
		}
		// Catches a list without its outer pair: "(A=1),(B=2)" is stripped to "A=1),(B=2", whose
		// first parenthesis takes the depth to -1.
		if (Depth < 0)
		{
			return false;
		}
	}
	const FString Last = Inner.Mid(ItemStart).TrimStartAndEnd();
	// An empty tail is dropped, so "()" succeeds with no items and a trailing comma is accepted.
	if (!Last.IsEmpty())
	{
		OutItems.Add(Last);
	}
	// Unclosed parentheses or quotes fail here, after items may already have been added, so
	// OutItems is meaningful only when the result is true.
	return Depth == 0 && !bInQuotes;
}

// The engine's profiles: a response for the eight engine channels, a few exceptions, and project channels at
// their configured defaults (none of them for NoCollision).
struct FEngineProfile
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled;
	ECollisionChannel ObjectType;
	// Fills the channels below NumEngineChannels; Exceptions then overwrite single channels among
	// them.
	ECollisionResponse EngineResponse;
	TArray<TPair<ECollisionChannel, ECollisionResponse>> Exceptions;
};

TArray<FEngineProfile> MakeEngineProfiles()
{
	using namespace ECollisionEnabled;
	// Rows are name, enabled state, object type, engine response and exceptions. The row order
	// becomes the order of GetProfiles. The two profiles named for pawns alone treat vehicles in
	// the same way as pawns.
	return {
	    {UCollisionProfile::NoCollision_ProfileName, NoCollision, ECC_WorldStatic, ECR_Ignore, {}},
	    {UCollisionProfile::BlockAll_ProfileName, QueryAndPhysics, ECC_WorldStatic, ECR_Block, {}},
	    {UCollisionProfile::OverlapAll_ProfileName, QueryOnly, ECC_WorldStatic, ECR_Overlap, {}},
	    {UCollisionProfile::BlockAllDynamic_ProfileName, QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {}},
	    {UCollisionProfile::OverlapAllDynamic_ProfileName, QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}},
	    {UCollisionProfile::IgnoreOnlyPawn_ProfileName,
	     QueryOnly,
	     ECC_WorldDynamic,
	     ECR_Block,
	     {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}},
	    {UCollisionProfile::OverlapOnlyPawn_ProfileName,
	     QueryOnly,
	     ECC_WorldDynamic,
	     ECR_Ignore,
	     {{ECC_Pawn, ECR_Overlap}, {ECC_Vehicle, ECR_Overlap}}},
	    // Pawns block everything but visibility traces, which look through characters.
	    {UCollisionProfile::Pawn_ProfileName, QueryAndPhysics, ECC_Pawn, ECR_Block, {{ECC_Visibility, ECR_Ignore}}},
	    {UCollisionProfile::Spectator_ProfileName, QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}},
	    {UCollisionProfile::CharacterMesh_ProfileName,
	     QueryOnly,
	     ECC_Pawn,
	     ECR_Block,
	     {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}},
	    {UCollisionProfile::PhysicsActor_ProfileName, QueryAndPhysics, ECC_PhysicsBody, ECR_Block, {}},
	    {UCollisionProfile::Destructible_ProfileName, QueryAndPhysics, ECC_Destructible, ECR_Block, {}},
	    {UCollisionProfile::InvisibleWall_ProfileName,
	     QueryAndPhysics,
	     ECC_WorldStatic,
	     ECR_Block,
	     {{ECC_Visibility, ECR_Ignore}}},
	    {UCollisionProfile::InvisibleWallDynamic_ProfileName,
	     QueryAndPhysics,
	     ECC_WorldDynamic,
	     ECR_Block,
	     {{ECC_Visibility, ECR_Ignore}}},
	    {UCollisionProfile::Trigger_ProfileName,
	     QueryOnly,
	     ECC_WorldDynamic,
	     ECR_Overlap,
	     {{ECC_Visibility, ECR_Ignore}}},
	    {UCollisionProfile::Projectile_ProfileName,
	     QueryOnly,
	     ECC_WorldDynamic,
	     ECR_Block,
	     {{ECC_Visibility, ECR_Ignore}, {ECC_Camera, ECR_Ignore}}},
	};
}
} // namespace

// Dereferences the current initializer, so this constructor needs one to be active.
UCollisionProfile::UCollisionProfile() : UCollisionProfile(*FObjectInitializer::GetCurrent()) {}

UCollisionProfile::UCollisionProfile(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Makes a new object usable at once with the engine's channels and profiles, even if
	// LoadConfig is never called.
	ResetToDefaults();
}

UCollisionProfile* UCollisionProfile::Get()
{
	// Made again should anything ever collect it, though nothing marks it pending kill.
	static TWeakObjectPtr<UCollisionProfile> Instance;
	// A newly made instance has the defaults only; configured channels and profiles appear once
	// LoadConfig has run on that instance.
	if (!Instance.IsValid())
	{
		Instance = NewObject<UCollisionProfile>(GetTransientPackage(), StaticClass());
	}
	return Instance.Get();
}

void UCollisionProfile::ResetToDefaults()
{
	for (int32 Index = 0; Index < ECC_MAX; ++Index)
	{
		FChannelInfo& Info = Channels[Index];
		// Assigning a fresh value clears any configured name, flags and response, and leaves the
		// default response at ECR_Block.
		Info = FChannelInfo();
		const FString EnumName = ChannelEnumNames[Index];
		// Dropping the 4-character prefix gives the display name, so "ECC_Pawn" becomes "Pawn".
		Info.Name = FName(EnumName.RightChop(4));
		const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
		// Reserved channels count as trace types here, which keeps them out of object queries that
		// skip trace channels.
		Info.bTraceType = Channel == ECC_Visibility || Channel == ECC_Camera || IsReservedChannel(Channel);
		Info.bStaticObject = Channel == ECC_WorldStatic;
	}
	// Both rebuilds read Channels, so they must follow the loop.
	RebuildEngineProfiles();
	RebuildTypeMappings();
}

bool UCollisionProfile::LoadConfig(const FConfigFile& ConfigFile)
{
	// Starting from the defaults makes a repeated load independent of the previous one: a channel
	// or profile no longer configured does not linger.
	ResetToDefaults();
	bool bAllUnderstood = true;
	TArray<FString> Entries;
	ConfigFile.GetArray(ProfileSection, TEXT("DefaultChannelResponses"), Entries);
	for (const FString& Entry : Entries)
	{
		// The compound assignment still calls the function after an earlier failure, so one bad
		// entry does not stop the rest from being applied.
		bAllUnderstood &= ApplyChannelEntry(Entry);
	}
	// Profiles see the channels' configured defaults.
	RebuildEngineProfiles();
	// Channel entries may turn a channel into a trace type or back, so the mappings from the reset
	// could be out of date.
	RebuildTypeMappings();
	// Profiles must be read after the rebuild above, which empties the list, and after the
	// channels, because profiles may name channels by their configured names.
	ConfigFile.GetArray(ProfileSection, TEXT("Profiles"), Entries);
	for (const FString& Entry : Entries)
	{
		bAllUnderstood &= ApplyProfileEntry(Entry, false);
	}
	// Edits come last so that they can also change a profile the project has just added.
	ConfigFile.GetArray(ProfileSection, TEXT("EditProfiles"), Entries);
	for (const FString& Entry : Entries)
	{
		bAllUnderstood &= ApplyProfileEntry(Entry, true);
	}
	return bAllUnderstood;
}

// Overlays one entry on its channel. Fields that are absent keep their present value, so a second
// entry for the same channel refines the first.
bool UCollisionProfile::ApplyChannelEntry(const FString& Entry)
{
	TMap<FString, FString> Fields;
	if (!FConfigStructValue::Parse(Entry, Fields))
	{
		return false;
	}
	const FString* ChannelText = Fields.Find(TEXT("Channel"));
	// The channel is identified by its enum name because the display name is something this entry
	// may set. A missing field becomes ECC_MAX and fails the next test.
	const ECollisionChannel Channel = ChannelText ? ChannelFromEnumName(*ChannelText) : ECC_MAX;
	if (!IsProjectChannel(Channel))
	{
		return false;
	}
	// Work happens on a copy, so an entry with one bad field leaves the channel wholly unchanged.
	FChannelInfo Info = Channels[Channel];
	bool bUnderstood = true;
	if (const FString* Response = Fields.Find(TEXT("DefaultResponse")))
	{
		bUnderstood &= ParseResponse(*Response, Info.DefaultResponse);
	}
	if (const FString* TraceType = Fields.Find(TEXT("bTraceType")))
	{
		bUnderstood &= ParseBool(*TraceType, Info.bTraceType);
	}
	if (const FString* StaticObject = Fields.Find(TEXT("bStaticObject")))
	{
		bUnderstood &= ParseBool(*StaticObject, Info.bStaticObject);
	}
	if (const FString* Name = Fields.Find(TEXT("Name")); Name && !Name->IsEmpty())
	{
		Info.Name = FName(*Name);
	}
	if (!bUnderstood)
	{
		return false;
	}
	Channels[Channel] = Info;
	return true;
}

// Builds a complete template first and stores it last, so every failure return leaves Profiles as
// it was. An edit starts from the existing profile; a new one starts from the template's defaults
// and the default responses.
bool UCollisionProfile::ApplyProfileEntry(const FString& Entry, bool bEditExisting)
{
	TMap<FString, FString> Fields;
	const FString* NameText = nullptr;
	// The operands must stay in this order: Fields is filled by the parse, and NameText is
	// assigned before it is dereferenced.
	if (!FConfigStructValue::Parse(Entry, Fields) || !(NameText = Fields.Find(TEXT("Name"))) || NameText->IsEmpty())
	{
		return false;
	}
	const FName ProfileName(*NameText);
	FCollisionResponseTemplate Template;
	if (bEditExisting)
	{
		const FCollisionResponseTemplate* Existing = FindProfile(ProfileName);
		// An edit never creates a profile; an unknown name makes the entry fail.
		if (!Existing)
		{
			return false;
		}
		Template = *Existing;
	}
	else
	{
		Template.Name = ProfileName;
		// With a "Pickup" channel whose default is ECR_Overlap, a new profile overlaps it unless
		// CustomResponses says otherwise.
		Template.ResponseToChannels = DefaultResponses;
	}
	if (const FString* Enabled = Fields.Find(TEXT("CollisionEnabled")))
	{
		if (!ParseCollisionEnabled(*Enabled, Template.CollisionEnabled))
		{
			return false;
		}
	}
	const FString* ObjectTypeName = Fields.Find(TEXT("ObjectTypeName"));
	const FString* ObjectType = Fields.Find(TEXT("ObjectType"));
	if (ObjectTypeName || ObjectType)
	{
		// ObjectTypeName wins when both fields are present, and ObjectType is then not examined.
		// The former goes through FindChannel and accepts display names, while the latter accepts
		// enum spellings only.
		const ECollisionChannel Channel =
		    ObjectTypeName ? FindChannel(FName(*ObjectTypeName)) : ChannelFromEnumName(*ObjectType);
		// One comparison rejects both the deprecated channel and the ECC_MAX that stands for an
		// unknown name.
		if (Channel >= ECC_OverlapAll_Deprecated)
		{
			return false;
		}
		Template.ObjectType = Channel;
	}
	if (const FString* Responses = Fields.Find(TEXT("CustomResponses")))
	{
		if (!ApplyCustomResponses(*Responses, Template.ResponseToChannels))
		{
			return false;
		}
	}
	// Names stay unique. A new entry named like an engine profile replaces it in place, without
	// inheriting its responses.
	if (FCollisionResponseTemplate* Existing = FindProfile(ProfileName))
	{
		*Existing = Template;
	}
	else
	{
		Profiles.Add(Template);
	}
	return true;
}

// Changes only the listed channels, and all of them or none. If a channel is listed twice, the
// later item wins.
bool UCollisionProfile::ApplyCustomResponses(const FString& ResponsesText, FCollisionResponseContainer& Responses) const
{
	TArray<FString> Items;
	if (!SplitStructArray(ResponsesText, Items))
	{
		return false;
	}
	// Responses is assigned only after every item has been accepted, so a bad third item does not
	// leave the first two applied.
	FCollisionResponseContainer Result = Responses;
	for (const FString& Item : Items)
	{
		TMap<FString, FString> Fields;
		const FString* ChannelName = nullptr;
		const FString* ResponseText = nullptr;
		ECollisionResponse Response = ECR_Block;
		// Evaluation stops at the first failure, so ResponseText is dereferenced only once it has
		// been found.
		if (!FConfigStructValue::Parse(Item, Fields) || !(ChannelName = Fields.Find(TEXT("Channel"))) ||
		    !(ResponseText = Fields.Find(TEXT("Response"))) || !ParseResponse(*ResponseText, Response))
		{
			return false;
		}
		const ECollisionChannel Channel = FindChannel(FName(*ChannelName));
		if (Channel >= ECC_OverlapAll_Deprecated)
		{
			return false;
		}
		Result.SetResponse(Channel, Response);
	}
	Responses = Result;
	return true;
}

// Refreshes DefaultResponses and then remakes the profile list from the engine table. Configured
// profiles are discarded, so this must run before any profile entry is applied.
void UCollisionProfile::RebuildEngineProfiles()
{
	for (int32 Index = 0; Index < FCollisionResponseContainer::NumChannels; ++Index)
	{
		DefaultResponses.EnumArray[Index] = Channels[Index].DefaultResponse;
	}
	Profiles.Reset();
	for (const FEngineProfile& Engine : MakeEngineProfiles())
	{
		FCollisionResponseTemplate Template;
		Template.Name = Engine.Name;
		Template.CollisionEnabled = Engine.CollisionEnabled;
		Template.ObjectType = Engine.ObjectType;
		// This sets the project and reserved channels. Reserved ones cannot be configured, so they
		// stay at ECR_Block except in NoCollision, which ignores everything.
		Template.ResponseToChannels = Engine.CollisionEnabled == ECollisionEnabled::NoCollision
		                                  ? FCollisionResponseContainer(ECR_Ignore)
		                                  : DefaultResponses;
		// Overwrites indices 0 to 7 only, leaving the configured defaults at 14 to 31 in place.
		for (int32 Index = 0; Index < NumEngineChannels; ++Index)
		{
			Template.ResponseToChannels.EnumArray[Index] = Engine.EngineResponse;
		}
		// Exceptions must follow the fill. Spectator, for instance, gets ECR_Ignore on all eight
		// channels and then ECR_Block on WorldStatic.
		for (const TPair<ECollisionChannel, ECollisionResponse>& Exception : Engine.Exceptions)
		{
			Template.ResponseToChannels.SetResponse(Exception.Key, Exception.Value);
		}
		Profiles.Add(Template);
	}
}

// A channel's position in its list is its object or trace type number. By default Visibility and
// Camera are trace types 0 and 1, and PhysicsBody is object type 3 because those two are skipped.
// Making ECC_GameTraceChannel1 a trace type gives it trace number 2 and moves
// ECC_GameTraceChannel2 from object number 7 to 6, so these numbers hold only for one
// configuration.
void UCollisionProfile::RebuildTypeMappings()
{
	ObjectTypeChannels.Reset();
	TraceTypeChannels.Reset();
	for (int32 Index = 0; Index < ECC_OverlapAll_Deprecated; ++Index)
	{
		const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
		// The reserved engine channels are neither: nothing lists them.
		if (IsReservedChannel(Channel))
		{
			continue;
		}
		(Channels[Index].bTraceType ? TraceTypeChannels : ObjectTypeChannels).Add(Channel);
	}
}

// The pointer refers into Profiles, so adding to or resetting the list can invalidate it.
FCollisionResponseTemplate* UCollisionProfile::FindProfile(FName ProfileName)
{
	return Profiles.FindByPredicate([ProfileName](const FCollisionResponseTemplate& Template)
	                                { return Template.Name == ProfileName; });
}

FName UCollisionProfile::GetChannelName(ECollisionChannel Channel) const
{
	return Channel < ECC_MAX ? Channels[Channel].Name : NAME_None;
}

// Display names are tried before enum names, and the lowest index wins if two channels share a
// name.
ECollisionChannel UCollisionProfile::FindChannel(FName ChannelName) const
{
	// Without this, None would match a channel whose configured name is itself None.
	if (ChannelName.IsNone())
	{
		return ECC_MAX;
	}
	for (int32 Index = 0; Index < ECC_MAX; ++Index)
	{
		if (Channels[Index].Name == ChannelName)
		{
			return static_cast<ECollisionChannel>(Index);
		}
	}
	// The enum spelling keeps working after a rename: once ECC_GameTraceChannel2 is called
	// "Pickup", "GameTraceChannel2" no longer matches but "ECC_GameTraceChannel2" does.
	return ChannelFromEnumName(ChannelName.ToString());
}

ECollisionResponse UCollisionProfile::GetDefaultResponse(ECollisionChannel Channel) const
{
	return Channel < ECC_MAX ? Channels[Channel].DefaultResponse : ECR_Ignore;
}

bool UCollisionProfile::IsTraceType(ECollisionChannel Channel) const
{
	return Channel < ECC_MAX && Channels[Channel].bTraceType;
}

bool UCollisionProfile::IsStaticObjectType(ECollisionChannel Channel) const
{
	// The trace flag takes precedence, since configuration can set both flags on one channel.
	return Channel < ECC_MAX && !Channels[Channel].bTraceType && Channels[Channel].bStaticObject;
}

// Trace channels and reserved channels are not in the list and give ObjectTypeQuery_MAX.
EObjectTypeQuery UCollisionProfile::ConvertToObjectType(ECollisionChannel Channel) const
{
	const int32 Index = ObjectTypeChannels.Find(Channel);
	return Index == INDEX_NONE ? ObjectTypeQuery_MAX : static_cast<EObjectTypeQuery>(Index);
}

ETraceTypeQuery UCollisionProfile::ConvertToTraceType(ECollisionChannel Channel) const
{
	const int32 Index = TraceTypeChannels.Find(Channel);
	return Index == INDEX_NONE ? TraceTypeQuery_MAX : static_cast<ETraceTypeQuery>(Index);
}

// Reverses the two conversions above. The index check also covers negative numbers and values past
// the end, which give ECC_MAX.
ECollisionChannel UCollisionProfile::ConvertToCollisionChannel(bool bTraceType, int32 Index) const
{
	const TArray<ECollisionChannel>& Mapping = bTraceType ? TraceTypeChannels : ObjectTypeChannels;
	return Mapping.IsValidIndex(Index) ? Mapping[Index] : ECC_MAX;
}

// Hands out a copy, which stays valid when the profiles are rebuilt. OutTemplate is untouched if
// the name is unknown.
bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	const FCollisionResponseTemplate* Found = Profiles.FindByPredicate(
	    [ProfileName](const FCollisionResponseTemplate& Template) { return Template.Name == ProfileName; });
	if (!Found)
	{
		return false;
	}
	OutTemplate = *Found;
	return true;
}

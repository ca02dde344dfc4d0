#pragma once

#include "Collision/CollisionTypes.h"

class FConfigFile;

// A named set-up of collision: whether it collides, its object type and its response to each channel.
struct FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
};

// The project's collision set-up: channel names, the default response of each project channel, the mapping of
// object and trace types onto channels, and the profiles that components pick by name.
//
// Read from the section [/Script/Engine.CollisionProfile] of the engine configuration:
//   +DefaultChannelResponses=(Channel=ECC_GameTraceChannel2,DefaultResponse=ECR_Overlap,bTraceType=False,
//                             bStaticObject=False,Name="Pickup")
//   +Profiles=(Name="PickupProfile",CollisionEnabled=QueryOnly,ObjectTypeName="Pickup",
//              CustomResponses=((Channel="Pawn",Response=ECR_Overlap)))
//   +EditProfiles=(Name="Pawn",CustomResponses=((Channel="Pickup",Response=ECR_Ignore)))
// A new profile starts from the default responses; CustomResponses then name channels by their names.
class UCollisionProfile : public UObject
{
	DECLARE_CLASS_BODY(UCollisionProfile, UObject)

public:
	UCollisionProfile();
	explicit UCollisionProfile(const FObjectInitializer& Initializer);

	static UCollisionProfile* Get();

	// Forgets what configuration set and restores the engine's own channels and profiles.
	void ResetToDefaults();
	// Resets, then applies the configuration's channels, new profiles and profile edits. Entries that do not parse
	// are skipped; returns whether every entry was understood.
	bool LoadConfig(const FConfigFile& ConfigFile);

	FName GetChannelName(ECollisionChannel Channel) const;
	// The channel with that display name or enum name ("Pickup", "ECC_GameTraceChannel2"); ECC_MAX when unknown.
	ECollisionChannel FindChannel(FName ChannelName) const;
	ECollisionResponse GetDefaultResponse(ECollisionChannel Channel) const;
	bool IsTraceType(ECollisionChannel Channel) const;
	bool IsStaticObjectType(ECollisionChannel Channel) const;
	const FCollisionResponseContainer& GetDefaultResponseContainer() const { return DefaultResponses; }

	EObjectTypeQuery ConvertToObjectType(ECollisionChannel Channel) const;
	ETraceTypeQuery ConvertToTraceType(ECollisionChannel Channel) const;
	ECollisionChannel ConvertToCollisionChannel(bool bTraceType, int32 Index) const;

	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;
	const TArray<FCollisionResponseTemplate>& GetProfiles() const { return Profiles; }

	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName OverlapAll_ProfileName;
	static const FName OverlapAllDynamic_ProfileName;
	static const FName IgnoreOnlyPawn_ProfileName;
	static const FName OverlapOnlyPawn_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Spectator_ProfileName;
	static const FName CharacterMesh_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName Destructible_ProfileName;
	static const FName InvisibleWall_ProfileName;
	static const FName InvisibleWallDynamic_ProfileName;
	static const FName Trigger_ProfileName;
	static const FName Projectile_ProfileName;
	static const FName CustomCollisionProfileName;

private:
	struct FChannelInfo
	{
		FName Name;
		ECollisionResponse DefaultResponse = ECR_Block;
		bool bTraceType = false;
		bool bStaticObject = false;
	};

	bool ApplyChannelEntry(const FString& Entry);
	bool ApplyProfileEntry(const FString& Entry, bool bEditExisting);
	bool ApplyCustomResponses(const FString& ResponsesText, FCollisionResponseContainer& Responses) const;
	void RebuildEngineProfiles();
	void RebuildTypeMappings();
	FCollisionResponseTemplate* FindProfile(FName ProfileName);

	FChannelInfo Channels[ECC_MAX];
	FCollisionResponseContainer DefaultResponses;
	TArray<FCollisionResponseTemplate> Profiles;
	TArray<ECollisionChannel> ObjectTypeChannels;
	TArray<ECollisionChannel> TraceTypeChannels;
};

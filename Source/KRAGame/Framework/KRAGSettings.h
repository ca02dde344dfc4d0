#pragma once

#include "CoreMinimal.h"

// A quality level; the first five match the engine's scalability levels.
UENUM(BlueprintType)
enum class EScalabilityLevel : uint8
{
	Low = 0,
	Medium = 1,
	High = 2,
	Epic = 3,
	Cinematic = 4,
	Custom = 255
};

// The rows of the settings screen's quality options.
UENUM(BlueprintType)
enum class EScalabilityOpt : uint8
{
	Overall = 0,
	AntiAliasing = 1,
	PostProcessing = 2,
	Shadows = 3,
	Effects = 4,
	Shading = 5,
	Destruction = 6
};

// Each group lists its value fields once, by config name, for the file and for the comparison of two records.
USTRUCT(BlueprintType)
struct FKRAGAudioSettings
{
	float MasterVolume = 1.0f;
	float SFXVolume = 1.0f;
	float MusicVolume = 1.0f;

	template <typename VisitorType> static void VisitFields(VisitorType&& Visit)
	{
		Visit(TEXT("MasterVolume"), &FKRAGAudioSettings::MasterVolume);
		Visit(TEXT("SFXVolume"), &FKRAGAudioSettings::SFXVolume);
		Visit(TEXT("MusicVolume"), &FKRAGAudioSettings::MusicVolume);
	}
};

USTRUCT(BlueprintType)
struct FKRAGInputSettings
{
	float MouseSensitivityYaw = 1.0f;
	float MouseSensitivityPitch = 1.0f;
	bool bInvertYaw = false;
	bool bInvertPitch = false;

	template <typename VisitorType> static void VisitFields(VisitorType&& Visit)
	{
		Visit(TEXT("MouseSensitivityYaw"), &FKRAGInputSettings::MouseSensitivityYaw);
		Visit(TEXT("MouseSensitivityPitch"), &FKRAGInputSettings::MouseSensitivityPitch);
		Visit(TEXT("bInvertYaw"), &FKRAGInputSettings::bInvertYaw);
		Visit(TEXT("bInvertPitch"), &FKRAGInputSettings::bInvertPitch);
	}
};

USTRUCT(BlueprintType)
struct FKRAGGameplaySettings
{
	float StrafeLeanScalar = 0.5f;
	bool bGunCentered = false;
	bool bAutoPickup = false;

	template <typename VisitorType> static void VisitFields(VisitorType&& Visit)
	{
		Visit(TEXT("StrafeLeanScalar"), &FKRAGGameplaySettings::StrafeLeanScalar);
		Visit(TEXT("bGunCentered"), &FKRAGGameplaySettings::bGunCentered);
		Visit(TEXT("bAutoPickup"), &FKRAGGameplaySettings::bAutoPickup);
	}
};

USTRUCT(BlueprintType)
struct FKRAGVideoSettings
{
	EScalabilityLevel DestructionQuality = EScalabilityLevel::Epic;
	float PlayerFieldOfView = 120.0f;
	float MotionBlurIntensity = 0.15f;

	template <typename VisitorType> static void VisitFields(VisitorType&& Visit)
	{
		Visit(TEXT("DestructionQuality"), &FKRAGVideoSettings::DestructionQuality);
		Visit(TEXT("PlayerFieldOfView"), &FKRAGVideoSettings::PlayerFieldOfView);
		Visit(TEXT("MotionBlurIntensity"), &FKRAGVideoSettings::MotionBlurIntensity);
	}
};

// The game's own user settings, as the settings file stores them: a version and four groups.
USTRUCT(BlueprintType)
struct FKRAGSettings
{
	int32 Version = 0;
	FKRAGAudioSettings Audio;
	FKRAGInputSettings Input;
	FKRAGGameplaySettings Gameplay;
	FKRAGVideoSettings Video;

	// The record's fields as its groups list theirs, so that the file walks the record as it walks a group.
	template <typename VisitorType> static void VisitFields(VisitorType&& Visit)
	{
		Visit(TEXT("Version"), &FKRAGSettings::Version);
		Visit(TEXT("Audio"), &FKRAGSettings::Audio);
		Visit(TEXT("Input"), &FKRAGSettings::Input);
		Visit(TEXT("Gameplay"), &FKRAGSettings::Gameplay);
		Visit(TEXT("Video"), &FKRAGSettings::Video);
	}

	// The struct value of the settings file: (Version=1,Audio=(MasterVolume=1,...),...).
	FString ToConfigText() const;
	// A record from that text; fields that are missing or do not read as their type keep their defaults, and text
	// that is not a struct value gives the defaults.
	static FKRAGSettings FromConfigText(const FString& Text);
	// Whether any value field of the groups differs: floats by more than the tolerance, the rest at all. The
	// version is not a value.
	bool HasDifferentValues(const FKRAGSettings& Other) const;

	static constexpr float ValueTolerance = 1.e-8f;
};

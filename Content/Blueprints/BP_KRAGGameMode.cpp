/*
 * Builds the project's game mode in its constructor: it picks the pawn class, then hands content
 * assets and tuning values to the difficulty, music, gun and floor managers that the base class
 * supplies. The assets are found by path, so each path here has to match the one its asset is
 * registered under, such as the difficulty data in DA_Difficulty.cpp. Nothing is computed here;
 * the values wait in the managers and in inherited fields.
 */
#include "Blueprints/BP_KRAGGameMode.h"

#include "Blueprints/BP_KRAGCharacter.h"
#include "Floors/ProcGenElevatorCurvesDataAsset.h"
#include "Floors/ProcGenManagerComponent.h"
#include "Floors/ProcGenRoomsDataAsset.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/HighScoresDataAsset.h"
#include "Framework/MusicPlayerComponent.h"
#include "Framework/MusicPlaylistAsset.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunGenManagerComponent.h"
#include "Guns/GunModifierDataAsset.h"
#include "Guns/GunNamingSchemeDataAsset.h"

IMPLEMENT_CONTENT_CLASS(ABP_KRAGGameMode, "/Game/Blueprints/BP_KRAGGameMode", "BP_KRAGGameMode_C")

ABP_KRAGGameMode::ABP_KRAGGameMode()
{
	DefaultPawnClass = ABP_KRAGCharacter::StaticClass();
	GetDifficultyManager()->SetDifficultyDataAsset(
	    LoadObject<UDifficultyDataAsset>(nullptr, TEXT("/Game/Data/DA_Difficulty.DA_Difficulty")));
	BakedHighScores =
	    LoadObject<UHighScoresDataAsset>(nullptr, TEXT("/Game/Data/DA_BakedHighScores.DA_BakedHighScores"));
	GetMusicPlayer()->MusicPlaylist =
	    LoadObject<UMusicPlaylistAsset>(nullptr, TEXT("/Game/Audio/Music/DA_MusicPlaylist.DA_MusicPlaylist"));

	// Each rarity pairs a colour with a name. The three chances add up to one, 0.6 + 0.3 + 0.1,
	// and Legendary is given no chance here, so raising one chance without lowering another breaks
	// that sum.
	CommonGunColor = FLinearColor(0.8f, 0.8f, 0.8f, 1.0f);
	CommonGunChance = 0.6f;
	CommonString = TEXT("Common");
	RareGunColor = FLinearColor(0.1f, 0.4f, 1.0f, 1.0f);
	RareGunChance = 0.3f;
	RareString = TEXT("Rare");
	EpicGunColor = FLinearColor(0.6f, 0.1f, 0.9f, 1.0f);
	EpicGunChance = 0.1f;
	EpicString = TEXT("Epic");
	LegendaryGunColor = FLinearColor(1.0f, 0.6f, 0.0f, 1.0f);
	LegendaryString = TEXT("Legendary");

	// Archetypes and bullet types each come in two assets, a general one and a starter one, while
	// the modifiers and the naming scheme have a single asset each.
	UGunGenManagerComponent* GunGen = GetGunGenManager();
	GunGen->GunArchetypesAsset =
	    LoadObject<UGunArchetypeAsset>(nullptr, TEXT("/Game/Guns/Data/DA_GunArchetypes.DA_GunArchetypes"));
	GunGen->StarterGunArchetypesAsset = LoadObject<UGunArchetypeAsset>(
	    nullptr, TEXT("/Game/Guns/Data/DA_StarterGunArchetypes.DA_StarterGunArchetypes"));
	GunGen->BulletTypesAsset =
	    LoadObject<UBulletTypesDataAsset>(nullptr, TEXT("/Game/Guns/Data/DA_BulletTypes.DA_BulletTypes"));
	GunGen->StarterBulletTypesAsset =
	    LoadObject<UBulletTypesDataAsset>(nullptr, TEXT("/Game/Guns/Data/DA_StarterBulletTypes.DA_StarterBulletTypes"));
	GunGen->GunModifierDataAsset =
	    LoadObject<UGunModifierDataAsset>(nullptr, TEXT("/Game/Guns/Data/DA_GunModifiers.DA_GunModifiers"));
	GunGen->GunNamingSchemeDataAsset =
	    LoadObject<UGunNamingSchemeDataAsset>(nullptr, TEXT("/Game/Guns/Data/DA_GunNamingScheme.DA_GunNamingScheme"));

	// The room asset holds the rooms with their completion values; the elevator asset holds ramps
	// from chance 0 to chance 1, the first of them between 2 and 5.
	UProcGenManagerComponent* ProcGen = GetProcGenManager();
	ProcGen->SetRoomsDataAsset(
	    LoadObject<UProcGenRoomsDataAsset>(nullptr, TEXT("/Game/Data/DA_ProcGenRooms.DA_ProcGenRooms")));
	ProcGen->SetElevatorCurvesDataAsset(
	    LoadObject<UProcGenElevatorCurvesDataAsset>(nullptr, TEXT("/Game/Data/DA_ElevatorCurves.DA_ElevatorCurves")));
	ProcGen->SetCurveInputStretchPerModulo(0.5f);
}

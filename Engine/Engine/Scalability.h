#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"

// The engine's quality groups. Each group holds a level from Low (0) to Cinematic (4); the resolution quality is
// a percentage of the window's resolution.
namespace Scalability
{
constexpr int32 MinQualityLevel = 0;
constexpr int32 MaxQualityLevel = 4;
constexpr float MinResolutionQuality = 10.0f;
constexpr float MaxResolutionQuality = 100.0f;

// A level outside the groups' range becomes the nearest level they hold.
int32 ClampQualityLevel(int32 Level);

struct FQualityLevels
{
	float ResolutionQuality = MaxResolutionQuality;
	int32 ViewDistanceQuality = 3;
	int32 AntiAliasingQuality = 3;
	int32 ShadowQuality = 3;
	int32 PostProcessQuality = 3;
	int32 TextureQuality = 3;
	int32 EffectsQuality = 3;
	int32 FoliageQuality = 3;
	int32 ShadingQuality = 3;

	// Every group to the one level, clamped to the range; the resolution quality is not a level and stays.
	void SetFromSingleQualityLevel(int32 Level);
	// The level all groups share, or -1 when they differ.
	int32 GetSingleQualityLevel() const;
	// Each group within the range and the resolution quality within its bounds.
	void Clamp();

	bool operator==(const FQualityLevels& Other) const = default;
};

// A level group and the console variable it is known by, as the settings file stores it.
struct FQualityGroup
{
	const TCHAR* Name;
	int32 FQualityLevels::*Member;
};

// Every level group, the resolution quality not among them.
const TArray<FQualityGroup>& GetQualityGroups();

// The levels in effect, as the last apply set them.
FQualityLevels GetQualityLevels();
void SetQualityLevels(const FQualityLevels& Levels);
} // namespace Scalability

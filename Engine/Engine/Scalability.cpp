/*
 * Holds the quality levels in effect and applies operations to all level groups through one table
 * of member pointers. ForEachGroup walks that table, so a group missing from it would be skipped
 * by setting, comparing and clamping alike. The resolution quality is not in the table and is
 * clamped separately.
 */
#include "Scalability.h"

#include <algorithm>

namespace Scalability
{
namespace
{
FQualityLevels& LevelsInEffect()
{
	static FQualityLevels Levels;
	return Levels;
}

// LevelsType may be const, which lets the const getter share the loop with the methods that write.
template <typename LevelsType, typename FunctionType> void ForEachGroup(LevelsType& Levels, FunctionType Function)
{
	for (const FQualityGroup& Group : GetQualityGroups())
	{
		Function(Levels.*Group.Member);
	}
}
} // namespace

const TArray<FQualityGroup>& GetQualityGroups()
{
	static const TArray<FQualityGroup> Groups = {
	    {TEXT("sg.ViewDistanceQuality"), &FQualityLevels::ViewDistanceQuality},
	    {TEXT("sg.AntiAliasingQuality"), &FQualityLevels::AntiAliasingQuality},
	    {TEXT("sg.ShadowQuality"), &FQualityLevels::ShadowQuality},
	    {TEXT("sg.PostProcessQuality"), &FQualityLevels::PostProcessQuality},
	    {TEXT("sg.TextureQuality"), &FQualityLevels::TextureQuality},
	    {TEXT("sg.EffectsQuality"), &FQualityLevels::EffectsQuality},
	    {TEXT("sg.FoliageQuality"), &FQualityLevels::FoliageQuality},
	    {TEXT("sg.ShadingQuality"), &FQualityLevels::ShadingQuality},
	};
	return Groups;
}

int32 ClampQualityLevel(int32 Level)
{
	return std::clamp(Level, MinQualityLevel, MaxQualityLevel);
}

void FQualityLevels::SetFromSingleQualityLevel(int32 Level)
{
	const int32 Clamped = ClampQualityLevel(Level);
	ForEachGroup(*this, [Clamped](int32& Group) { Group = Clamped; });
}

int32 FQualityLevels::GetSingleQualityLevel() const
{
	int32 Single = ViewDistanceQuality;
	// The -1 sticks: with levels 3, 2, 3 the second gives -1, and the third differs from -1 and
	// gives it again.
	ForEachGroup(*this, [&Single](const int32 Group) { Single = Group == Single ? Single : -1; });
	return Single;
}

void FQualityLevels::Clamp()
{
	ForEachGroup(*this, [](int32& Group) { Group = ClampQualityLevel(Group); });
	ResolutionQuality = std::clamp(ResolutionQuality, MinResolutionQuality, MaxResolutionQuality);
}

FQualityLevels GetQualityLevels()
{
	return LevelsInEffect();
}

void SetQualityLevels(const FQualityLevels& Levels)
{
	// Clamped after storing, so a level of 7 takes effect as 4 while the caller's copy keeps 7.
	LevelsInEffect() = Levels;
	LevelsInEffect().Clamp();
}
} // namespace Scalability

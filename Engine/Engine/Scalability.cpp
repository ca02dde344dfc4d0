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

template <typename LevelsType, typename FunctionType> void ForEachGroup(LevelsType& Levels, FunctionType Function)
{
	for (auto* Group :
	     {&Levels.ViewDistanceQuality, &Levels.AntiAliasingQuality, &Levels.ShadowQuality, &Levels.PostProcessQuality,
	      &Levels.TextureQuality, &Levels.EffectsQuality, &Levels.FoliageQuality, &Levels.ShadingQuality})
	{
		Function(*Group);
	}
}
} // namespace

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
	LevelsInEffect() = Levels;
	LevelsInEffect().Clamp();
}
} // namespace Scalability

#include "UI/KRAGAccentColor.h"

#include "Components/Widget.h"
#include "Engine/World.h"
#include "Framework/KRAGameGameModeBase.h"

namespace KRAGAccentColor
{
bool Find(const UWidget& Widget, FLinearColor& OutColor)
{
	const UWorld* World = Widget.GetWorld();
	const AKRAGameGameModeBase* GameMode = World ? World->GetAuthGameMode<AKRAGameGameModeBase>() : nullptr;
	if (!GameMode)
	{
		return false;
	}
	OutColor = GameMode->GetLevelLightColor();
	return true;
}
} // namespace KRAGAccentColor

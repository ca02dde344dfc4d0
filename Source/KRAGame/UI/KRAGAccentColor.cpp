/*
 * Takes the accent colour from the game mode of the widget's world, and leaves OutColor untouched
 * when no such mode is found.
 */
#include "UI/KRAGAccentColor.h"

#include "Components/Widget.h"
#include "Engine/World.h"
#include "Framework/KRAGameGameModeBase.h"

namespace KRAGAccentColor
{
bool Find(const UWidget& Widget, FLinearColor& OutColor)
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(&Widget);
	if (!GameMode)
	{
		return false;
	}
	OutColor = GameMode->GetLevelLightColor();
	return true;
}
} // namespace KRAGAccentColor

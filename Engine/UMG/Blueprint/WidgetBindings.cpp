/*
 * Looks names up in the widget's own tree and animation list, so both must be filled before
 * binding.
 */
#include "Blueprint/WidgetBindings.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"

void FWidgetBindings::BindAnimation(FName Name, TObjectPtr<UWidgetAnimation>& Member)
{
	Member = Widget.GetAnimationFromName(Name);
}

UObject* FWidgetBindings::FindWidget(FName Name) const
{
	return Widget.GetWidgetFromName(Name);
}

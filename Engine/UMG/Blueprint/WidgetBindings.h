#pragma once

#include "CoreUObject.h"

class UUserWidget;
class UWidgetAnimation;
class UWidgetTree;

// What a widget class binds from its layout: each sub-widget by name and kind, each animation by name. A name the
// layout lacks, or a widget of another kind under it, leaves the member null.
class FWidgetBindings
{
public:
	explicit FWidgetBindings(const UUserWidget& InWidget) : Widget(InWidget) {}

	template <typename T> void BindWidget(FName Name, TObjectPtr<T>& Member) { Member = Cast<T>(FindWidget(Name)); }
	void BindAnimation(FName Name, TObjectPtr<UWidgetAnimation>& Member);

private:
	UObject* FindWidget(FName Name) const;

	const UUserWidget& Widget;
};

#pragma once

#include "CoreUObject.h"

class UPanelWidget;
class UWidget;

// Where one child sits in its panel; panels that place their children differently give it more to say.
class UPanelSlot : public UObject
{
	DECLARE_CLASS_BODY(UPanelSlot, UObject)

public:
	TObjectPtr<UPanelWidget> Parent;
	TObjectPtr<UWidget> Content;
};

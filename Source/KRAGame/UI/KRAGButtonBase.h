#pragma once

#include "Components/Button.h"

// The game's button: drawn in the floor's accent colour, and able to be disabled silently, so that it still looks,
// takes the focus and reacts as its style says while its clicks reach no one.
UCLASS(Abstract)
class UKRAGButtonBase : public UButton
{
	DECLARE_CLASS_BODY(UKRAGButtonBase, UButton)

public:
	void SynchronizeProperties() override;

	// While set, a click is taken and reported as handled without raising OnClicked. Any disabled look is the
	// style's, read from this flag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bSilentDisable = false;

protected:
	FReply SlateHandleClicked() override;
};

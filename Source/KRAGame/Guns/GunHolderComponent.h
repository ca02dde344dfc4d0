#pragma once

#include "Components/SceneComponent.h"

class UGunComponent;

// Where the player character holds a gun. It keeps the gun's "SizeOrigin" point in place, so that a model scaled
// by content grows and shrinks about that point.
UCLASS()
class UGunHolderComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UGunHolderComponent, USceneComponent)

public:
	// For the character's constructor: makes the gun a child of the holder and follows its changes.
	void AttachGun(UGunComponent* Gun);
	void HandleGunChanged(TWeakObjectPtr<UGunComponent> Gun);
};

#pragma once

#include "CoreUObject.h"

class UAnimSequenceBase;
class USkeletalMeshComponent;

// An event that content places at a time of an animation; the notify does its work when it is raised.
class UAnimNotify : public UObject
{
	DECLARE_CLASS_BODY(UAnimNotify, UObject)

public:
	UAnimNotify();
	explicit UAnimNotify(const FObjectInitializer& Initializer);

	virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation);
	// The class name without its "AnimNotify_" prefix.
	virtual FString GetNotifyName() const;
};

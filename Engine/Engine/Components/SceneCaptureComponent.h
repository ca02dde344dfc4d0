#pragma once

#include "Components/SceneComponent.h"

class UPrimitiveComponent;

// A camera that draws the scene into a texture rather than onto the screen. What it may draw and when it draws are
// kept; subclasses record the captures.
class USceneCaptureComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(USceneCaptureComponent, USceneComponent)

public:
	USceneCaptureComponent();
	explicit USceneCaptureComponent(const FObjectInitializer& Initializer);

	// With a non-empty list the capture draws only these components. A component is listed once.
	void ShowOnlyComponent(UPrimitiveComponent* InComponent);
	void RemoveShowOnlyComponent(UPrimitiveComponent* InComponent);
	void ClearShowOnlyComponents();
	// The listed components that still exist, in the order they were added.
	TArray<UPrimitiveComponent*> GetShowOnlyComponents() const;

	UPROPERTY(EditAnywhere)
	bool bCaptureEveryFrame = true;
	// Captures once in the frame the component moved, when it does not capture every frame anyway.
	UPROPERTY(EditAnywhere)
	bool bCaptureOnMovement = true;

	TArray<TWeakObjectPtr<UPrimitiveComponent>> ShowOnlyComponents;
};

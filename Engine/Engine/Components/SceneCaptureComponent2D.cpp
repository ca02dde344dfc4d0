/*
 * Turns capture requests into a growing list of snapshots of the component's settings. Moves only
 * set a flag, which the next tick turns into one capture however many moves came before it;
 * capturing every frame bypasses the flag. Each capture clears the flag.
 */
#include "Components/SceneCaptureComponent2D.h"

#include "CoreGlobals.h"
#include "Engine/TextureRenderTarget2D.h"

IMPLEMENT_CLASS(USceneCaptureComponent2D, "/Script/Engine")

USceneCaptureComponent2D::USceneCaptureComponent2D() : USceneCaptureComponent2D(*FObjectInitializer::GetCurrent()) {}

USceneCaptureComponent2D::USceneCaptureComponent2D(const FObjectInitializer& Initializer) : Super(Initializer)
{
	// Ticks after its owner, so a frame's capture sees where the owner moved to.
	PrimaryComponentTick.bCanEverTick = true;
}

void USceneCaptureComponent2D::CaptureScene()
{
	FSceneCaptureRecord& Record = Captures.Add_GetRef(FSceneCaptureRecord());
	Record.Frame = GFrameCounter;
	Record.FOVAngle = FOVAngle;
	Record.TextureTarget = TextureTarget.Get();
	if (const UTextureRenderTarget2D* Target = TextureTarget.Get())
	{
		Record.TargetSize = FIntPoint(Target->SizeX, Target->SizeY);
	}
	Record.ShowOnlyComponents = GetShowOnlyComponents();
	// A direct call also settles a pending move, so the next tick does not record it twice.
	bMovedSinceCapture = false;
}

void USceneCaptureComponent2D::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bCaptureEveryFrame || bMovedSinceCapture)
	{
		CaptureScene();
	}
}

void USceneCaptureComponent2D::OnUpdateTransform(ETeleportType Teleport)
{
	Super::OnUpdateTransform(Teleport);
	// The |= keeps an earlier move pending even if bCaptureOnMovement has been switched off since.
	bMovedSinceCapture |= bCaptureOnMovement && !bCaptureEveryFrame;
}

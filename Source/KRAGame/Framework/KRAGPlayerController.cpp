#include "Framework/KRAGPlayerController.h"

#include "KRAGame.h"
#include "Math/RotationMatrix.h"

IMPLEMENT_CLASS(AKRAGPlayerController, KRAGAME_PACKAGE)

namespace
{
// Degrees within which a set rotation counts as the view this controller made.
constexpr float ViewRotationTolerance = 1.e-3f;
} // namespace

void AKRAGPlayerController::UpdateRotation(float DeltaTime)
{
	// The look input turns the aim, not the leaned view; the engine's update sets the turned aim, which is kept.
	ControlRotation = UnbiasedControlRotation;
	Super::UpdateRotation(DeltaTime);
	UnbiasedControlRotation = ControlRotation;
	ControlRotation = GetOffsetViewRotation();
}

void AKRAGPlayerController::SetControlRotation(const FRotator& NewRotation)
{
	if (!NewRotation.Equals(GetOffsetViewRotation(), ViewRotationTolerance))
	{
		UnbiasedControlRotation = NewRotation;
	}
	Super::SetControlRotation(NewRotation);
}

FRotator AKRAGPlayerController::GetOffsetViewRotation() const
{
	return (FRotationMatrix(UnbiasedControlRotation) * ViewOffsetMatrix).Rotator();
}

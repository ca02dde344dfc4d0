#include "Framework/KRAGPlayerController.h"

#include "Framework/KRAGGameUserSettings.h"
#include "KRAGame.h"
#include "Math/RotationMatrix.h"

IMPLEMENT_CLASS(AKRAGPlayerController, KRAGAME_PACKAGE)

namespace
{
// Degrees within which a set rotation counts as the view this controller made.
constexpr float ViewRotationTolerance = 1.e-3f;

// The user's factor for one look axis: the sensitivity, negated when inverted; 1 without the game's settings.
float LookFactor(float FKRAGInputSettings::*Sensitivity, bool FKRAGInputSettings::*Invert)
{
	const UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get();
	if (!Settings)
	{
		return 1.0f;
	}
	const FKRAGInputSettings& Input = Settings->LiveSettings.Input;
	return (Input.*Invert ? -1.0f : 1.0f) * Input.*Sensitivity;
}
} // namespace

void AKRAGPlayerController::BeginPlay()
{
	Super::BeginPlay();
	if (UKRAGGameUserSettings* const Settings = UKRAGGameUserSettings::Get())
	{
		Settings->ApplyInputSettings();
	}
}

// The scale is restored at once, so that the stored scale never carries the user's factor.
void AKRAGPlayerController::AddPitchInput(float Val)
{
	const float StoredScale = InputPitchScale;
	InputPitchScale *= LookFactor(&FKRAGInputSettings::MouseSensitivityPitch, &FKRAGInputSettings::bInvertPitch);
	Super::AddPitchInput(Val);
	InputPitchScale = StoredScale;
}

void AKRAGPlayerController::AddYawInput(float Val)
{
	const float StoredScale = InputYawScale;
	InputYawScale *= LookFactor(&FKRAGInputSettings::MouseSensitivityYaw, &FKRAGInputSettings::bInvertYaw);
	Super::AddYawInput(Val);
	InputYawScale = StoredScale;
}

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

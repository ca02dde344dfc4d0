/*
 * Drives the ScrollSpeed vector parameter of a tread material from its enemy's movement. Both
 * functions accept a null material and then do nothing, so a caller need not check that one was
 * made.
 */
#include "Enemies/TurretTreads.h"

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace
{
const FName ScrollSpeedParameterName(TEXT("ScrollSpeed"));
} // namespace

void TurretTreads::StopScrolling(UMaterialInstanceDynamic* TreadMaterial)
{
	if (TreadMaterial)
	{
		TreadMaterial->SetVectorParameterValue(ScrollSpeedParameterName, FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
	}
}

void TurretTreads::ScrollWithSpeed(UMaterialInstanceDynamic* TreadMaterial, const ACharacter& Enemy)
{
	const UCharacterMovementComponent* Movement = Enemy.GetCharacterMovement();
	if (!TreadMaterial || !Movement)
	{
		return;
	}
	const float MaxSpeed = Movement->GetMaxSpeed();
	// Squared lengths spare a square root: half of top speed gives 0.25, top speed gives 1.
	const float Scroll = Enemy.GetVelocity().SizeSquared() / (MaxSpeed * MaxSpeed);
	TreadMaterial->SetVectorParameterValue(ScrollSpeedParameterName, FLinearColor(0.0f, Scroll, 0.0f, 0.0f));
}

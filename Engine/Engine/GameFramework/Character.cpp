/*
 * Builds a walking pawn from a capsule, a mesh and a movement component, and holds the jump and
 * crouch state they share. Jump, StopJumping, Crouch and UnCrouch do not move the character: they
 * record what is wanted, and the movement component acts on it in its tick. There it calls
 * CheckJumpInput before it moves the capsule and ClearJumpInput after, so a press is seen before
 * its hold time can run out. In return, the component's crouch and mode changes come back through
 * OnStartCrouch, OnEndCrouch and OnMovementModeChanged, which refresh the eye height and end
 * jumps.
 */
#include "GameFramework/Character.h"

#include "Collision/CollisionProfile.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));

IMPLEMENT_CLASS(ACharacter, "/Script/Engine")

ACharacter::ACharacter() : ACharacter(*FObjectInitializer::GetCurrent()) {}

ACharacter::ACharacter(const FObjectInitializer& Initializer) : Super(Initializer)
{
	PrimaryActorTick.bCanEverTick = true;
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	// A character is an agent on the navigation mesh, not an obstacle baked into it.
	CapsuleComponent->SetCanEverAffectNavigation(false);
	SetRootComponent(CapsuleComponent.Get());
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent.Get());
	Mesh->SetCollisionProfileName(UCollisionProfile::CharacterMesh_ProfileName);
	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	CharacterMovement->SetUpdatedComponent(CapsuleComponent.Get());
	// Replaces the value from the class declaration with one that follows the crouched capsule: a
	// CrouchedHalfHeight of 40 gives 32.
	CrouchedEyeHeight = CharacterMovement->CrouchedHalfHeight * 0.8f;
}

void ACharacter::Jump()
{
	bPressedJump = true;
	JumpKeyHoldTime = 0.0f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::IsJumpProvidingForce() const
{
	return JumpForceTimeRemaining > 0.0f;
}

bool ACharacter::CanJumpInternal_Implementation() const
{
	return !bIsCrouched && JumpIsAllowedInternal();
}

bool ACharacter::JumpIsAllowedInternal() const
{
	return CharacterMovement && CharacterMovement->CanAttemptJump() && JumpCountsAllowJump();
}

bool ACharacter::JumpCountsAllowJump() const
{
	if (!bWasJumping || GetJumpMaxHoldTime() <= 0.0f)
	{
		// Walking off a ledge used up the first jump.
		const bool bFell = JumpCurrentCount == 0 && CharacterMovement && CharacterMovement->IsFalling();
		const int32 JumpsUsed = bFell ? 1 : JumpCurrentCount;
		// After walking off a ledge with JumpMaxCount 1 this is 1 < 1, so no jump; with
		// JumpMaxCount 2, one is left in the air.
		return JumpsUsed < JumpMaxCount;
	}
	// Holding the key keeps the jump going, also the last one allowed.
	const bool bJumpKeyHeld = bPressedJump && JumpKeyHoldTime < GetJumpMaxHoldTime();
	// The jump going on is already in the count, hence <= here and < above.
	return bJumpKeyHeld && JumpCurrentCount <= JumpMaxCount;
}

void ACharacter::CheckJumpInput(float)
{
	if (!CharacterMovement || !bPressedJump)
	{
		return;
	}
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		// Stores the jump lost to the fall before CanJump is asked, so that an air jump raises the
		// count to 2.
		++JumpCurrentCount;
	}
	const bool bDidJump = CanJump() && CharacterMovement->DoJump(false);
	// A held jump makes DoJump succeed on later ticks too; only its first tick counts and sets the
	// push time.
	if (bDidJump && !bWasJumping)
	{
		++JumpCurrentCount;
		JumpForceTimeRemaining = GetJumpMaxHoldTime();
	}
	bWasJumping = bDidJump;
}

void ACharacter::ClearJumpInput(float DeltaTime)
{
	if (bPressedJump)
	{
		// With a JumpMaxHoldTime of 0 the first tick already reaches the limit, so a press gets a
		// single try.
		JumpKeyHoldTime += DeltaTime;
		// A held key keeps asking until the hold time runs out.
		if (JumpKeyHoldTime >= GetJumpMaxHoldTime())
		{
			bPressedJump = false;
		}
	}
	else
	{
		JumpForceTimeRemaining = 0.0f;
		bWasJumping = false;
	}
}

void ACharacter::ResetJumpState()
{
	bPressedJump = false;
	bWasJumping = false;
	JumpKeyHoldTime = 0.0f;
	JumpForceTimeRemaining = 0.0f;
	// The count is kept in the air, or releasing the key there would give the used jumps back.
	if (CharacterMovement && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

void ACharacter::Crouch(bool)
{
	// Crouched and still waiting for room to stand, the character takes the wish again and stays down.
	if (CharacterMovement && (bIsCrouched || CanCrouch()))
	{
		CharacterMovement->bWantsToCrouch = true;
	}
}

void ACharacter::UnCrouch(bool)
{
	if (CharacterMovement)
	{
		CharacterMovement->bWantsToCrouch = false;
	}
}

bool ACharacter::CanCrouch() const
{
	return !bIsCrouched && CharacterMovement && CharacterMovement->CanEverCrouch() && CapsuleComponent &&
	       !CapsuleComponent->IsSimulatingPhysics();
}

void ACharacter::OnStartCrouch(float, float)
{
	// Reads bIsCrouched, which the movement component sets before it calls this.
	RecalculateBaseEyeHeight();
}

void ACharacter::OnEndCrouch(float, float)
{
	RecalculateBaseEyeHeight();
}

void ACharacter::RecalculateBaseEyeHeight()
{
	if (bIsCrouched)
	{
		BaseEyeHeight = CrouchedEyeHeight;
		return;
	}
	Super::RecalculateBaseEyeHeight();
}

void ACharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
	if (!CharacterMovement)
	{
		return;
	}
	const FVector CurrentVelocity = GetVelocity();
	// At a velocity of (300, 0, 0), a launch of (0, 0, 500) without overrides becomes (300, 0,
	// 500).
	if (!bXYOverride)
	{
		LaunchVelocity.X += CurrentVelocity.X;
		LaunchVelocity.Y += CurrentVelocity.Y;
	}
	if (!bZOverride)
	{
		LaunchVelocity.Z += CurrentVelocity.Z;
	}
	CharacterMovement->Launch(LaunchVelocity);
}

void ACharacter::Landed(const FHitResult&) {}

void ACharacter::OnMovementModeChanged(EMovementMode, uint8)
{
	// The jump that made the character fall goes on; any other change of mode ends it.
	if (!bPressedJump || !CharacterMovement->IsFalling())
	{
		// Landing comes through here as well: the mode is no longer falling, so the jump count
		// returns to 0.
		ResetJumpState();
	}
}

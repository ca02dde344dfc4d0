#pragma once

#include "GameFramework/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;
enum EMovementMode : uint8;
struct FHitResult;

// A pawn that walks: a capsule as its root, the mesh that shows it, attached to the capsule, and a character
// movement component, which a subclass may swap for its own class through the object initializer under
// CharacterMovementComponentName.
//
// Jumping: Jump presses and StopJumping releases. While the key is held, for up to JumpMaxHoldTime, each tick
// keeps the jump going; JumpCurrentCount counts the jumps since the character last stood (a fall counts as the
// first), up to JumpMaxCount.
class ACharacter : public APawn
{
	DECLARE_CLASS_BODY(ACharacter, APawn)

public:
	ACharacter();
	explicit ACharacter(const FObjectInitializer& Initializer);

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent.Get(); }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement.Get(); }
	USkeletalMeshComponent* GetMesh() const { return Mesh.Get(); }

	// Jumping.
	virtual void Jump();
	virtual void StopJumping();
	bool CanJump() const { return CanJumpInternal_Implementation(); }
	virtual float GetJumpMaxHoldTime() const { return JumpMaxHoldTime; }
	bool IsJumpProvidingForce() const;
	// The counts' part of CanJump: a jump is left (a fall used the first), or the one going on is kept while its
	// key is held.
	bool JumpCountsAllowJump() const;
	// The movement's part of a tick: start or keep a jump the key asks for, then count the time it was held.
	void CheckJumpInput(float DeltaTime);
	void ClearJumpInput(float DeltaTime);
	void ResetJumpState();

	// Crouching: the wish goes to the movement component, which crouches on its next tick.
	virtual void Crouch(bool bClientSimulation = false);
	virtual void UnCrouch(bool bClientSimulation = false);
	bool CanCrouch() const;
	bool IsCrouched() const { return bIsCrouched; }
	// The capsule changed height by HalfHeightAdjust from the standing one.
	virtual void OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust);
	virtual void OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust);
	void RecalculateBaseEyeHeight() override;

	// Sets the velocity (or adds to it on the axes not overridden) and makes the character fall on its next tick.
	virtual void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);
	virtual void Landed(const FHitResult& Hit);
	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode);

	static const FName CapsuleComponentName;
	static const FName CharacterMovementComponentName;
	static const FName MeshComponentName;

	UPROPERTY(EditAnywhere)
	float CrouchedEyeHeight = 32.0f;
	UPROPERTY(EditAnywhere)
	float JumpMaxHoldTime = 0.0f;
	UPROPERTY(EditAnywhere)
	int32 JumpMaxCount = 1;
	int32 JumpCurrentCount = 0;
	bool bPressedJump = false;
	// Whether the last jump input started or kept a jump.
	bool bWasJumping = false;
	float JumpKeyHoldTime = 0.0f;
	// How much longer the current jump keeps pushing.
	float JumpForceTimeRemaining = 0.0f;
	bool bIsCrouched = false;

protected:
	// Not while crouched; otherwise the movement must allow it and the jump counts must leave one.
	virtual bool CanJumpInternal_Implementation() const;
	bool JumpIsAllowedInternal() const;

private:
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;
	TObjectPtr<USkeletalMeshComponent> Mesh;
};

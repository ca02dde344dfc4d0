#pragma once

#include "Components/ActorComponent.h"

class UPrimitiveComponent;
class USceneComponent;
struct FHitResult;

// Moves one scene component of its actor (the root unless told otherwise), ticking before the actor it moves.
class UMovementComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UMovementComponent, UActorComponent)

public:
	UMovementComponent();
	explicit UMovementComponent(const FObjectInitializer& Initializer);

	void InitializeComponent() override;
	void OnRegister() override;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	USceneComponent* GetUpdatedComponent() const { return UpdatedComponent.Get(); }
	UPrimitiveComponent* GetUpdatedPrimitive() const;

	// Moves the updated component by a world delta to a new rotation; returns whether it moved.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                          ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
	                          FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None)
	{
		return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
	}
	virtual float GetMaxSpeed() const { return 0.0f; }
	void PrefetchTickData(ETickFetchStep Step) const override;
	// Passes the velocity on to the updated component, which reports it as its own.
	void UpdateComponentVelocity();
	void StopMovementImmediately();

	FVector Velocity = FVector::ZeroVector;
	bool bAutoRegisterUpdatedComponent = true;

protected:
	// The move itself; subclasses may look at what a move did.
	virtual bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
	                                      FHitResult* OutHit, ETeleportType Teleport);

	TObjectPtr<USceneComponent> UpdatedComponent;

private:
	SIZE_T UpdatedComponentFetchSize = 0;
};

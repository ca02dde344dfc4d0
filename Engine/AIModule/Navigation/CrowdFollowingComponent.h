#pragma once

#include "CrowdAgentInterface.h"
#include "Navigation/PathFollowingComponent.h"

// Path following through the world's crowd: the pawn is an agent of the crowd from its first update, and while a
// move is under way the crowd steers it round the other agents towards the path's end; the velocity the crowd
// hands out each frame goes to the pawn's movement, and the crowd reads the pawn back where the movement put it.
class UCrowdFollowingComponent : public UPathFollowingComponent, public ICrowdAgentInterface
{
	DECLARE_CLASS_BODY(UCrowdFollowingComponent, UPathFollowingComponent)

public:
	UCrowdFollowingComponent();
	explicit UCrowdFollowingComponent(const FObjectInitializer& Initializer);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	const UObject* GetCrowdAgentObject() const override { return this; }
	FVector GetCrowdAgentLocation() const override { return GetPawnFeetLocation(); }
	FVector GetCrowdAgentVelocity() const override;
	void GetCrowdAgentCollisions(float& OutRadius, float& OutHalfHeight) const override;
	float GetCrowdAgentMaxSpeed() const override;
	float GetCrowdAgentMaxAcceleration() const override;
	void ApplyCrowdAgentVelocity(const FVector& NewVelocity) override;

protected:
	void OnMoveStarted() override;
	void OnMoveStopped() override;
	void OnPathUpdated() override;
	void FollowPathSegment() override;

private:
	class FCrowdManager* GetCrowdManager() const;
	void RegisterWithCrowd();
	void UnregisterFromCrowd();
};

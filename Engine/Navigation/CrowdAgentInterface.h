#pragma once

#include "CoreMinimal.h"

class UObject;

// An agent the crowd steers. The crowd reads where its pawn stands every frame and hands back the velocity it
// should walk at; it never moves the pawn itself.
class ICrowdAgentInterface
{
public:
	// The object whose life the agent shares: the crowd drops an agent whose object is gone.
	virtual const UObject* GetCrowdAgentObject() const = 0;
	// The pawn's feet.
	virtual FVector GetCrowdAgentLocation() const = 0;
	virtual FVector GetCrowdAgentVelocity() const = 0;
	virtual void GetCrowdAgentCollisions(float& OutRadius, float& OutHalfHeight) const = 0;
	virtual float GetCrowdAgentMaxSpeed() const = 0;
	virtual float GetCrowdAgentMaxAcceleration() const = 0;
	// The velocity the crowd steered the agent to this frame, while it has a move target.
	virtual void ApplyCrowdAgentVelocity(const FVector& NewVelocity) = 0;

protected:
	~ICrowdAgentInterface() = default;
};

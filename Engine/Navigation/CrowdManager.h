#pragma once

#include "CoreMinimal.h"

class FRecastNavMesh;
class ICrowdAgentInterface;

// The crowd of a world's navigation: DetourCrowd plans each agent's corridor, avoids the other agents and steers.
//
// Every tick first moves each agent to where its pawn now stands (clamped to the mesh along its corridor, or placed
// afresh when the pawn left the corridor), with the pawn's velocity; then the crowd updates; then each agent with
// a target gets its steered velocity. The crowd's own integrated positions are never used.
class FCrowdManager
{
public:
	static constexpr int32 MaxAgents = 256;

	explicit FCrowdManager(const FRecastNavMesh& NavMesh);
	~FCrowdManager();
	FCrowdManager(const FCrowdManager&) = delete;
	FCrowdManager& operator=(const FCrowdManager&) = delete;

	// Adds the agent where its pawn stands; false when the crowd is full.
	bool RegisterAgent(ICrowdAgentInterface* Agent);
	void UnregisterAgent(const ICrowdAgentInterface* Agent);
	bool IsAgentRegistered(const ICrowdAgentInterface* Agent) const;
	int32 GetNumAgents() const;

	// Steers the agent towards the point on the mesh nearest to Target; false when there is none.
	bool SetAgentMoveTarget(const ICrowdAgentInterface* Agent, const FVector& Target);
	void ClearAgentMoveTarget(const ICrowdAgentInterface* Agent);
	// Whether the agent stands on the mesh.
	bool IsAgentOnNavigation(const ICrowdAgentInterface* Agent) const;
	// Whether the agent has come within Tolerance of the end of its corridor (the target, or the nearest point
	// to it the mesh reaches).
	bool IsAgentAtPathEnd(const ICrowdAgentInterface* Agent, float Tolerance) const;

	void Tick(float DeltaSeconds);

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};

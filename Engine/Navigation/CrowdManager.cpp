/*
 * Keeps a list of registered agents beside a DetourCrowd, each entry tying an interface pointer to
 * its crowd slot and its last target. Registering adds to both and removing takes from both, so
 * the two stay matched. A move target goes to the crowd at once when the agent is walking on the
 * mesh; otherwise it is stored and sent when a later Tick places the agent. Tick depends on its
 * order: dead agents go first, then every pawn is copied in, then the crowd updates, then
 * velocities are handed back. The crowd and the query keep pointing at the Detour mesh, so it has
 * to outlive the manager.
 */
#include "CrowdManager.h"

#include "CrowdAgentInterface.h"
#include "Misc/AssertionMacros.h"
#include "NavMesh/RecastCoordinates.h"
#include "NavMesh/RecastMemory.h"
#include "NavMesh/RecastNavMesh.h"
#include "UObject/WeakObjectPtr.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <unordered_map>

using namespace RecastCoordinates;

namespace
{
// The widest agent the crowd's neighbour grid is sized for.
constexpr float MaxAgentRadius = 100.0f;
// Node pool of SyncQuery, which here serves nearest-polygon lookups and short corridor moves, not
// path searches.
constexpr int32 MaxSyncSearchNodes = 512;
// How far ahead an agent looks for other agents and for shortcuts along its corridor, in radii.
constexpr float CollisionQueryRangeRadii = 12.0f;
constexpr float PathOptimizationRangeRadii = 30.0f;
constexpr float SeparationWeight = 2.0f;
// The avoidance's velocity sampling: rings and refinements of the adaptive sampler, fewer than DetourCrowd's default
// refinements, which cost the most as agents crowd together and change little of where they walk.
constexpr unsigned char AvoidanceDivisions = 7;
constexpr unsigned char AvoidanceRings = 2;
constexpr unsigned char AvoidanceDepth = 2;
} // namespace

struct FCrowdManager::FImpl
{
	// Index is the slot inside DetourCrowd, not the position in Agents: it stays put when other
	// agents leave, while the position can shift.
	struct FAgent
	{
		ICrowdAgentInterface* Agent = nullptr;
		FWeakObjectPtr Object;
		int Index = -1;
		// The target is remembered here because placing an agent afresh wipes its corridor, and
		// Place then has to ask for it again.
		bool bHasTarget = false;
		FVector Target = FVector::ZeroVector;
	};

	TRecastPtr<dtCrowd> Crowd{dtAllocCrowd()};
	TRecastPtr<dtNavMeshQuery> SyncQuery{dtAllocNavMeshQuery()};
	TArray<FAgent> Agents;
	// Where each agent stands in Agents: followers look themselves up several times a frame.
	std::unordered_map<const ICrowdAgentInterface*, int32> AgentIndices;

	// The returned pointer goes into Agents, so it is stale after Add or RemoveAgents changes the
	// array.
	const FAgent* Find(const ICrowdAgentInterface* Agent) const
	{
		const auto Found = AgentIndices.find(Agent);
		return Found == AgentIndices.end() ? nullptr : &Agents[Found->second];
	}

	void Add(const FAgent& Entry)
	{
		// Num() before the Add is the position the new entry takes. The agent must not be listed
		// yet, which RegisterAgent checks, or its older entry could no longer be looked up.
		AgentIndices[Entry.Agent] = Agents.Num();
		Agents.Add(Entry);
	}

	// Drops the agents the predicate picks, out of the crowd too.
	template <typename FPredicate> void RemoveAgents(const FPredicate& Predicate)
	{
		const int32 Removed = Agents.RemoveAll(
		    [this, &Predicate](const FAgent& Entry)
		    {
			    const bool bRemove = Predicate(Entry);
			    if (bRemove)
			    {
				    // The crowd slot is released while the entry still holds its Index.
				    // Entry.Agent is not called here, since its object may already be gone.
				    Crowd->removeAgent(Entry.Index);
			    }
			    return bRemove;
		    });
		if (Removed == 0)
		{
			return;
		}
		// Entries behind a removed one move down, so the positions are rebuilt: with A, B, C at 0,
		// 1, 2, dropping B puts C at 1.
		AgentIndices.clear();
		for (int32 Index = 0; Index < Agents.Num(); ++Index)
		{
			AgentIndices[Agents[Index].Agent] = Index;
		}
	}
	FAgent* Find(const ICrowdAgentInterface* Agent)
	{
		return const_cast<FAgent*>(static_cast<const FImpl*>(this)->Find(Agent));
	}

	static dtCrowdAgentParams MakeParams(const ICrowdAgentInterface& Agent)
	{
		float Radius = 0.0f;
		float HalfHeight = 0.0f;
		Agent.GetCrowdAgentCollisions(Radius, HalfHeight);
		// Zeroed fields matter: they select avoidance parameters 0, which the constructor tunes,
		// and query filter 0, which the lookups here also use.
		dtCrowdAgentParams Params{};
		Params.radius = Radius;
		Params.height = HalfHeight * 2.0f;
		Params.maxAcceleration = Agent.GetCrowdAgentMaxAcceleration();
		Params.maxSpeed = Agent.GetCrowdAgentMaxSpeed();
		// Both ranges grow with the agent: a radius of 40 looks 480 units ahead for neighbours and
		// 1200 for shortcuts.
		Params.collisionQueryRange = Radius * CollisionQueryRangeRadii;
		Params.pathOptimizationRange = Radius * PathOptimizationRangeRadii;
		Params.separationWeight = SeparationWeight;
		Params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
		                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
		return Params;
	}

	// Snaps the stored target to the nearest polygon and asks the crowd for a path to that point.
	// True means the request was accepted; the path itself is worked out in later crowd updates.
	bool RequestTarget(const FAgent& Entry)
	{
		const FRecastPoint Target = ToRecast(Entry.Target);
		dtPolyRef Ref = 0;
		float Nearest[3];
		const FRecastPoint Extent = ToRecast(FRecastNavMesh::DefaultQueryExtent);
		if (dtStatusFailed(
		        SyncQuery->findNearestPoly(Target.Get(), Extent.Get(), Crowd->getFilter(0), &Ref, Nearest)) ||
		    !Ref)
		{
			return false;
		}
		return Crowd->requestMoveTarget(Entry.Index, Ref, Nearest);
	}

	// Puts the agent back on the mesh where its pawn stands, as a fresh corridor.
	void Place(const FAgent& Entry, dtCrowdAgent& Agent, const float* Position)
	{
		dtPolyRef Ref = 0;
		float Nearest[3];
		if (dtStatusFailed(SyncQuery->findNearestPoly(Position, Crowd->getQueryHalfExtents(), Crowd->getFilter(0), &Ref,
		                                              Nearest)) ||
		    !Ref)
		{
			// The crowd's update skips an agent in this state, and the next SyncToPawn comes back
			// here until the pawn is near the mesh again.
			Agent.state = DT_CROWDAGENT_STATE_INVALID;
			return;
		}
		// The corridor shrinks to this one polygon and the cached walls of the old spot are
		// dropped, so the route to any target has to be requested anew.
		Agent.corridor.reset(Ref, Nearest);
		Agent.boundary.reset();
		Agent.state = DT_CROWDAGENT_STATE_WALKING;
		dtVcopy(Agent.npos, Nearest);
		if (Entry.bHasTarget)
		{
			RequestTarget(Entry);
		}
	}

	void SyncToPawn(const FAgent& Entry)
	{
		dtCrowdAgent& Agent = *Crowd->getEditableAgent(Entry.Index);
		const dtCrowdAgentParams Params = MakeParams(*Entry.Agent);
		// The ranges follow from the radius and the other parameters are constant, so these four
		// values are enough to notice a change.
		if (Params.radius != Agent.params.radius || Params.height != Agent.params.height ||
		    Params.maxSpeed != Agent.params.maxSpeed || Params.maxAcceleration != Agent.params.maxAcceleration)
		{
			Crowd->updateAgentParameters(Entry.Index, &Params);
		}
		const FRecastPoint Position = ToRecast(Entry.Agent->GetCrowdAgentLocation());
		FVector Velocity = Entry.Agent->GetCrowdAgentVelocity();
		// Steering is planar, so falling or jumping speed is left out.
		Velocity.Z = 0.0f;
		dtVcopy(Agent.vel, ToRecast(Velocity).Get());
		if (Agent.state != DT_CROWDAGENT_STATE_WALKING)
		{
			Place(Entry, Agent, Position.Get());
			return;
		}
		Agent.corridor.movePosition(Position.Get(), SyncQuery.get(), Crowd->getFilter(0));
		// The corridor slides towards the pawn but stops at mesh edges, so its position can differ
		// from the pawn's. With a radius of 40, a horizontal gap of 30 is accepted (900 against
		// 1600), while one of 50 (2500) leads to a new corridor.
		dtVcopy(Agent.npos, Agent.corridor.getPos());
		// A pawn the corridor could not follow (thrown, pushed through a gap) starts a new one where it stands.
		if (dtVdist2DSqr(Agent.npos, Position.Get()) > dtSqr(Agent.params.radius))
		{
			Place(Entry, Agent, Position.Get());
		}
	}
};

FCrowdManager::FCrowdManager(const FRecastNavMesh& NavMesh) : Impl(MakeUnique<FImpl>())
{
	// Init is called outside check, so that it runs even where check expands to nothing.
	const bool bCrowdReady = Impl->Crowd->init(MaxAgents, MaxAgentRadius, NavMesh.GetDetourNavMesh());
	check(bCrowdReady);
	// Starts from the crowd's own values, so settings not changed below keep their defaults.
	dtObstacleAvoidanceParams Avoidance = *Impl->Crowd->getObstacleAvoidanceParams(0);
	Avoidance.adaptiveDivs = AvoidanceDivisions;
	Avoidance.adaptiveRings = AvoidanceRings;
	Avoidance.adaptiveDepth = AvoidanceDepth;
	Impl->Crowd->setObstacleAvoidanceParams(0, &Avoidance);
	const bool bQueryReady = dtStatusSucceed(Impl->SyncQuery->init(NavMesh.GetDetourNavMesh(), MaxSyncSearchNodes));
	check(bQueryReady);
}

// Defined here because destroying Impl needs the complete FImpl.
FCrowdManager::~FCrowdManager() = default;

bool FCrowdManager::RegisterAgent(ICrowdAgentInterface* Agent)
{
	// Registering twice succeeds without adding a second entry; null fails.
	if (!Agent || Impl->Find(Agent))
	{
		return Agent != nullptr;
	}
	const dtCrowdAgentParams Params = FImpl::MakeParams(*Agent);
	// A pawn away from the mesh still gets a slot, in the invalid state, and Tick tries to place
	// it.
	const int Index = Impl->Crowd->addAgent(ToRecast(Agent->GetCrowdAgentLocation()).Get(), &Params);
	if (Index < 0)
	{
		return false;
	}
	Impl->Add(FImpl::FAgent{Agent, FWeakObjectPtr(Agent->GetCrowdAgentObject()), Index});
	return true;
}

void FCrowdManager::UnregisterAgent(const ICrowdAgentInterface* Agent)
{
	if (Impl->Find(Agent))
	{
		Impl->RemoveAgents([Agent](const FImpl::FAgent& Entry) { return Entry.Agent == Agent; });
	}
}

bool FCrowdManager::IsAgentRegistered(const ICrowdAgentInterface* Agent) const
{
	return Impl->Find(Agent) != nullptr;
}

int32 FCrowdManager::GetNumAgents() const
{
	return Impl->Agents.Num();
}

bool FCrowdManager::SetAgentMoveTarget(const ICrowdAgentInterface* Agent, const FVector& Target)
{
	FImpl::FAgent* Entry = Impl->Find(Agent);
	if (!Entry)
	{
		return false;
	}
	// Stored before the state check, so that Place finds the target once the agent is back on the
	// mesh.
	Entry->bHasTarget = true;
	Entry->Target = Target;
	if (Impl->Crowd->getAgent(Entry->Index)->state != DT_CROWDAGENT_STATE_WALKING)
	{
		// Asked again once the agent stands on the mesh.
		return true;
	}
	return Impl->RequestTarget(*Entry);
}

void FCrowdManager::ClearAgentMoveTarget(const ICrowdAgentInterface* Agent)
{
	if (FImpl::FAgent* Entry = Impl->Find(Agent))
	{
		Entry->bHasTarget = false;
		Impl->Crowd->resetMoveTarget(Entry->Index);
	}
}

bool FCrowdManager::IsAgentOnNavigation(const ICrowdAgentInterface* Agent) const
{
	const FImpl::FAgent* Entry = Impl->Find(Agent);
	return Entry && Impl->Crowd->getAgent(Entry->Index)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool FCrowdManager::IsAgentAtPathEnd(const ICrowdAgentInterface* Agent, float Tolerance) const
{
	const FImpl::FAgent* Entry = Impl->Find(Agent);
	if (!Entry || !Entry->bHasTarget)
	{
		return false;
	}
	const dtCrowdAgent& State = *Impl->Crowd->getAgent(Entry->Index);
	// A target still being planned does not count as reached. The corner list covers just the next
	// few turns, and its last corner is the path's end only when it carries the end flag.
	if (State.state != DT_CROWDAGENT_STATE_WALKING || State.targetState != DT_CROWDAGENT_TARGET_VALID ||
	    State.ncorners == 0 || !(State.cornerFlags[State.ncorners - 1] & DT_STRAIGHTPATH_END))
	{
		return false;
	}
	// Corners are packed as three floats each: with 3 corners the last starts at index 6.
	const float* End = &State.cornerVerts[(State.ncorners - 1) * 3];
	return dtVdist2DSqr(State.npos, End) <= dtSqr(Tolerance);
}

void FCrowdManager::Tick(float DeltaSeconds)
{
	// Has to come first, because the steps below call through Entry.Agent. It also runs when no
	// time has passed.
	Impl->RemoveAgents([](const FImpl::FAgent& Entry) { return !Entry.Object.IsValid(); });
	if (Impl->Agents.IsEmpty() || DeltaSeconds <= 0.0f)
	{
		return;
	}
	// All agents are synced before the update, since each one steers by where its neighbours are.
	for (const FImpl::FAgent& Entry : Impl->Agents)
	{
		Impl->SyncToPawn(Entry);
	}
	Impl->Crowd->update(DeltaSeconds, nullptr);
	for (const FImpl::FAgent& Entry : Impl->Agents)
	{
		const dtCrowdAgent& State = *Impl->Crowd->getAgent(Entry.Index);
		if (Entry.bHasTarget && State.state == DT_CROWDAGENT_STATE_WALKING)
		{
			// This is the velocity after avoidance, before the crowd's own acceleration limit. The
			// callback must not register or unregister agents, because Agents is being iterated.
			Entry.Agent->ApplyCrowdAgentVelocity(FromRecast(State.nvel));
		}
	}
}

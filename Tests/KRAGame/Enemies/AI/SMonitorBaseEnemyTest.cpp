/*
 * Checks in which order a monitor reads the enemy state, runs that state's work and changes the
 * state. A recorder subclass replaces the five work methods with notes of their names, and the
 * fixture ticks it by hand against the blackboard of a spawned enemy. Each test is a table of
 * steps: Run performs a tick, a hit or a stun, then compares state, stun time, damaged flag and
 * the work just done. Rows build on one another, because blackboard and recorder carry over from
 * step to step.
 */
#include "../EnemyKindTestWorld.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Enemies/AI/SMonitorBaseEnemy.h"
#include "Enemies/EnemyTreeBuilder.h"
#include "Engine/DamageEvents.h"

#include <gtest/gtest.h>

// Remembers which state's work each tick ran.
class USMonitorTestRecorder : public USMonitorBaseEnemy
{
	DECLARE_CLASS_BODY(USMonitorTestRecorder, USMonitorBaseEnemy)

public:
	// None of these overrides calls its base, so whatever changes on the blackboard during a tick
	// comes from the monitor's own tick logic and not from a state's work.
	void Seek(UBehaviorTreeComponent&, uint8*, float) override { Calls.Add(TEXT("Seek")); }
	void Attack(UBehaviorTreeComponent&, uint8*, float) override { Calls.Add(TEXT("Attack")); }
	void Strafe(UBehaviorTreeComponent&, uint8*, float) override { Calls.Add(TEXT("Strafe")); }
	void Stunned(UBehaviorTreeComponent&, uint8*, float) override { Calls.Add(TEXT("Stunned")); }
	void Damaged(UBehaviorTreeComponent&, uint8*, float) override { Calls.Add(TEXT("Damaged")); }

	TArray<FString> Calls;
};

IMPLEMENT_CLASS(USMonitorTestRecorder, "/Script/KRAGameTests")

namespace
{
enum class EStep : uint8
{
	Tick,
	Damage,
	Stun,
};

// One step of a sequence and what the blackboard and the recorder hold after it.
struct FMonitorStep
{
	EStep Step;
	EEnemyState ExpectedState;
	float ExpectedStunTime;
	bool bExpectedDamaged;
	const TCHAR* ExpectedWork;
};

class SMonitorBaseEnemyTest : public EnemyKindTestWorld
{
protected:
	void SetUp() override
	{
		EnemyKindTestWorld::SetUp();
		Enemy = SpawnKind<AEnemyTestEnemy>(AwayFromPlayer);
		Monitor = NewObject<USMonitorTestRecorder>();
		// The zero hit-stop length plays no part here, as the recorder's Damaged does not count
		// time.
		EnemyTreeBuilder::ConfigureMonitor(*Monitor, TickStep, 0.0f);
	}

	UBlackboardComponent& Blackboard() const { return *GetBlackboard(*Enemy); }

	void Run(const TArray<FMonitorStep>& Steps)
	{
		for (int32 Index = 0; Index < Steps.Num(); ++Index)
		{
			const FMonitorStep& Step = Steps[Index];
			SCOPED_TRACE(Index);
			const int32 CallsBefore = Monitor->Calls.Num();
			switch (Step.Step)
			{
			case EStep::Tick:
				Monitor->TickNode(*GetTreeComponent(*Enemy), Memory, TickStep);
				break;
			case EStep::Damage:
				Enemy->TakeDamage(1.0f, FDamageEvent(), nullptr, nullptr);
				break;
			case EStep::Stun:
				Blackboard().SetValueAsFloat(EnemyTreeBuilder::StunTimeKeyName, 2.0f);
				break;
			}
			EXPECT_EQ(Blackboard().GetValueAsEnum(EnemyTreeBuilder::EnemyStateKeyName),
			          static_cast<uint8>(Step.ExpectedState));
			EXPECT_FLOAT_EQ(Blackboard().GetValueAsFloat(EnemyTreeBuilder::StunTimeKeyName), Step.ExpectedStunTime);
			EXPECT_EQ(Blackboard().GetValueAsBool(EnemyTreeBuilder::DamagedKeyName), Step.bExpectedDamaged);
			// Only a call added during this step counts. Without the comparison, a hit or stun
			// step would report the work left over from an earlier tick.
			const FString Work = Monitor->Calls.Num() > CallsBefore ? Monitor->Calls.Last() : FString();
			EXPECT_EQ(Work, FString(Step.ExpectedWork));
		}
	}

	AEnemyTestEnemy* Enemy = nullptr;
	USMonitorTestRecorder* Monitor = nullptr;
	alignas(16) uint8 Memory[32] = {};
};

using enum EEnemyState;

// The last row stays Damaged because the recorder's work never ends the hit stop.
TEST_F(SMonitorBaseEnemyTest, AHitBecomesDamagedOnTheNextTickAndItsHitStopRunsOnTheOneAfter)
{
	Run({
	    {EStep::Tick, Seek, 0.0f, false, TEXT("Seek")},
	    {EStep::Damage, Seek, 0.0f, true, TEXT("")},
	    // The state changes, but the work of the state read before the change still runs.
	    {EStep::Tick, Damaged, 0.0f, false, TEXT("Seek")},
	    {EStep::Tick, Damaged, 0.0f, false, TEXT("Damaged")},
	});
}

// The tick that starts the stun already takes its share: 2.0 becomes 1.5 while Strafe still runs.
// Three more ticks of 0.5 reach 0, and the last of them restores Strafe although its work was
// still Stunned.
TEST_F(SMonitorBaseEnemyTest, AStunCountsDownInTicksThenReturnsToTheStateBeforeIt)
{
	Blackboard().SetValueAsEnum(EnemyTreeBuilder::EnemyStateKeyName, static_cast<uint8>(Strafe));
	Run({
	    {EStep::Tick, Strafe, 0.0f, false, TEXT("Strafe")},
	    {EStep::Stun, Strafe, 2.0f, false, TEXT("")},
	    {EStep::Tick, Stunned, 1.5f, false, TEXT("Strafe")},
	    {EStep::Tick, Stunned, 1.0f, false, TEXT("Stunned")},
	    {EStep::Tick, Stunned, 0.5f, false, TEXT("Stunned")},
	    {EStep::Tick, Strafe, 0.0f, false, TEXT("Stunned")},
	    {EStep::Tick, Strafe, 0.0f, false, TEXT("Strafe")},
	});
}

// The damaged flag waits through the whole stun. The tick that ends the stun only restores Seek,
// and the tick after it clears the flag and enters Damaged.
TEST_F(SMonitorBaseEnemyTest, AHitTakenDuringAStunBecomesAHitStopAfterIt)
{
	Run({
	    {EStep::Tick, Seek, 0.0f, false, TEXT("Seek")},
	    {EStep::Stun, Seek, 2.0f, false, TEXT("")},
	    {EStep::Tick, Stunned, 1.5f, false, TEXT("Seek")},
	    {EStep::Damage, Stunned, 1.5f, true, TEXT("")},
	    {EStep::Tick, Stunned, 1.0f, true, TEXT("Stunned")},
	    {EStep::Tick, Stunned, 0.5f, true, TEXT("Stunned")},
	    {EStep::Tick, Seek, 0.0f, true, TEXT("Stunned")},
	    {EStep::Tick, Damaged, 0.0f, false, TEXT("Seek")},
	    {EStep::Tick, Damaged, 0.0f, false, TEXT("Damaged")},
	});
}

// With unset selectors the monitor neither counts the stun down nor clears the flag, so 2.0 and
// true survive the tick, yet Seek's work still runs.
TEST_F(SMonitorBaseEnemyTest, WithoutKeysTheEnemyNeverLeavesSeek)
{
	Monitor->EnemyStateKey = FBlackboardKeySelector();
	Monitor->DamagedFlagKey = FBlackboardKeySelector();
	Monitor->StunnedFlagKey = FBlackboardKeySelector();
	Run({
	    {EStep::Damage, Seek, 0.0f, true, TEXT("")},
	    {EStep::Stun, Seek, 2.0f, true, TEXT("")},
	    {EStep::Tick, Seek, 2.0f, true, TEXT("Seek")},
	});
}
} // namespace

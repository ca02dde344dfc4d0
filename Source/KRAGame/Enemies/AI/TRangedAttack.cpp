/*
 * Fires an enemy's ranged attack as timed bursts. ExecuteTask stops the pawn, draws the projectile
 * and burst counts into node memory and fires the first burst; TickTask adds up time and calls
 * Shoot again whenever the interval has passed, ending with success once Shoot reports the drawn
 * number of bursts. The gun and its stats are looked up afresh from the controller's pawn on each
 * call, so node memory holds only counters and times. The random draws come from one named stream,
 * which makes their number and order part of the result.
 */
#include "Enemies/AI/TRangedAttack.h"

#include "Enemies/AI/EnemyTreeContext.h"
#include "Enemies/BaseEnemy.h"
#include "Enemies/EnemyGun.h"
#include "Framework/RandomUtils.h"
#include "Guns/BulletBase.h"
#include "KRAGame.h"
#include "Math/RotationMatrix.h"

IMPLEMENT_CLASS(UTRangedAttack, KRAGAME_PACKAGE)

namespace
{
constexpr float FullTurn = 360.0f;

// RandRange includes both ends: a count of 5 with a deviation of 2 gives 3 to 7. A negative
// deviation switches the draw off and takes nothing from the stream.
int32 DrawCount(FRandomStream& Stream, int32 Count, int32 Deviation)
{
	return Deviation < 0 ? Count : Stream.RandRange(Count - Deviation, Count + Deviation);
}

// The bullet class of projectile Index: drawn when shuffling, else the list in turn; none for an empty list.
UClass* ChooseBulletType(const FRangedAttackStats& Stats, FRandomStream& Stream, int32 Index)
{
	const int32 NumTypes = Stats.BulletTypes.Num();
	if (NumTypes == 0)
	{
		return nullptr;
	}
	// With three types, a fraction of 0.7 gives 2.1 and so index 2; the Min guards against a
	// product that rounds up to NumTypes. In list order, projectile 4 takes index 4 % 3 = 1, and
	// each burst starts again at the first type.
	const int32 TypeIndex =
	    Stats.bShuffleBulletTypes
	        ? FMath::Min(FMath::TruncToInt(Stream.GetFraction() * static_cast<float>(NumTypes)), NumTypes - 1)
	        : Index % NumTypes;
	return Stats.BulletTypes[TypeIndex].Get();
}

// A direction within a cone of half-angle AccuracyAngle around the gun's fire direction.
FTransform GetSpreadTransform(IEnemyGun& Gun, const FRangedAttackStats& Stats, FRandomStream& Stream)
{
	const float Pitch = Stream.GetFraction() * Stats.AccuracyAngle;
	const float Roll = Stream.GetFraction() * FullTurn;
	// Pitch tilts the forward vector off the axis and Roll then turns it about that axis, so the
	// tilt stays the same: an AccuracyAngle of 10 and a fraction of 0.5 give 5 degrees off centre
	// at any roll.
	const FVector Local = FRotator(0.0f, 0.0f, Roll).RotateVector(FRotator(Pitch, 0.0f, 0.0f).Vector());
	const FVector Direction = Gun.GetFireRotation().RotateVector(Local);
	return FTransform(FRotationMatrix::MakeFromX(Direction).Rotator(), Gun.GetFireLocation(), FVector::OneVector);
}

// The burst interval divides by the bursts after the first; a single configured burst spaces them one burst
// duration apart rather than dividing by zero.
float GetBurstInterval(const FRangedAttackStats& Stats)
{
	return Stats.NumBursts > 1 ? Stats.BurstDuration / static_cast<float>(Stats.NumBursts - 1) : Stats.BurstDuration;
}
} // namespace

UTRangedAttack::UTRangedAttack()
{
	bNotifyTick = true;
}

uint16 UTRangedAttack::GetInstanceMemorySize() const
{
	return sizeof(FRangedAttackMemory);
}

EBTNodeResult::Type UTRangedAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	if (!Controller)
	{
		return EBTNodeResult::Aborted;
	}
	IEnemyGun* Gun = Cast<IEnemyGun>(Controller->GetPawn());
	const FRangedAttackStats* Stats = Gun ? Gun->GetRangedAttackStats() : nullptr;
	if (!Stats)
	{
		return EBTNodeResult::Failed;
	}
	Controller->StopMovement();
	FRandomStream& Stream = URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName);
	FRangedAttackMemory& Memory = *CastInstanceNodeMemory<FRangedAttackMemory>(NodeMemory);
	Memory.BurstsFired = 0;
	Memory.NumProjectiles = DrawCount(Stream, Stats->NumProjectiles, Stats->NumProjectilesDeviation);
	Memory.NumBursts = DrawCount(Stream, Stats->NumBursts, Stats->NumBurstsDeviation);
	Memory.Elapsed = 0.0f;
	Memory.DrawnBurstDuration = Stream.FRandRange(Stats->BurstDuration - Stats->BurstDurationDeviation,
	                                              Stats->BurstDuration + Stats->BurstDurationDeviation);
	Shoot(OwnerComp, Stream, NodeMemory);
	return EBTNodeResult::InProgress;
}

void UTRangedAttack::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FRangedAttackMemory& Memory = *CastInstanceNodeMemory<FRangedAttackMemory>(NodeMemory);
	Memory.Elapsed += DeltaSeconds;
	const AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	if (!Controller)
	{
		return;
	}
	IEnemyGun* Gun = Cast<IEnemyGun>(Controller->GetPawn());
	const FRangedAttackStats* Stats = Gun ? Gun->GetRangedAttackStats() : nullptr;
	if (!Stats)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	if (Memory.Elapsed < GetBurstInterval(*Stats))
	{
		return;
	}
	// Time past the interval is dropped, and one tick fires one burst at most: with an interval of
	// 1.0, a tick at 1.05 starts the next wait from zero.
	Memory.Elapsed = 0.0f;
	if (Shoot(OwnerComp, URandomUtils::GetNamedStream(KRAGame::EnemyAttackingStreamName), NodeMemory))
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

bool UTRangedAttack::Shoot(UBehaviorTreeComponent& OwnerComp, FRandomStream& Stream, uint8* NodeMemory) const
{
	const AAIController* Controller = EnemyTreeContext::GetController(OwnerComp);
	APawn* Enemy = Controller ? Controller->GetPawn() : nullptr;
	IEnemyGun* Gun = Cast<IEnemyGun>(Enemy);
	const FRangedAttackStats* Stats = Gun ? Gun->GetRangedAttackStats() : nullptr;
	UWorld* World = Enemy ? Enemy->GetWorld() : nullptr;
	if (!Stats || !World)
	{
		return false;
	}
	FRangedAttackMemory& Memory = *CastInstanceNodeMemory<FRangedAttackMemory>(NodeMemory);
	for (int32 Index = 0; Index < Memory.NumProjectiles; ++Index)
	{
		UClass* BulletType = ChooseBulletType(*Stats, Stream, Index);
		// Drawn before the type is checked, so a projectile that is skipped still uses up its
		// spread draws.
		const FTransform Transform = GetSpreadTransform(*Gun, *Stats, Stream);
		if (!BulletType || !BulletType->IsChildOf(ABulletBase::StaticClass()))
		{
			continue;
		}
		// Deferred spawning lets the damage, ignored types and firing actor be set before
		// FinishSpawning completes the actor; values set later would miss its construction and
		// begin-play code.
		ABulletBase* Bullet = World->SpawnActorDeferred<ABulletBase>(BulletType, Transform);
		if (!Bullet)
		{
			continue;
		}
		Bullet->DamageMultiplier =
		    Stream.FRandRange(Stats->BulletDamageMultiplier - Stats->BulletDamageMultiplierDeviation,
		                      Stats->BulletDamageMultiplier + Stats->BulletDamageMultiplierDeviation);
		// Enemy bullets pass through other enemies.
		Bullet->IgnoredTypes.Add(ABaseEnemy::StaticClass());
		Bullet->FiringActor = Enemy;
		Bullet->FinishSpawning(Transform);
	}
	// Runs once per burst, even if no bullet could be spawned, and the burst counts all the same.
	Gun->OnFire();
	++Memory.BurstsFired;
	return Memory.BurstsFired >= Memory.NumBursts;
}

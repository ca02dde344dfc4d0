/*
 * Rolls random guns from a point budget, with the draws made on one named random stream. RollGun
 * resolves the floor's points, lets GetRandomModifiers choose modifiers, charges for them and for
 * a bullet, spreads the remaining budget over the stats as gains and the deduction as losses, and
 * has MakeGunName word the result. The order of the draws is part of the outcome: adding, dropping
 * or moving one changes what the same seed gives afterwards. No gun is touched here; the result is
 * handed back as an FGunRoll.
 */
#include "Guns/GunGenManagerComponent.h"

#include "Engine/World.h"
#include "Framework/DifficultyDataAsset.h"
#include "Framework/DifficultyManagerComponent.h"
#include "Framework/KRAGameGameModeBase.h"
#include "Framework/RandomUtils.h"
#include "Guns/BulletBase.h"
#include "Guns/BulletTypesDataAsset.h"
#include "Guns/GunArchetypeAsset.h"
#include "Guns/GunModifier.h"
#include "Guns/GunModifierDataAsset.h"
#include "Guns/GunNamingSchemeDataAsset.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(UGunGenManagerComponent, KRAGAME_PACKAGE)

namespace KRAGame
{
bool bGunSetupEnabled = true;
} // namespace KRAGame

namespace
{
const TCHAR* const StandardIssueWords = TEXT("Standard Issue ");

// Returned by reference, since drawing from a copy would not advance the shared stream and would
// repeat its numbers.
FRandomStream& GunGenerationStream()
{
	return URandomUtils::GetNamedStream(KRAGame::GunGenerationStreamName);
}

// The point budget is 32-bit arithmetic that wraps, as the generation defines it.
int32 WrappingAdd(int32 Left, int32 Right)
{
	// Signed overflow is undefined in C++, so the sum is taken unsigned: 2147483647 + 1 becomes
	// -2147483648.
	return static_cast<int32>(static_cast<uint32>(Left) + static_cast<uint32>(Right));
}

int32 WrappingSubtract(int32 Left, int32 Right)
{
	return static_cast<int32>(static_cast<uint32>(Left) - static_cast<uint32>(Right));
}

// Pays a price out of the budget; what the budget cannot pay is deducted from the stats instead.
void Charge(int32 Price, int32& SpendPoints, int32& DeductPoints)
{
	// An unaffordable price leaves the budget whole: a price of 30 against a budget of 20 adds 10
	// to the deduction and keeps the 20 for the stats. A price of exactly 20 brings the budget to
	// 0.
	if (Price > SpendPoints)
	{
		DeductPoints = WrappingAdd(DeductPoints, WrappingSubtract(Price, SpendPoints));
	}
	else
	{
		SpendPoints = WrappingSubtract(SpendPoints, Price);
	}
}

// Moves one point at a time onto (or off) a random stat, Points + 1 times: one more than the count, by design.
void SpreadPoints(int32 Points, int32 Step, int32 (&StatPoints)[FGunArchetype::NumStats])
{
	// A negative count moves nothing, whereas a count of 0 still moves one point.
	if (Points < 0)
	{
		return;
	}
	FRandomStream& Stream = GunGenerationStream();
	// Counted in 64 bits, because Points + 1 would overflow for the largest int32.
	for (int64 Remaining = static_cast<int64>(Points) + 1; Remaining > 0; --Remaining)
	{
		// GetFraction stays below 1, so the truncated index stays below NumStats.
		const int32 Stat = static_cast<int32>(static_cast<double>(Stream.GetFraction()) *
		                                      static_cast<double>(FGunArchetype::NumStats));
		StatPoints[Stat] = WrappingAdd(StatPoints[Stat], Step);
	}
}

bool SharesFilter(const UGunModifier& Modifier, const TArray<FName>& Filters)
{
	return Modifier.CompatibilityFilters.ContainsByPredicate([&Filters](FName Filter)
	                                                         { return Filters.Contains(Filter); });
}

// Walks down from the end, so that the candidate swapped into a freed slot has already been looked at.
void RemoveIncompatible(TArray<TSubclassOf<UGunModifier>>& Candidates, const TArray<FName>& Filters)
{
	for (int32 Index = Candidates.Num() - 1; Index >= 0; --Index)
	{
		// The filters are read from the class's default object, so no modifier has to be created.
		// An empty entry has none and is left in place.
		const UGunModifier* Candidate = Candidates[Index].GetDefaultObject();
		if (Candidate && SharesFilter(*Candidate, Filters))
		{
			Candidates.RemoveAtSwap(Index);
		}
	}
}

// Empty entries never leave the candidates; with nothing else left, a chance that never falls below every draw would
// keep the draw going for ever.
bool DrawCouldNeverEndWith(float Chance, float Decay, const TArray<TSubclassOf<UGunModifier>>& Candidates)
{
	// A decay below 1 wears a finite chance down until a draw fails. An infinite chance stays
	// above every draw, and a NaN one makes the comparison with the draw false each time.
	const bool bChanceStays = Decay >= 1.0f || !FMath::IsFinite(Chance);
	return bChanceStays && !Candidates.ContainsByPredicate([](const TSubclassOf<UGunModifier>& Candidate)
	                                                       { return Candidate.Get() != nullptr; });
}

// The name without its first character, so that a common leading letter does not decide the order.
FString GetModifierSortKey(const TSubclassOf<UGunModifier>& ModifierClass)
{
	const UGunModifier* Modifier = ModifierClass.GetDefaultObject();
	// An empty class yields an empty key, which sorts ahead of any longer one.
	return Modifier ? Modifier->ModifierName.ToString().RightChop(1) : FString();
}
} // namespace

const FGunArchetype* UGunGenManagerComponent::GetRandomUnlockedArchetype() const
{
	if (!GunArchetypesAsset || GunArchetypesAsset->GunArchetypes.IsEmpty())
	{
		return nullptr;
	}
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* DifficultyData = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	if (!DifficultyData)
	{
		return nullptr;
	}
	const TArray<FGunArchetype>& Archetypes = GunArchetypesAsset->GunArchetypes;
	// The curve gives a count taken from the front of the list, so the order of the asset is the
	// order of unlocking. The cap keeps the index below inside the array.
	const int32 Unlocked = FMath::Min(DifficultyData->GunGenAllowedArchetypesCurve.Resolve(
	                                      Difficulty->GetCurrentFloor(), true, KRAGame::GunGenerationStreamName),
	                                  Archetypes.Num());
	if (Unlocked <= 0)
	{
		// With nothing unlocked the first archetype is used, and no number is drawn for the
		// choice.
		return &Archetypes[0];
	}
	// With 3 unlocked and a fraction of 0.7, 2.1 truncates to index 2. The pointer leads into the
	// asset's array and is valid only while that array is unchanged.
	return &Archetypes[FMath::TruncToInt(GunGenerationStream().GetFraction() * static_cast<float>(Unlocked))];
}

const FGunArchetype* UGunGenManagerComponent::GetRandomStarterArchetype() const
{
	if (!StarterGunArchetypesAsset)
	{
		return nullptr;
	}
	return URandomUtils::RandomArrayElement(StarterGunArchetypesAsset->GunArchetypes, KRAGame::GunGenerationStreamName);
}

TArray<TSubclassOf<UGunModifier>> UGunGenManagerComponent::GetRandomModifiers(int32 PointBudget, float Chance,
                                                                              int32& OutCost,
                                                                              EForceModifierSettings Force) const
{
	TArray<TSubclassOf<UGunModifier>> Drawn;
	if (Force == EForceModifierSettings::ForceModifierFalse)
	{
		// OutCost is not written on this path, so the caller has to start it at 0, as FGunRoll
		// does.
		return Drawn;
	}
	TArray<TSubclassOf<UGunModifier>> Candidates;
	if (GunModifierDataAsset)
	{
		// A copy, because the draw removes entries from it and the asset must keep its own.
		Candidates = GunModifierDataAsset->GunModifierClasses;
	}
	OutCost = 0;
	FRandomStream& Stream = GunGenerationStream();
	bool bForced = Force == EForceModifierSettings::ForceModifierTrue;
	for (;;)
	{
		// A forced first pass skips the whole test, whatever the chance and budget. In later
		// passes the fraction comes first, so each uses up a number even when the budget or the
		// candidates end the draw.
		if (!bForced && (Stream.GetFraction() >= Chance || OutCost >= PointBudget || Candidates.IsEmpty() ||
		                 DrawCouldNeverEndWith(Chance, GunModifierChanceDecay, Candidates)))
		{
			break;
		}
		if (!Candidates.IsEmpty())
		{
			const int32 Index = FMath::TruncToInt(Stream.GetFraction() * static_cast<float>(Candidates.Num()));
			const TSubclassOf<UGunModifier> ModifierClass = Candidates[Index];
			// A drawn empty entry is kept, free of cost, and stays to be drawn again.
			Drawn.Add(ModifierClass);
			if (const UGunModifier* Modifier = ModifierClass.GetDefaultObject())
			{
				OutCost = WrappingAdd(OutCost, Modifier->PointValue);
				// Removed before the filter pass, which may reorder the array too; ModifierClass
				// is a copy and outlasts both.
				Candidates.RemoveAtSwap(Index);
				RemoveIncompatible(Candidates, Modifier->CompatibilityFilters);
			}
		}
		bForced = false;
		// The chance shrinks after a forced pass as well: from 0.8 with a decay of 0.5, the
		// following tests use 0.4 and 0.2.
		Chance *= GunModifierChanceDecay;
	}
	return Drawn;
}

bool UGunGenManagerComponent::RollGun(const FGunArchetype& Archetype, bool bStarter, FGunRoll& OutRoll) const
{
	const AKRAGameGameModeBase* GameMode = AKRAGameGameModeBase::Get(this);
	const UDifficultyManagerComponent* Difficulty = GameMode ? GameMode->GetDifficultyManager() : nullptr;
	const UDifficultyDataAsset* DifficultyData = Difficulty ? Difficulty->GetDifficultyDataAsset() : nullptr;
	const UBulletTypesDataAsset* BulletTypes = bStarter ? StarterBulletTypesAsset.Get() : BulletTypesAsset.Get();
	// Checked ahead of the first draw, so a refused roll leaves the stream and OutRoll as they
	// were.
	if (!DifficultyData || !BulletTypes || BulletTypes->BulletTypes.IsEmpty())
	{
		return false;
	}
	FGunRoll Roll;
	const int32 Floor = Difficulty->GetCurrentFloor();
	int32 DeductPoints = KRAGame::CVarNumPointsToDeduct.GetValueOnGameThread();

	const int32 Points =
	    FMath::Max(DifficultyData->GunGenPointsCurve.Resolve(Floor, true, KRAGame::GunGenerationStreamName), 0);
	// GameMode cannot be null here, as DifficultyData was reached through it. The scaled value is
	// truncated: 75 points at a chance of 0.5 give 37.
	Roll.GunPoints =
	    Archetype.bNerf ? FMath::TruncToInt(static_cast<float>(Points) * GameMode->CommonGunChance) : Points;
	// The deduction is also added to the budget, so it trades points between stats. With 100
	// points, a deduction of 10 and nothing to pay for, 110 + 1 points are gained and 10 + 1 lost,
	// a net 100.
	int32 SpendPoints = WrappingAdd(Roll.GunPoints, DeductPoints);
	Roll.ModifierChance = DifficultyData->GunGenModifierChanceCurve.Resolve(Floor, KRAGame::GunGenerationStreamName);

	Roll.ModifierClasses =
	    GetRandomModifiers(SpendPoints, Roll.ModifierChance, Roll.ModifierCost, Archetype.ForceModifierSettings);
	// Stable, so modifiers with equal keys stay in the order they were drawn. This order also
	// decides their order in the name.
	Roll.ModifierClasses.StableSort(
	    [](const TSubclassOf<UGunModifier>& Left, const TSubclassOf<UGunModifier>& Right)
	    { return GetModifierSortKey(Left).Compare(GetModifierSortKey(Right), ESearchCase::IgnoreCase) < 0; });
	Charge(Roll.ModifierCost, SpendPoints, DeductPoints);

	// The dereference relies on the list having been found non-empty above.
	Roll.BulletClass = *URandomUtils::RandomArrayElement(BulletTypes->BulletTypes, KRAGame::GunGenerationStreamName);
	const ABulletBase* Bullet = Roll.BulletClass.GetDefaultObject();
	FString BulletWord;
	if (Bullet && Bullet->GunNameAdditive != NAME_None)
	{
		BulletWord = Bullet->GunNameAdditive.ToString() + TEXT(" ");
	}
	Charge(Bullet ? Bullet->PointValue : 0, SpendPoints, DeductPoints);

	// Both spreads draw from the same stream, so swapping them would send the points to other
	// stats.
	SpreadPoints(DeductPoints, -1, Roll.StatPoints);
	SpreadPoints(SpendPoints, 1, Roll.StatPoints);
	// Recorded after both charges, these are the amounts that were spread, not the starting ones.
	Roll.SpendPoints = SpendPoints;
	Roll.DeductPoints = DeductPoints;
	Roll.GunName = MakeGunName(Archetype, Roll, BulletWord);
	OutRoll = Roll;
	return true;
}

FString UGunGenManagerComponent::MakeGunName(const FGunArchetype& Archetype, const FGunRoll& Roll,
                                             const FString& BulletWord) const
{
	FString Adjectives;
	if (GunNamingSchemeDataAsset)
	{
		for (int32 Stat = 0; Stat < FGunArchetype::NumStats; ++Stat)
		{
			Adjectives += UGunNamingSchemeDataAsset::GetNameAdjective(GunNamingSchemeDataAsset->GetNamingData(Stat),
			                                                          Roll.StatPoints[Stat]);
			// Adds a separator only where one is lacking, so a stat without an adjective does not
			// leave a double blank.
			if (!Adjectives.IsEmpty() && !Adjectives.EndsWith(TEXT(" ")))
			{
				Adjectives += TEXT(" ");
			}
		}
	}
	FString ModifierWords;
	for (const TSubclassOf<UGunModifier>& ModifierClass : Roll.ModifierClasses)
	{
		if (const UGunModifier* Modifier = ModifierClass.GetDefaultObject())
		{
			ModifierWords += Modifier->ModifierName.ToString() + TEXT(" ");
		}
	}
	// Used only when nothing else describes the gun: an archetype named "Rifle" becomes "Standard
	// Issue Rifle". The words already end in a blank.
	if (Roll.ModifierClasses.IsEmpty() && BulletWord.IsEmpty() && Adjectives.IsEmpty())
	{
		ModifierWords = StandardIssueWords;
	}
	return Adjectives + BulletWord + ModifierWords + Archetype.ArchetypeName.ToString();
}

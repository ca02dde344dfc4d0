#pragma once

#include "Collision/HitResult.h"
#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"
#include "Templates/SubclassOf.h"

// A hit as its receiver sees it: the damage type and, in the subclasses, where and how it landed. Receivers ask
// IsOfType before they downcast, so an event can travel by reference to its base.
struct FDamageEvent
{
	static constexpr int32 ClassID = 0;

	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass) : DamageTypeClass(InDamageTypeClass) {}
	FDamageEvent(const FDamageEvent&) = default;
	FDamageEvent& operator=(const FDamageEvent&) = default;
	virtual ~FDamageEvent() = default;

	virtual int32 GetTypeID() const { return ClassID; }
	virtual bool IsOfType(int32 InID) const { return InID == ClassID; }
	// The default object of the event's damage type; UDamageType's own when the event names none.
	const UDamageType* GetDamageTypeCDO() const;

	TSubclassOf<UDamageType> DamageTypeClass;
};

// Damage that struck one point, as a shot does.
struct FPointDamageEvent : FDamageEvent
{
	static constexpr int32 ClassID = 1;

	FPointDamageEvent() = default;
	FPointDamageEvent(float InDamage, const FHitResult& InHitInfo, const FVector& InShotDirection,
	                  TSubclassOf<UDamageType> InDamageTypeClass)
	    : FDamageEvent(InDamageTypeClass), Damage(InDamage), ShotDirection(InShotDirection), HitInfo(InHitInfo)
	{
	}

	int32 GetTypeID() const override { return ClassID; }
	bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

	float Damage = 0.0f;
	FVector ShotDirection = FVector::ZeroVector;
	FHitResult HitInfo;
};

// The shape of an explosion's damage: full inside the inner radius, falling off to the minimum at the outer one.
struct FRadialDamageParams
{
	FRadialDamageParams() = default;
	FRadialDamageParams(float InBaseDamage, float InMinimumDamage, float InInnerRadius, float InOuterRadius,
	                    float InDamageFalloff)
	    : BaseDamage(InBaseDamage), MinimumDamage(InMinimumDamage), InnerRadius(InInnerRadius),
	      OuterRadius(InOuterRadius), DamageFalloff(InDamageFalloff)
	{
	}

	float GetMaxRadius() const { return FMath::Max(InnerRadius, OuterRadius); }

	float BaseDamage = 0.0f;
	float MinimumDamage = 0.0f;
	float InnerRadius = 0.0f;
	float OuterRadius = 0.0f;
	float DamageFalloff = 1.0f;
};

// Damage spread from an origin, with the components of the receiver that it reached.
struct FRadialDamageEvent : FDamageEvent
{
	static constexpr int32 ClassID = 2;

	int32 GetTypeID() const override { return ClassID; }
	bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

	FRadialDamageParams Params;
	FVector Origin = FVector::ZeroVector;
	TArray<FHitResult> ComponentHits;
};
